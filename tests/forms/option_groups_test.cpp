// Option buttons form one group per container.

#include <string>

#include "fixture.h"

namespace formstest {
namespace {

TEST_F(EveryKind, SettingOneOptionClearsOnlyTheOthersOfItsContainer)
{
    auto& a = c<OptionButton>("Option1", 0);
    auto& b = c<OptionButton>("Option1", 1);
    auto& cc = c<OptionButton>("Option1", 2);
    auto& outside = c<OptionButton>("Option2");
    // Selected beforehand so that the test can see whether the other group reaches over and clears
    // it.
    outside.setValue(true);
    ASSERT_TRUE(a.Value()); // the layout's start value

    std::string clicks;
    a.Click = [&] { clicks += "a"; };
    b.Click = [&] { clicks += "b"; };
    cc.Click = [&] { clicks += "c"; };

    // Setting an option to true from code raises its Click, just as the operator's click does.
    // Only the newly selected option gets one.
    b.setValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(cc.Value());
    EXPECT_TRUE(outside.Value()) << "another container's group is not touched";
    EXPECT_EQ(clicks, "b") << "the cleared option raises no Click";

    sim::click(cc);
    EXPECT_TRUE(cc.Value());
    EXPECT_FALSE(b.Value());
    sim::click(cc); // already selected: no change, no Click
    EXPECT_EQ(clicks, "bc");
}

TEST_F(EveryKind, AHandlerSeesTheGroupAlreadySettled)
{
    auto& a = c<OptionButton>("Option1", 0);
    auto& b = c<OptionButton>("Option1", 1);
    // Starts as true, so the test also fails if Click is never raised. The old option must be off
    // before the handler runs, or code that reads the group there would find two options selected.
    bool aWhenBClicked = true;
    b.Click = [&] { aWhenBClicked = a.Value(); };
    b.setValue(true);
    EXPECT_FALSE(aWhenBClicked);
}

} // namespace
} // namespace formstest
