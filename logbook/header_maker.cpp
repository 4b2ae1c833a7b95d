// The header maker: the 32- and 16-line header editors on the canvas, the slot panel below the
// canvas, DONE and the header back colour. Its state lives on the controls: the menu checks, the
// captions "Exit" of the panel buttons and where Frame7 stands.

#include <cmath>
#include <cstdint>
#include <optional>

#include "common/number_text.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "logbook/logbook.h"
#include "picture/transmit_picture.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"
#include "windows/form_main_layout.h"

namespace pictavo {
namespace {

constexpr forms::Colour kPanelButtonColour = 0x8080;

// Frame7 over the canvas leaves its bottom band visible: rows 224 to 255 at 226 high, 240 to 255
// at 242 high. Below the canvas it shows only the slots.
constexpr float kEditorPanelTop = 8;
constexpr float kEditor32PanelHeight = 226;
constexpr float kEditor16PanelHeight = 242;
constexpr float kSlotPanelTop = 266;
constexpr float kSlotPanelHeight = 120;

// The filled box runs past the canvas's 320 x 256 so that no edge row or column is left.
constexpr float kWholeCanvasRight = 322;
constexpr float kWholeCanvasBottom = 258;

constexpr float kEditor32FontSize = 20;
constexpr float kEditor16FontSize = 10;
constexpr float kCanvasFontSize = 26;

} // namespace

void Logbook::wireHeaderMaker()
{
    form_.makeheader.Click = [this] { skipOnError([&] { makeheader_Click(); }); };
    form_.makeheader16.Click = [this] { skipOnError([&] { makeheader16_Click(); }); };
    form_.Command35.Click = [this] { skipOnError([&] { Command35_Click(); }); };
    form_.Command37.Click = [this] { skipOnError([&] { Command37_Click(); }); };
    form_.Command36.Click = [this] { skipOnError([&] { Command36_Click(); }); };
    tools_.headerColourChosen = [this] { headercolor(); };
}

void Logbook::closeSlotPanels()
{
    if (form_.headerSlotsOpen(true))
        Command35_Click();
    if (form_.headerSlotsOpen(false))
        Command37_Click();
}

void Logbook::fitCanvasForHeaderEditor()
{
    form_.Picture1.setWidth(kCanvasWidth);
    form_.Picture1.setScaleWidth(kCanvasScaleWidth);
}

void Logbook::paintHeaderBackColour()
{
    form_.Picture1.setAutoRedraw(true);
    form_.Picture1.Line(0, 0, kWholeCanvasRight, kWholeCanvasBottom,
                        static_cast<forms::Colour>(state_.logbook.gHeaderBackColour), forms::LineBox::BF);
    form_.Picture1.setAutoRedraw(false);
}

void Logbook::showSlotGroup(bool thirtyTwoLines)
{
    for (int slot = 4; slot <= 12; ++slot)
        headerSlot(slot).setVisible((slot <= 6) == thirtyTwoLines);
}

void Logbook::putHeaderEditorBackupBack()
{
    form_.Picture1.setPicture(form_.Image15.Picture().copy());
    commitCanvas();
}

void Logbook::makeheader_Click()
{
    if (form_.processingPanelOpen()) {
        skipOnError([&] { form_.Text1.SetFocus(); });
        return;
    }
    // Chosen again while an editor is open, the canvas holds the header being made: the
    // operator's picture is the backup taken when the editor opened.
    const bool backUp = !form_.headerMakerOpen();
    closeSlotPanels();
    if (form_.libraryOpen() && form_.Command20.Click)
        form_.Command20.Click();
    fitCanvasForHeaderEditor();
    picture_.Command12_Click();
    form_.makeheader.setChecked(true);
    form_.makeheader16.setChecked(false);
    if (backUp)
        form_.Image15.setPicture(form_.Picture1.Image().copy());
    showHeaderEditor(true);
}

void Logbook::makeheader16_Click()
{
    if (form_.processingPanelOpen()) {
        skipOnError([&] { form_.Text1.SetFocus(); });
        return;
    }
    // Taken before Undo: an item not yet SET stays in the backup as far as the image holds it.
    if (!form_.headerMakerOpen())
        form_.Image15.setPicture(form_.Picture1.Image().copy());
    closeSlotPanels();
    fitCanvasForHeaderEditor();
    picture_.Command12_Click();
    form_.makeheader.setChecked(false);
    form_.makeheader16.setChecked(true);
    showHeaderEditor(false);
}

// The slot panel over the canvas down to the band the header is drawn in, and the canvas cleared.
void Logbook::showHeaderEditor(bool thirtyTwoLines)
{
    form_.Frame7.Move(kCanvasLeft, kEditorPanelTop, std::nullopt,
                      thirtyTwoLines ? kEditor32PanelHeight : kEditor16PanelHeight);
    showSlotGroup(thirtyTwoLines);
    form_.Frame7.setVisible(true);
    paintHeaderBackColour();
    commitCanvas();
    form_.Picture1.setFontSize(thirtyTwoLines ? kEditor32FontSize : kEditor16FontSize);
}

void Logbook::Command35_Click() { toggleSlotPanel(true); }

void Logbook::Command37_Click() { toggleSlotPanel(false); }

void Logbook::toggleSlotPanel(bool thirtyTwoLines)
{
    bool& toggling = togglingSlotPanel_[thirtyTwoLines ? 0 : 1];
    if (toggling)
        return;
    toggling = true;
    const ScopeExit done([&toggling] { toggling = false; });

    forms::CommandButton& own = thirtyTwoLines ? form_.Command35 : form_.Command37;
    const char* const closedCaption = thirtyTwoLines ? kSlots32ClosedCaption : kSlots16ClosedCaption;

    if (form_.processingPanelOpen()) {
        skipOnError([&] { form_.Text1.SetFocus(); });
        return;
    }
    picture_.Command12_Click();
    picture_.stripDragEnds();
    picture_.dragEnds();
    if (form_.headerMakerOpen()) {
        // The editor is abandoned: nothing is stored and the picture comes back.
        form_.makeheader.setChecked(false);
        form_.makeheader16.setChecked(false);
        putHeaderEditorBackupBack();
    }
    if (form_.headerSlotsOpen(!thirtyTwoLines))
        toggleSlotPanel(!thirtyTwoLines);
    Command36_Click();
    if (form_.libraryOpen() && form_.Command20.Click)
        form_.Command20.Click();
    skipOnError([&] { form_.Text1.SetFocus(); });
    form_.Frame7.Move(kCanvasLeft, kSlotPanelTop, std::nullopt, kSlotPanelHeight);
    showSlotGroup(thirtyTwoLines);
    if (own.Caption() == closedCaption) {
        form_.Frame7.setVisible(true);
        own.setFontBold(true);
        own.setBackColor(ColourToolOn);
        own.setCaption(kSlotsOpenCaption);
    } else {
        form_.Frame7.setVisible(false);
        own.setFontBold(false);
        own.setBackColor(kPanelButtonColour);
        own.setCaption(closedCaption);
    }
}

void Logbook::Command36_Click()
{
    form_.Frame7.setVisible(false);
    if (form_.headerMakerOpen())
        putHeaderEditorBackupBack();
    form_.makeheader.setChecked(false);
    form_.makeheader16.setChecked(false);
    form_.Picture1.setFontSize(kCanvasFontSize);
    picture_.stripDragEnds();
    skipOnError([&] { form_.Text1.SetFocus(); });
}

void Logbook::headercolor()
{
    const std::optional<forms::Colour> colour = state_.tools.currentColour();
    if (!colour)
        return;
    state_.logbook.gHeaderBackColour = static_cast<std::int32_t>(*colour);
    paintHeaderBackColour();
    picture_.commitCanvasImage();
}

} // namespace pictavo
