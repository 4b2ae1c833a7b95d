#pragma once

// Inside the forms layer: classic key codes and character codes from Qt's key events, and back.

#include <QKeyEvent>

#include <memory>

namespace forms::detail::keys {

int keyCodeOf(const QKeyEvent* e); // vbKey code, 0 for keys without one
int asciiOf(const QKeyEvent* e);   // KeyPress code (Ctrl+letter 1..26), 0 for none
Qt::Key qtKeyOf(int keyCode);
std::unique_ptr<QKeyEvent> eventForAscii(int keyAscii, QEvent::Type type);
// A press of keyCode with the shift mask, as the window system would deliver it.
std::unique_ptr<QKeyEvent> eventForKey(QEvent::Type type, int keyCode, int shift);
std::unique_ptr<QKeyEvent> eventForCharacter(QEvent::Type type, QChar c);

} // namespace forms::detail::keys
