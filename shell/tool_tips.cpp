/*
 * Switches the tips of the listed controls on and off by writing texts into the controls. capture
 * copies the texts they carry into the shared ShellState, applySaved then hides them if the stored
 * choice says so, and each click on the menu entry flips between the copies and empty texts.
 * capture must run first: after a hide it would copy empty texts and the tips could not come back.
 */
#include "shell/tool_tips.h"

#include "common/step_guard.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

// The index is a fixed slot in gToolTipText, not a position in this table: 82, 83 and 86 have no
// row, so 91 less 3 gives 88.
constexpr ToolTipRow kRows[] = {
    {1, "File1"},      {2, "Image2"},     {3, "Image3"},     {4, "Image4"},     {5, "Image5"},     {6, "Image7"},
    {7, "Text1"},      {8, "Text5"},      {9, "Text6"},      {10, "Command1"},  {11, "Command2"},  {12, "Command3"},
    {13, "Command6"},  {14, "Command8"},  {15, "Command9"},  {16, "Command10"}, {17, "Command12"}, {18, "Command21"},
    {19, "Command23"}, {20, "Command24"}, {21, "Command25"}, {22, "Label43"},   {23, "Label24"},   {24, "Label35"},
    {25, "Label34"},   {26, "Check13"},   {27, "Check14"},   {28, "Label1"},    {29, "Label2"},    {30, "Label3"},
    {31, "Label4"},    {32, "Label5"},    {33, "Label6"},    {34, "Label7"},    {35, "Label8"},    {36, "Label9"},
    {37, "Label10"},   {38, "Label11"},   {39, "Label12"},   {40, "Command47"}, {41, "Text2"},     {42, "Text3"},
    {43, "Text4"},     {44, "Option8"},   {45, "Option1"},   {46, "Option7"},   {47, "Check15"},   {48, "Check17"},
    {49, "Option2"},   {50, "Option3"},   {51, "Option4"},   {52, "Option5"},   {53, "Check16"},   {54, "Check18"},
    {55, "Command13"}, {56, "Text7"},     {57, "Check19"},   {58, "Option6"},   {59, "Label53"},   {60, "Command14"},
    {61, "Command15"}, {62, "Command16"}, {63, "Command17"}, {64, "Command18"}, {65, "Command19"}, {66, "Label30"},
    {67, "Command28"}, {68, "Command29"}, {69, "Command20"}, {70, "Label29"},   {71, "Label31"},   {72, "Label32"},
    {73, "Command31"}, {74, "Label47"},   {75, "Text8"},     {76, "Text13"},    {77, "Label54"},   {78, "Picture1"},
    {79, "Command35"}, {80, "Command37"}, {81, "Label73"},   {84, "Label48"},   {85, "Label28"},   {87, "Check6"},
    {88, "Command44"}, {89, "Command46"}, {90, "Label38"},   {91, "Label14"},
};

// A name the form does not find is passed over, and the guard sits inside the loop so that one
// failing row does not end the walk.
template <typename Action>
void forEachRow(FormMain& form, Action&& action)
{
    // A control that cannot take a tip keeps the one it has.
    for (const ToolTipRow& row : kRows) {
        skipOnError([&] {
            if (forms::Control* control = form.findControl(row.control))
                action(row, *control);
        });
    }
}

} // namespace

std::span<const ToolTipRow> ToolTipRows() { return kRows; }

ToolTips::ToolTips(FormMain& form, ShellState& state) : form_(form), state_(state)
{
    form_.tooltipson.Click = [this] { tooltipson_Click(); };
}

void ToolTips::capture()
{
    forEachRow(form_, [&](const ToolTipRow& row, forms::Control& control) {
        state_.gToolTipText[static_cast<std::size_t>(row.index)] = control.ToolTipText();
    });
}

// A state of 1 means hidden. The handler toggles, so this hides only while the entry still carries
// its check mark.
void ToolTips::applySaved()
{
    if (state_.gToolTipsState.Equals(1))
        tooltipson_Click();
}

void ToolTips::tooltipson_Click()
{
    // The check mark decides here, not gToolTipsState, which just records the outcome for
    // applySaved.
    if (!form_.tooltipson.Checked()) {
        form_.tooltipson.setChecked(true);
        state_.gToolTipsState = 0;
        forEachRow(form_, [&](const ToolTipRow& row, forms::Control& control) {
            control.setToolTipText(state_.gToolTipText[static_cast<std::size_t>(row.index)]);
        });
        return;
    }
    form_.tooltipson.setChecked(false);
    state_.gToolTipsState = 1;
    forEachRow(form_, [](const ToolTipRow&, forms::Control& control) { control.setToolTipText(""); });
}

} // namespace pictavo
