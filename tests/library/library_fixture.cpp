/*
 * Puts picture files on disk, opens the library panel of a started station on them, and plays
 * drags over its controls. The station starts in the constructor with its timer stopped, and
 * openLibraryOn brings the panel to a known first page. The dialog record is emptied after both,
 * so what boxes returns afterwards comes from the test's own steps.
 */
#include "library_fixture.h"

#include <QApplication>
#include <QWidget>

#include "platform/picbuf/picbuf.h"

namespace library_test {

LibraryFixture::LibraryFixture() : station(startStation())
{
    dialogs_->clear();
    // The pump is not part of these tests: its tick takes the shared rectangles for the RX picture.
    station->main.Timer1.setEnabled(false);
}

LibraryFixture::~LibraryFixture() = default;

std::string LibraryFixture::writePicture(const std::string& folder, const std::string& name, int width, int height,
                                         gdi::COLORREF colour) const
{
    const std::string path = folder + "/" + name;
    const forms::Picture picture = forms::Picture::create(width, height, colour);
    if (pictavo::FileTypeOf(name) == "BMP") {
        forms::SavePicture(picture, path);
    } else {
        picbuf::PictureBuffer buffer;
        buffer.setPicture(picture.Handle());
        buffer.setFilename(path);
        buffer.Store();
    }
    return path;
}

std::string LibraryFixture::pictureFolder(const std::string& name, int count) const
{
    const std::string folder = file(name);
    std::filesystem::create_directories(folder);
    // Two digits keep name order equal to number order up to p99. The colours stay within 0 to 255
    // only up to n = 12, which gives (250, 15, 84), so count should not exceed 13.
    for (int n = 0; n < count; ++n)
        writePicture(folder, "p" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".bmp", 32, 24, colourOf(n));
    return folder;
}

void LibraryFixture::openLibraryOn(const std::string& folder)
{
    pictavo::FormMain& m = main();
    // Clicked only while the button reads "Load Pic", so calling this again with another caption
    // showing does not press it a second time.
    if (m.Command20.Caption() == "Load Pic")
        forms::sim::click(m.Command20);
    m.Dir1.setPath(folder);
    // An empty folder has no entry 0 to highlight. The highlight comes before Label13_Click, which
    // builds the page.
    if (m.File1.ListCount() > 0)
        m.File1.setListIndex(0);
    library().Label13_Click();
    dialogs_->clear();
}

gdi::COLORREF LibraryFixture::middleOf(const forms::Picture& picture)
{
    return pixelOf(picture, picture.pixelWidth() / 2, picture.pixelHeight() / 2);
}

void LibraryFixture::dragInto(forms::Control& source, int kind, forms::Control& target)
{
    // Set before the drag begins, so code that runs during the drag already finds its kind.
    state().canvas.gDragKind = kind;
    source.Drag(forms::vbBeginDrag);
    forms::sim::dragOver(target, 1, 1);
}

void LibraryFixture::dragOnto(forms::Control& source, int kind, forms::Control& target)
{
    dragInto(source, kind, target);
    endDrag(target);
}

bool LibraryFixture::onScreen(const forms::Form& form)
{
    // Windows are matched by title, so two forms with the same caption cannot be told apart here.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().toStdString() == form.Caption())
            return true;
    return false;
}

std::vector<forms::ScriptedDialogs::Record> LibraryFixture::boxes(Kind kind) const
{
    std::vector<forms::ScriptedDialogs::Record> found;
    for (const auto& r : dialogs_->records())
        if (r.kind == kind)
            found.push_back(r);
    return found;
}

} // namespace library_test
