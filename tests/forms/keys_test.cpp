// Keys: the form's key preview sees keys first; key and character codes are the classic ones.

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>

#include "fixture.h"
#include "platform/forms/control_impl.h"

namespace formstest {
namespace {

TEST_F(EveryKind, KeyPreviewLetsTheFormSeeKeysBeforeTheFocusedControl)
{
    auto& text = c<TextBox>("Text1");
    std::vector<std::string> trace;
    // The form's KeyDown also records the shift state after a slash, so the trace shows the
    // modifiers that came with the key.
    form.KeyDown = [&](int& k, int s) { trace.push_back("form down " + std::to_string(k) + "/" + std::to_string(s)); };
    form.KeyPress = [&](int& a) { trace.push_back("form press " + std::to_string(a)); };
    text.KeyDown = [&](int& k, int) { trace.push_back("text down " + std::to_string(k)); };
    text.KeyPress = [&](int& a) { trace.push_back("text press " + std::to_string(a)); };

    // A key press gives two events with different numbers: KeyDown carries the key code 65, the
    // same with or without Shift, and KeyPress the character, here the small letter 97. The form's
    // handlers are set but stay silent.
    sim::pressKey(text, vbKeyA);
    EXPECT_TRUE(trace.empty() == false);
    EXPECT_EQ(trace, (std::vector<std::string>{"text down 65", "text press 97"})) << "without key preview";

    trace.clear();
    form.setKeyPreview(true);
    // Shift+F5 gives only KeyDown, since a function key has no character. Ctrl+X gives both, with
    // character 88 - 64 = 24. At each stage the form comes before the text box; the form does not
    // take both stages first.
    sim::pressKey(text, vbKeyF5, vbShiftMask);
    sim::pressKey(text, vbKeyX, vbCtrlMask);
    EXPECT_EQ(trace, (std::vector<std::string>{"form down 116/1", "text down 116", "form down 88/2", "text down 88",
                                               "form press 24", "text press 24"}));
}

TEST(KeyCodes, ControlLettersGiveControlCharacters)
{
    Form form(everyKindLayout());
    auto& text = form.control<TextBox>("Text1");
    struct Case {
        int key;
        int shift;
        int keyAscii;
    };
    // With Ctrl a letter gives its capital's code less 64: A is 65 - 64 = 1 and Z is 90 - 64 = 26.
    // Without Ctrl, Shift decides between 65 and 97. The digit 7 is vbKey0 + 7 = 55, both as key
    // and as character.
    const Case cases[] = {
        {vbKeyA, vbCtrlMask, 1},   {vbKeyC, vbCtrlMask, 3},  {vbKeyF, vbCtrlMask, 6},  {vbKeyO, vbCtrlMask, 15},
        {vbKeyP, vbCtrlMask, 16},  {vbKeyT, vbCtrlMask, 20}, {vbKeyX, vbCtrlMask, 24}, {vbKeyZ, vbCtrlMask, 26},
        {vbKeyA, vbShiftMask, 65}, {vbKeyA, 0, 97},          {vbKey0 + 7, 0, 55},      {vbKeyReturn, 0, 13},
        {vbKeyEscape, 0, 27},      {vbKeyBack, 0, 8},
    };
    for (const Case& kc : cases) {
        // No row expects -1, so a KeyPress that is never raised shows up as a mismatch.
        int got = -1;
        text.KeyPress = [&](int& a) { got = a; };
        sim::pressKey(text, kc.key, kc.shift);
        EXPECT_EQ(got, kc.keyAscii) << kc.key << " shift " << kc.shift;
    }
    // Function keys have key codes but no character.
    int press = 0, code = 0;
    // This also replaces the handler of the last round, which refers to a got that no longer
    // exists. It must go before another key is pressed.
    text.KeyPress = [&](int&) { ++press; };
    text.KeyDown = [&](int& k, int) { code = k; };
    sim::pressKey(text, vbKeyF9);
    EXPECT_EQ(code, 120);
    EXPECT_EQ(press, 0);
}

TEST_F(EveryKind, HandlersCanChangeOrSwallowTheCharacter)
{
    auto& text = c<TextBox>("Text1");
    form.setKeyPreview(true);
    // The character is passed by reference, and what the form leaves in it is what the text box
    // gets. Zero means that no character is inserted.
    form.KeyPress = [](int& a) {
        if (a == 'a')
            a = 'b';
    };
    text.KeyPress = [](int& a) {
        if (a == 'x')
            a = 0;
    };
    // The form turns a into b, the text box drops x, and c passes both handlers unchanged, which
    // leaves "bc".
    sim::typeText(text, "axc");
    EXPECT_EQ(text.Text(), "bc");
}

TEST_F(EveryKind, PreviewedShortcutsStillReachTheControl)
{
    auto& text = c<TextBox>("Text1");
    form.setKeyPreview(true);
    int shortcuts = 0;
    form.KeyPress = [&](int& a) {
        // Ctrl+T arrives as 84 - 64 = 20. The letters of "hi" pass through the same handler and
        // are not counted.
        if (a == 20)
            ++shortcuts;
    };
    sim::typeText(text, "hi");
    sim::pressKey(text, vbKeyT, vbCtrlMask);
    EXPECT_EQ(shortcuts, 1);
    // The control character is not inserted as text, although no handler set it to 0.
    EXPECT_EQ(text.Text(), "hi");
}

TEST_F(EveryKind, KeysOfOneMillisecondAtOneAddressAreStillTwoKeys)
{
    // The window system reuses the event's storage, and fast typing repeats time stamps.
    auto& text = c<TextBox>("Text1");
    int presses = 0;
    text.KeyPress = [&](int&) { ++presses; };
    for (int i = 0; i < 2; ++i) {
        // Two equal events, each a local of the loop body, stand for quick typing. Code that took
        // a matching address and time stamp for the same event delivered twice would lose the
        // second letter.
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        e.setTimestamp(5);
        // The event goes straight to the widget so that it can carry a chosen time stamp.
        // sendEvent delivers at once and does not take ownership, so a local object will do.
        QCoreApplication::sendEvent(text.impl().widget(), &e);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(text.Text(), "aa");
}

TEST_F(EveryKind, FocusMovesWithGotAndLostFocus)
{
    auto& t1 = c<TextBox>("Text1");
    auto& t2 = c<TextBox>("Text2");
    std::string trace;
    t1.GotFocus = [&] { trace += "+1"; };
    t1.LostFocus = [&] { trace += "-1"; };
    t2.GotFocus = [&] { trace += "+2"; };
    // The control that loses the focus is told before the one that gains it, hence "-1" before
    // "+2".
    t1.SetFocus();
    t2.SetFocus();
    EXPECT_EQ(trace, "+1-1+2");
    EXPECT_EQ(form.ActiveControl(), &t2);
    // A hidden control cannot take the focus, and asking for it raises an error instead of being
    // ignored.
    t1.setVisible(false);
    EXPECT_THROW(t1.SetFocus(), Error);
}

} // namespace
} // namespace formstest
