#pragma once

// The captions that carry state: a panel's button says whether its panel is open, the text style
// and direction labels say how text is set, the Things list says whether a shape is pending. The
// subsystems set them and the main window's state tests read them, so each is spelled once.

namespace pictavo {

// The picture library's button Command20.
inline constexpr const char* kLibraryClosedCaption = "Load Pic";
inline constexpr const char* kLibraryOpenCaption = "Exit Pic";

// The message list's button Command8.
inline constexpr const char* kMessagesClosedCaption = "Load Msg";
inline constexpr const char* kMessagesOpenCaption = "Exit  Msg";

// The header slot panels' buttons Command35 (32 lines) and Command37 (16 lines).
inline constexpr const char* kSlots32ClosedCaption = "32";
inline constexpr const char* kSlots16ClosedCaption = "16";
inline constexpr const char* kSlotsOpenCaption = "Exit";

// The text style label Label34, whose background colour keeps the style too.
inline constexpr const char* kNormalTextCaption = "Normal Text";
inline constexpr const char* kGradTextCaption = "Grad Text";
inline constexpr const char* kStripedTextCaption = "Striped Text";

// The text direction label Label31, red while text is vertical.
inline constexpr const char* kHorizontalCaption = "Horiz";
inline constexpr const char* kVerticalCaption = "Vert";

// The Things list Combo1 while no shape is chosen.
inline constexpr const char* kThingsCaption = "  Things";

} // namespace pictavo
