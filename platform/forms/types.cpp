#include "platform/forms/types.h"

#include <QApplication>
#include <QPalette>

namespace forms {

Error::Error(int number, const std::string& description) : std::runtime_error(description), number_(number) {}

namespace {

// The classic system colour indexes, taken from the running palette so the program looks native.
QColor systemColour(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 0x00: return palette.color(QPalette::Button);          // scroll bars
    case 0x01: return QColor(0, 128, 128);                      // desktop
    case 0x02: return palette.color(QPalette::Highlight);       // active title bar
    case 0x03: return palette.color(QPalette::Mid);             // inactive title bar
    case 0x04: return palette.color(QPalette::Window);          // menu bar
    case 0x05: return palette.color(QPalette::Base);            // window background
    case 0x06: return palette.color(QPalette::Shadow);          // window frame
    case 0x07: return palette.color(QPalette::WindowText);      // menu text
    case 0x08: return palette.color(QPalette::Text);            // window text
    case 0x09: return palette.color(QPalette::HighlightedText); // title bar text
    case 0x0A:                                                  // active border
    case 0x0B: return palette.color(QPalette::Window);          // inactive border
    case 0x0C: return palette.color(QPalette::Dark);            // application workspace
    case 0x0D: return palette.color(QPalette::Highlight);
    case 0x0E: return palette.color(QPalette::HighlightedText);
    case 0x0F: return palette.color(QPalette::Button); // button face
    case 0x10: return palette.color(QPalette::Dark);   // button shadow
    case 0x11: return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return palette.color(QPalette::ButtonText);
    case 0x13: return palette.color(QPalette::Disabled, QPalette::WindowText);
    case 0x14: return palette.color(QPalette::Light);    // 3D highlight
    case 0x15: return palette.color(QPalette::Shadow);   // 3D dark shadow
    case 0x16: return palette.color(QPalette::Midlight); // 3D light
    case 0x17: return palette.color(QPalette::ToolTipText);
    case 0x18: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

Colour resolveColour(Colour c)
{
    if (!isSystemColour(c))
        return c & 0x00FFFFFFu;
    const QColor q = systemColour(static_cast<int>(c & 0xFF));
    return RGB(q.red(), q.green(), q.blue());
}

} // namespace forms
