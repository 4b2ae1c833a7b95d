/*
 * Names the key numbers that the event code compares and computes with. Several groups are used as
 * ranges, by adding an offset to their first constant, so the values inside a group must stay
 * consecutive.
 */
#pragma once

// Key codes of KeyDown and KeyUp (the classic virtual-key numbers).

namespace forms {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
// Stands for both the main Return key and the keypad's Enter.
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
// The Alt key.
constexpr int vbKeyMenu = 18;
constexpr int vbKeyPause = 19;
constexpr int vbKeyCapital = 20;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKey0 = 48; // to vbKey0 + 9
// Letters equal their upper-case ASCII codes, so a code can be turned into text directly; lower
// case is the code plus 32.
constexpr int vbKeyA = 65;
constexpr int vbKeyB = 66;
constexpr int vbKeyC = 67;
constexpr int vbKeyD = 68;
constexpr int vbKeyE = 69;
constexpr int vbKeyF = 70;
constexpr int vbKeyG = 71;
constexpr int vbKeyH = 72;
constexpr int vbKeyI = 73;
constexpr int vbKeyJ = 74;
constexpr int vbKeyK = 75;
constexpr int vbKeyL = 76;
constexpr int vbKeyM = 77;
constexpr int vbKeyN = 78;
constexpr int vbKeyO = 79;
constexpr int vbKeyP = 80;
constexpr int vbKeyQ = 81;
constexpr int vbKeyR = 82;
constexpr int vbKeyS = 83;
constexpr int vbKeyT = 84;
constexpr int vbKeyU = 85;
constexpr int vbKeyV = 86;
constexpr int vbKeyW = 87;
constexpr int vbKeyX = 88;
constexpr int vbKeyY = 89;
constexpr int vbKeyZ = 90;
// First of ten: keypad digit 5 is 96 + 5 = 101.
constexpr int vbKeyNumpad0 = 96;
constexpr int vbKeyMultiply = 106;
constexpr int vbKeyAdd = 107;
constexpr int vbKeySubtract = 109;
constexpr int vbKeyDecimal = 110;
constexpr int vbKeyDivide = 111;
// Function keys are reached as vbKeyF1 + n, and the conversion code runs on past F12 to F24, which
// is 135.
constexpr int vbKeyF1 = 112;
constexpr int vbKeyF2 = 113;
constexpr int vbKeyF3 = 114;
constexpr int vbKeyF4 = 115;
constexpr int vbKeyF5 = 116;
constexpr int vbKeyF6 = 117;
constexpr int vbKeyF7 = 118;
constexpr int vbKeyF8 = 119;
constexpr int vbKeyF9 = 120;
constexpr int vbKeyF10 = 121;
constexpr int vbKeyF11 = 122;
constexpr int vbKeyF12 = 123;

} // namespace forms
