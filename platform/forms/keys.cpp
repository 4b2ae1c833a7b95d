/*
 * Translates between Qt key events and classic key and character codes. One direction reads an
 * event and yields a key code or a character code; the other builds an event from either kind of
 * code. Both directions share one table for the keys that don't form a consecutive range, and
 * handle letters, digits and function keys by arithmetic. Building from a character ends in
 * building from a key code wherever the character has a key of its own, such as Return or Tab.
 */
#include "platform/forms/keys.h"

#include "platform/forms/control_impl.h"
#include "platform/forms/keycodes.h"

namespace forms::detail::keys {

namespace {
// Key events made here get time stamps of their own, so that each is a distinct event.
std::unique_ptr<QKeyEvent> stamped(std::unique_ptr<QKeyEvent> e)
{
    // Shared by all events made here and raised before use, so the first stamp is 1 and no two are
    // equal.
    static quint64 clock = 0;
    e->setTimestamp(++clock);
    return e;
}

struct KeyPair {
    Qt::Key qt;
    int vb;
};
// Searched from the top in both directions, so order matters where two Qt keys share a code. Tab
// stands before Backtab and Return before Enter, so code 9 turns back into Key_Tab and 13 into
// Key_Return.
constexpr KeyPair kKeyTable[] = {
    {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},           {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},    {Qt::Key_Enter, vbKeyReturn},      {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},  {Qt::Key_Alt, vbKeyMenu},          {Qt::Key_Pause, vbKeyPause},
    {Qt::Key_CapsLock, vbKeyCapital}, {Qt::Key_Escape, vbKeyEscape},     {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},    {Qt::Key_PageDown, vbKeyPageDown}, {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome},        {Qt::Key_Left, vbKeyLeft},         {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},      {Qt::Key_Down, vbKeyDown},         {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},
};
} // namespace

int keyCodeOf(const QKeyEvent* e)
{
    const int key = e->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vbKeyA + (key - Qt::Key_A);
    // Qt uses the same key for both rows of digits, and only the keypad modifier tells them apart:
    // a 5 gives 53 on the main row and 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (e->modifiers() & Qt::KeypadModifier) ? vbKeyNumpad0 + (key - Qt::Key_0) : vbKey0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    for (const KeyPair& k : kKeyTable)
        if (k.qt == key)
            return k.vb;
    // These keys also exist twice, so the keypad modifier picks the code. The asterisk has a code
    // only on the keypad.
    switch (key) {
    case Qt::Key_Asterisk: return (e->modifiers() & Qt::KeypadModifier) ? vbKeyMultiply : 0;
    case Qt::Key_Plus: return (e->modifiers() & Qt::KeypadModifier) ? vbKeyAdd : 187;
    case Qt::Key_Minus: return (e->modifiers() & Qt::KeypadModifier) ? vbKeySubtract : 189;
    case Qt::Key_Slash: return (e->modifiers() & Qt::KeypadModifier) ? vbKeyDivide : 191;
    case Qt::Key_Period: return (e->modifiers() & Qt::KeypadModifier) ? vbKeyDecimal : 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 186;
    default: return 0;
    }
}

int asciiOf(const QKeyEvent* e)
{
    const int key = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Comes before the other tests so that Ctrl+C gives 3 whatever text the event carries.
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
        return 1 + (key - Qt::Key_A); // the control characters
    // Decided by key, before the modifier test below, so these keep their code even with Ctrl or
    // Alt held.
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if (ctrl || (e->modifiers() & Qt::AltModifier))
        return 0;
    const QString text = e->text();
    if (text.isEmpty())
        return 0;
    // Only the first UTF-16 unit counts, and control characters in the text are dropped.
    const char16_t c = text.at(0).unicode();
    return c >= 32 ? static_cast<int>(c) : 0;
}

Qt::Key qtKeyOf(int keyCode)
{
    if (keyCode >= vbKeyA && keyCode < vbKeyA + 26)
        return static_cast<Qt::Key>(Qt::Key_A + (keyCode - vbKeyA));
    if (keyCode >= vbKey0 && keyCode < vbKey0 + 10)
        return static_cast<Qt::Key>(Qt::Key_0 + (keyCode - vbKey0));
    // Keypad digits come back as the ordinary digit keys; a caller that needs the difference must
    // add the keypad modifier, as eventForKey does.
    if (keyCode >= vbKeyNumpad0 && keyCode < vbKeyNumpad0 + 10)
        return static_cast<Qt::Key>(Qt::Key_0 + (keyCode - vbKeyNumpad0));
    if (keyCode >= vbKeyF1 && keyCode < vbKeyF1 + 24)
        return static_cast<Qt::Key>(Qt::Key_F1 + (keyCode - vbKeyF1));
    for (const KeyPair& k : kKeyTable)
        if (k.vb == keyCode)
            return k.qt;
    return Qt::Key_unknown;
}

std::unique_ptr<QKeyEvent> eventForKey(QEvent::Type type, int keyCode, int shift)
{
    Qt::KeyboardModifiers mods;
    if (shift & vbShiftMask)
        mods |= Qt::ShiftModifier;
    if (shift & vbCtrlMask)
        mods |= Qt::ControlModifier;
    if (shift & vbAltMask)
        mods |= Qt::AltModifier;
    // Lets keyCodeOf turn the event back into the keypad code and not the main-row digit.
    if (keyCode >= vbKeyNumpad0 && keyCode < vbKeyNumpad0 + 10)
        mods |= Qt::KeypadModifier;
    const Qt::Key key = qtKeyOf(keyCode);
    QString text;
    // For code 67 the text is character 3 with Ctrl, "C" with Shift and "c" (67 + 32 = 99) with
    // neither. Alt without Ctrl leaves the text empty.
    if (keyCode >= vbKeyA && keyCode < vbKeyA + 26) {
        if (shift & vbCtrlMask)
            text = QChar(1 + keyCode - vbKeyA);
        else if (!(shift & vbAltMask))
            text = QChar((shift & vbShiftMask) ? keyCode : keyCode + 32);
    } else if ((keyCode >= vbKey0 && keyCode < vbKey0 + 10) && !(shift & (vbCtrlMask | vbAltMask))) {
        // The codes of the main-row digits are their ASCII codes, so 53 is already "5".
        text = QChar(keyCode);
    } else if (keyCode >= vbKeyNumpad0 && keyCode < vbKeyNumpad0 + 10) {
        text = QChar('0' + keyCode - vbKeyNumpad0);
    } else if (keyCode == vbKeySpace && !(shift & (vbCtrlMask | vbAltMask))) {
        text = QStringLiteral(" ");
    } else if (keyCode == vbKeyReturn) {
        text = QStringLiteral("\r");
    } else if (keyCode == vbKeyBack) {
        text = QChar(8);
    } else if (keyCode == vbKeyTab) {
        text = QStringLiteral("\t");
    } else if (keyCode == vbKeyEscape) {
        text = QChar(27);
    }
    return stamped(std::make_unique<QKeyEvent>(type, key, mods, text));
}

std::unique_ptr<QKeyEvent> eventForCharacter(QEvent::Type type, QChar c)
{
    // Characters from 128 up keep the unknown key and travel only as the event's text.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        key = static_cast<Qt::Key>(Qt::Key_A + (u - 'a'));
    else if (u >= 'A' && u <= 'Z') {
        key = static_cast<Qt::Key>(Qt::Key_A + (u - 'A'));
        // An upper-case letter implies Shift, so that key, modifiers and text agree.
        mods |= Qt::ShiftModifier;
    } else if (u == '\r' || u == '\n')
        return eventForKey(type, vbKeyReturn, 0);
    else if (u == 8)
        return eventForKey(type, vbKeyBack, 0);
    else if (u == '\t')
        return eventForKey(type, vbKeyTab, 0);
    else if (u < 128)
        key = static_cast<Qt::Key>(u); // Qt's key numbers of printable ASCII are the characters
    return stamped(std::make_unique<QKeyEvent>(type, key, mods, QString(c)));
}

std::unique_ptr<QKeyEvent> eventForAscii(int keyAscii, QEvent::Type type)
{
    // Codes 1 to 26 stand for Ctrl+letter, so 3 becomes Ctrl+C. Backspace, Tab and Return lie in
    // the same range but have keys of their own, so they go by character.
    if (keyAscii >= 1 && keyAscii <= 26 && keyAscii != 8 && keyAscii != 9 && keyAscii != 13)
        return eventForKey(type, vbKeyA + keyAscii - 1, vbCtrlMask);
    return eventForCharacter(type, QChar(keyAscii));
}

} // namespace forms::detail::keys
