/*
 * Makes and recognises left double-clicks on Qt lists.
 */
#include "platform/forms/list_widgets.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

namespace forms::detail {

void sendDoubleClick(QListWidget& list)
{
    // Item views receive mouse events on their viewport, not on the list itself. sendEvent
    // delivers before it returns, so an event on the stack will do.
    QWidget* viewport = list.viewport();
    const QPointF at(1, 1);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

bool isLeftDoubleClick(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonDblClick &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace forms::detail
