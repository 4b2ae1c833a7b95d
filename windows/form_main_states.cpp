// The main window's state tests: what its controls' colours and captions say about the panels, the
// engine's buttons and the tools.

#include <string>

#include "common/tool_colours.h"
#include "windows/form_main.h"

namespace pictavo {

bool FormMain::headerMakerOpen() const { return makeheader.Checked() || makeheader16.Checked(); }

bool FormMain::libraryOpen() const { return Command20.BackColor() == ColourToolOn; }

bool FormMain::messageListOpen() const { return Command8.Caption() == kMessagesOpenCaption; }

bool FormMain::headerSlotsOpen(bool thirtyTwoLines) const
{
    return (thirtyTwoLines ? Command35 : Command37).Caption() == kSlotsOpenCaption;
}

bool FormMain::processingPanelOpen() const { return Frame9.Visible(); }

bool FormMain::transmitting() const { return Command3.BackColor() == ColourTxOn; }

bool FormMain::receiving() const { return Command1.BackColor() == ColourRxOn; }

bool FormMain::setArmed() const { return Command47.BackColor() == ColourToolOn; }

bool FormMain::textVertical() const { return Label31.BackColor() == ColourToolOn; }

bool FormMain::styledText() const
{
    const forms::Colour style = Label34.BackColor();
    return style == StyleGradText || style == StyleStripedText;
}

bool FormMain::fixColOn() const { return Label29.BackColor() == ColourToolOn; }

bool FormMain::patFilOn() const { return Label32.BackColor() == ColourToolOn; }

bool FormMain::colFillOn() const { return Label38.BackColor() == ColourToolOn; }

bool FormMain::noiseToolOn() const { return Option8.Value() && Label73.BackColor() == ColourToolOn; }

bool FormMain::wildCardOn() const { return Label48.BackColor() == ColourToolOn; }

bool FormMain::thingsShapeChosen() const
{
    const std::string shape = Combo1.Text();
    return shape == "Ellipse" || shape == "Circle" || shape == "Box";
}

bool FormMain::rxStripShown() const { return Text7.BackColor() == ColourRxOn; }

} // namespace pictavo
