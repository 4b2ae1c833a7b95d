// The FSK identification box shows the default call sign whole: wrapped at its blank, both lines
// fit the box.

#include <gtest/gtest.h>

#include <QLabel>

#include "platform/forms/control_impl.h"
#include "windows/form_main.h"

TEST(CallBox, ShowsTheDefaultCallSignWhole)
{
    pictavo::FormMain form;
    form.Label56.setCaption("SETUP YOUR CALLSIGN");
    auto* label = qobject_cast<QLabel*>(form.Label56.impl().widget());
    ASSERT_NE(label, nullptr);
    const QRect area = label->contentsRect();
    const QRect needed =
        label->fontMetrics().boundingRect(area, static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.height(), area.height());
    EXPECT_LE(needed.width(), area.width());
}
