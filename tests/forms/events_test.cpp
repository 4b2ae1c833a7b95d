#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/simulation.h"

using namespace forms;

namespace {

FormLayout smallLayout()
{
    return {"FormT", "T", {{"ClientWidth", 6000}, {"ClientHeight", 4500}, {"ScaleMode", vbPixels}},
            {
                {Kind::CommandButton, "Command1", -1, "FormT", 10, 10, 60, 25, "Go"},
                {Kind::CheckBox, "Check1", -1, "FormT", 10, 40, 60, 20, "Tick"},
            }};
}

TEST(Smoke, ClickRaisesMouseDownMouseUpClick)
{
    Form form(smallLayout());
    auto& b = form.control<CommandButton>("Command1");
    std::string order;
    b.MouseDown = [&](int, int, float, float) { order += "D"; };
    b.MouseUp = [&](int, int, float, float) { order += "U"; };
    b.Click = [&] { order += "C"; };
    sim::click(b);
    EXPECT_EQ(order, "DUC");
    auto& c = form.control<CheckBox>("Check1");
    int clicks = 0;
    c.Click = [&] { ++clicks; };
    sim::click(c);
    EXPECT_EQ(c.Value(), 1);
    EXPECT_EQ(clicks, 1);
}

} // namespace
