#pragma once

// Basic values of the forms layer: colours, the runtime error type and the classic constants
// that handlers compare against.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace forms {

// &H00BBGGRR, or a system colour &H800000nn that is resolved only when painting.
using Colour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b)
{
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

constexpr Colour vbBlack = 0x000000;
constexpr Colour vbRed = 0x0000FF;
constexpr Colour vbGreen = 0x00FF00;
constexpr Colour vbYellow = 0x00FFFF;
constexpr Colour vbBlue = 0xFF0000;
constexpr Colour vbMagenta = 0xFF00FF;
constexpr Colour vbCyan = 0xFFFF00;
constexpr Colour vbWhite = 0xFFFFFF;

constexpr Colour vbScrollBars = 0x80000000;
constexpr Colour vbDesktop = 0x80000001;
constexpr Colour vbActiveTitleBar = 0x80000002;
constexpr Colour vbInactiveTitleBar = 0x80000003;
constexpr Colour vbMenuBar = 0x80000004;
constexpr Colour vbWindowBackground = 0x80000005;
constexpr Colour vbWindowFrame = 0x80000006;
constexpr Colour vbMenuText = 0x80000007;
constexpr Colour vbWindowText = 0x80000008;
constexpr Colour vbTitleBarText = 0x80000009;
constexpr Colour vbActiveBorder = 0x8000000A;
constexpr Colour vbInactiveBorder = 0x8000000B;
constexpr Colour vbApplicationWorkspace = 0x8000000C;
constexpr Colour vbHighlight = 0x8000000D;
constexpr Colour vbHighlightText = 0x8000000E;
constexpr Colour vbButtonFace = 0x8000000F;
constexpr Colour vbButtonShadow = 0x80000010;
constexpr Colour vbGrayText = 0x80000011;
constexpr Colour vbButtonText = 0x80000012;
constexpr Colour vbInactiveCaptionText = 0x80000013;
constexpr Colour vb3DHighlight = 0x80000014;
constexpr Colour vb3DDKShadow = 0x80000015;
constexpr Colour vb3DLight = 0x80000016;
constexpr Colour vbInfoText = 0x80000017;
constexpr Colour vbInfoBackground = 0x80000018;

// The concrete colour a system colour paints with (a plain colour is returned unchanged).
Colour resolveColour(Colour c);

// A runtime error that a handler can catch, with the classic error number.
class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description);
    int Number() const { return number_; }

private:
    int number_;
};

// Classic error numbers raised by this layer.
constexpr int errInvalidProcedureCall = 5;
constexpr int errOverflow = 6;
constexpr int errSubscriptOutOfRange = 9;
constexpr int errFileNotFound = 53;
constexpr int errDeviceUnavailable = 68; // a drive that is not ready, a scanner that cannot be used
constexpr int errPathFileAccess = 75;
constexpr int errControlArrayElementMissing = 340;
constexpr int errInvalidPropertyValue = 380;
constexpr int errInvalidPicture = 481;

// Mouse buttons and shift masks of the mouse and key events.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// MousePointer values.
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbCrosshair = 2;
constexpr int vbIbeam = 3;
constexpr int vbSizePointer = 5; // four-way size
constexpr int vbSizeNESW = 6;
constexpr int vbSizeNS = 7;
constexpr int vbSizeNWSE = 8;
constexpr int vbSizeWE = 9;
constexpr int vbUpArrow = 10;
constexpr int vbHourglass = 11;
constexpr int vbNoDrop = 12;
constexpr int vbArrowHourglass = 13;
constexpr int vbArrowQuestion = 14;
constexpr int vbSizeAll = 15;
constexpr int vbCustom = 99; // the control's MouseIcon

// Drag actions, DragOver states, drag and drop modes.
constexpr int vbDragCancel = 0; // the message-box answer vbCancel (2) is in dialogs.h
constexpr int vbBeginDrag = 1;
constexpr int vbEndDrag = 2;
constexpr int vbEnter = 0;
constexpr int vbLeave = 1;
constexpr int vbOver = 2;
constexpr int vbManual = 0;
constexpr int vbAutomatic = 1;
constexpr int vbOLEDropNone = 0;
constexpr int vbOLEDropManual = 1;

// Check box values.
constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

// Form showing and the reasons passed to QueryUnload.
constexpr int vbModeless = 0;
constexpr int vbModal = 1;
constexpr int vbFormControlMenu = 0; // the operator closed the window
constexpr int vbFormCode = 1;        // Unload from code
constexpr int vbAppWindows = 2;
constexpr int vbAppTaskManager = 3;

// Scale modes.
constexpr int vbUser = 0;
constexpr int vbTwips = 1;
constexpr int vbPoints = 2;
constexpr int vbPixels = 3;
constexpr int vbCharacters = 4;
constexpr int vbInches = 5;
constexpr int vbMillimeters = 6;
constexpr int vbCentimeters = 7;
constexpr int vbHimetric = 8;

// Drawing modes (the classic 16 binary raster operations), styles and fill styles.
constexpr int vbBlackness = 1;
constexpr int vbNotMergePen = 2;
constexpr int vbMaskNotPen = 3;
constexpr int vbNotCopyPen = 4;
constexpr int vbMaskPenNot = 5;
constexpr int vbInvert = 6;
constexpr int vbXorPen = 7;
constexpr int vbNotMaskPen = 8;
constexpr int vbMaskPen = 9;
constexpr int vbNotXorPen = 10;
constexpr int vbNop = 11;
constexpr int vbMergeNotPen = 12;
constexpr int vbCopyPen = 13;
constexpr int vbMergePenNot = 14;
constexpr int vbMergePen = 15;
constexpr int vbWhiteness = 16;

constexpr int vbSolid = 0;
constexpr int vbDash = 1;
constexpr int vbDot = 2;
constexpr int vbDashDot = 3;
constexpr int vbDashDotDot = 4;
constexpr int vbInvisible = 5;
constexpr int vbInsideSolid = 6;

constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;
constexpr int vbHorizontalLine = 2;
constexpr int vbVerticalLine = 3;
constexpr int vbUpwardDiagonal = 4;
constexpr int vbDownwardDiagonal = 5;
constexpr int vbCross = 6;
constexpr int vbDiagonalCross = 7;

} // namespace forms
