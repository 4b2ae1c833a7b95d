#pragma once

// The classic message and input boxes, shown through the dialog service (dialog_service.h).

#include <string>
#include <string_view>

#include "platform/forms/dialog_service.h"

namespace forms {

// Message box buttons, icons and default button, added together.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// Message box answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The classic calls. Without a title the box carries the program's title (App::Title()).
int MsgBox(std::string_view prompt, int buttons = vbOKOnly);
int MsgBox(std::string_view prompt, int buttons, std::string_view title);
// "" on Cancel.
std::string InputBox(std::string_view prompt);
std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText = {},
                     std::optional<float> x = std::nullopt, std::optional<float> y = std::nullopt);

// The answers a message box of these buttons offers, and the one its default button gives.
int MessageBoxButtonCount(int buttons);
int MessageBoxAnswer(int buttons, int position); // position 0 .. count - 1
int MessageBoxDefaultAnswer(int buttons);

} // namespace forms
