// The message list: opened and closed with "Load Msg"; a double-click takes the message around the
// caret into the text box, marking takes the marked text.

#include "logbook/logbook.h"

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "logbook/message_text.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr int kScanReach = 1500;
constexpr const char* kSeparator = "---";
constexpr forms::Colour kClosedColour = ColourIdle;

// The three characters at 1-based position at are the separator.
bool separatorAt(const std::string& text, long at)
{
    return at >= 1 && static_cast<std::size_t>(at) <= text.size() &&
           text.compare(static_cast<std::size_t>(at - 1), 3, kSeparator) == 0;
}

} // namespace

std::string MessageAround(const std::string& list, int caret)
{
    const long p = caret;
    long before = p - (kScanReach + 1);
    if (p <= 0) {
        before = 0;
    } else {
        for (long i = 1; i <= kScanReach; ++i) {
            if (p - i <= 0 || separatorAt(list, p - i)) {
                before = std::max(p - i, 0L);
                break;
            }
        }
    }
    std::string message;
    for (long j = 1; j <= kScanReach; ++j) {
        const long at = before + j;
        if (at > static_cast<long>(list.size()) || separatorAt(list, at))
            break;
        message += list[static_cast<std::size_t>(at - 1)];
    }
    // A separator found before the caret leaves its last dashes and its line break in front.
    if (message.starts_with("--"))
        message.erase(0, 4);
    if (message.ends_with("\r\n"))
        message.resize(message.size() - 2);
    return message;
}

void Logbook::wireMessageList()
{
    form_.Command8.Click = [this] { Command8_Click(); };
    form_.Text2.DblClick = [this] { Text2_DblClick(); };
    form_.Text2.MouseUp = [this](int, int, float, float) { Text2_MouseUp(); };
}

void Logbook::Command8_Click()
{
    if (togglingMessages_)
        return;
    togglingMessages_ = true;
    const ScopeExit done([this] { togglingMessages_ = false; });
    skipOnError([&] { form_.Text1.SetFocus(); });
    if (form_.processingPanelOpen())
        return;
    if (form_.libraryOpen() && form_.Command20.Click)
        form_.Command20.Click();
    if (form_.Command8.Caption() == kMessagesClosedCaption) {
        form_.Text2.setVisible(true);
        form_.Command8.setFontBold(true);
        form_.Command8.setBackColor(ColourToolOn);
        form_.Command8.setCaption(kMessagesOpenCaption);
    } else if (form_.messageListOpen()) {
        closeMessageList();
    }
}

void Logbook::closeMessageList()
{
    form_.Text2.setVisible(false);
    form_.Command8.setBackColor(kClosedColour);
    form_.Command8.setFontBold(false);
    form_.Command8.setCaption(kMessagesClosedCaption);
}

void Logbook::Text2_DblClick()
{
    if (form_.wildCardOn()) {
        closeMessageList();
        return;
    }
    std::string message;
    skipOnError([&] { message = MessageAround(form_.Text2.Text(), form_.Text2.SelStart()); });
    takeIntoTextBox(message);
}

void Logbook::Text2_MouseUp()
{
    // After a double-click has taken its message the list is closed: the release that follows
    // finds nothing to take.
    if (!form_.Text2.Visible())
        return;
    const std::string marked = form_.Text2.SelText();
    if (!marked.empty())
        takeIntoTextBox(marked);
}

void Logbook::takeIntoTextBox(const std::string& text)
{
    skipOnError([&] { form_.Text1.setText(text); });
    closeMessageList();
    skipOnError([&] { form_.Label31.setBackColor(ColourToolOff); });
    skipOnError([&] { form_.Label31.setCaption(kHorizontalCaption); });
    skipOnError([&] { form_.VScroll3.setVisible(false); });
    skipOnError([&] { form_.Text1.SetFocus(); });
}

} // namespace pictavo
