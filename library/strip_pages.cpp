// The thumbnail strip Image2 to Image5 and its two page bars: HScroll2 pages the saved
// thumbnails, HScroll3 the received pictures of the auto-save folder (rx_strip.cpp).

#include <string>

#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "library/library.h"
#include "platform/forms/screen.h"
#include "windows/form_main.h"

namespace pictavo {
namespace {

constexpr forms::Colour kSavedViewColour = 0x80FF80;

} // namespace

void Library::wireStrip()
{
    form_.HScroll2.Change = [this] { HScroll2_Change(); };
    form_.HScroll2.GotFocus = [this] { skipOnError([&] { HScroll2_GotFocus(); }); };
    form_.HScroll3.Change = [this] { skipOnError([&] { HScroll3_Change(); }); };
    form_.HScroll3.GotFocus = [this] { skipOnError([&] { HScroll3_GotFocus(); }); };
    form_.Text5.Click = [this] { skipOnError([&] { Text5_Click(); }); };
    form_.Text5.DblClick = [this] { skipOnError([&] { Text5_DblClick(); }); };
    form_.Text7.Click = [this] { Text7_Click(); };
    form_.Text7.DblClick = [this] { skipOnError([&] { Text7_DblClick(); }); };
    form_.Image20.DragDrop = [this](forms::Control&, float, float) { skipOnError([&] { Image20_DragDrop(); }); };
    form_.Image20.DragOver = [this](forms::Control&, float, float, int state) {
        skipOnError([&] { Image20_DragOver(state); });
    };
}

// Saved page p shows entries 4p - 3, 4p - 2, 4p - 1 and 4p in Image2, Image3, Image5, Image4.
void Library::HScroll2_Change()
{
    skipOnError([&] { form_.Text5.setBackColor(kSavedViewColour); });
    skipOnError([&] { form_.Text7.setBackColor(ColourIdle); });
    skipOnError([&] { form_.Image20.setVisible(false); });
    const int page = form_.HScroll2.Value();
    skipOnError([&] { form_.Text5.setText(std::to_string(page)); });
    if (page < 1 || page > 5)
        return;
    forms::ImageBox* const order[] = {&form_.Image2, &form_.Image3, &form_.Image5, &form_.Image4};
    const auto& table = state_.library.gSavedThumbs;
    for (int i = 0; i < 4; ++i)
        skipOnError([&] { order[i]->setPicture(table[static_cast<std::size_t>(4 * page - 3 + i)]); });
}

void Library::HScroll2_GotFocus()
{
    const bool rxShown = form_.rxStripShown();
    HScroll2_Change();
    // Leaving the received pictures starts them again at the newest page next time. "R" first, so
    // that the page bar's change does not open them again.
    if (rxShown) {
        form_.Text7.setText("R");
        skipOnError([&] { form_.HScroll3.setValue(1); });
        form_.Text7.setBackColor(ColourIdle);
    }
    focusText1();
}

void Library::HScroll3_Change()
{
    if (form_.Text7.Text() == "R" || form_.processingPanelOpen())
        return;
    skipOnError([&] { form_.Image20.setVisible(true); });
    skipOnError([&] { form_.Text7.setText(std::to_string(form_.HScroll3.Value())); });
    forms::DoEvents();
    skipOnError([&] { form_.Text7.setBackColor(ColourIdle); });
    Text7_Click();
}

void Library::HScroll3_GotFocus()
{
    HScroll3_Change();
    focusText1();
}

void Library::StoreThumbnailPage()
{
    const int page = form_.HScroll2.Value();
    if (page >= 1 && page <= 5) {
        const forms::ImageBox* const order[] = {&form_.Image2, &form_.Image3, &form_.Image5, &form_.Image4};
        for (int i = 0; i < 4; ++i)
            state_.library.gSavedThumbs[static_cast<std::size_t>(4 * page - 3 + i)] = order[i]->Picture();
    }
    HScroll2_Change();
}

void Library::Text5_Click()
{
    skipOnError([&] { form_.Image20.setVisible(false); });
    skipOnError([&] { form_.Text5.setBackColor(kSavedViewColour); });
    if (form_.rxStripShown()) {
        skipOnError([&] { form_.Text7.setBackColor(ColourIdle); });
        HScroll2_Change();
        focusText1();
    }
}

void Library::Text5_DblClick() { form_.HScroll2.setValue(1); }

} // namespace pictavo
