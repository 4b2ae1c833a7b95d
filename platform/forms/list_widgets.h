#pragma once

// Inside the platform library only: what the folder and file lists share about their Qt lists.
// Both take a double-click for the highlighted entry (the first click of it highlighted the entry),
// so they keep Qt from acting on the double-click itself.

class QEvent;
class QListWidget;

namespace forms::detail {

// A left double-click, delivered to the list as the window system delivers it.
void sendDoubleClick(QListWidget& list);
bool isLeftDoubleClick(const QEvent* event);

} // namespace forms::detail
