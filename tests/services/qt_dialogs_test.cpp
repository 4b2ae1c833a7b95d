// The real dialogs, driven headless: a timer inside the dialog's own loop plays the operator.

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/forms/dialogs.h"
#include "platform/forms/qt_dialogs.h"
#include "support/temp_folder.h"

using test_support::TempFolder;

namespace {

// Runs act on the modal dialog once it is up, then returns to the dialog's loop.
// Each look is a timer of its own, so that nothing holds itself and all is freed once act has run.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> act, int afterMs = 0)
{
    // The timer fires inside the event loop that the blocking dialog call runs, so the tests call
    // this before they open the dialog. The timer holds its own copy of act, while whatever act
    // captures by reference must live until the dialog closes.
    QTimer::singleShot(afterMs, [act] {
        // The cast gives null both when no modal widget is up yet and when it is of another type;
        // either way a new look follows 5 ms later.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            act(*dialog);
        else
            whenShown(act, 5);
    });
}

class QtDialogsTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so no test sees a service that
    // another one used.
    std::unique_ptr<forms::DialogService> qt = forms::MakeQtDialogService();
};

TEST_F(QtDialogsTest, MessageBoxOffersTheButtonsAndAnswersTheOneClicked)
{
    struct Case {
        int buttons;
        QMessageBox::StandardButton press;
        int answer;
        QMessageBox::StandardButton expectedDefault;
        QMessageBox::Icon icon;
    };
    // The flags add up a button set, an icon and a default button. Without a default flag the
    // first button is expected, so vbYesNo gives Yes; vbYesNoCancel with vbDefaultButton3 gives
    // the third, Cancel. The last two cases press a button other than the default, so the answer
    // must come from the click.
    const Case cases[] = {
        {forms::vbOKOnly, QMessageBox::Ok, forms::vbOK, QMessageBox::Ok, QMessageBox::NoIcon},
        {forms::vbOKCancel + forms::vbDefaultButton2, QMessageBox::Cancel, forms::vbCancel, QMessageBox::Cancel,
         QMessageBox::NoIcon},
        {forms::vbYesNo + forms::vbQuestion, QMessageBox::No, forms::vbNo, QMessageBox::Yes, QMessageBox::Question},
        {forms::vbYesNoCancel + forms::vbExclamation + forms::vbDefaultButton3, QMessageBox::Yes, forms::vbYes,
         QMessageBox::Cancel, QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        // These start afresh for each case, so that a value left from the case before cannot
        // satisfy a check.
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QString shownText, shownTitle;
        int buttonCount = 0;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            shownDefault = box.standardButton(box.defaultButton());
            shownIcon = box.icon();
            shownText = box.text();
            shownTitle = box.windowTitle();
            buttonCount = static_cast<int>(box.buttons().size());
            // The click closes the box, so everything the checks need is read before it.
            box.button(c.press)->click();
        });
        // The call blocks until the box is closed. The text mixes CR LF with a lone CR, and the
        // box must show both as a single line feed.
        EXPECT_EQ(qt->messageBox({"first\r\nsecond\rthird", c.buttons, "Title"}), c.answer) << c.buttons;
        EXPECT_EQ(shownDefault, c.expectedDefault) << c.buttons;
        EXPECT_EQ(shownIcon, c.icon) << c.buttons;
        EXPECT_EQ(buttonCount, forms::MessageBoxButtonCount(c.buttons)) << c.buttons;
        EXPECT_EQ(shownText, QStringLiteral("first\nsecond\nthird"));
        EXPECT_EQ(shownTitle, QStringLiteral("Title"));
    }
}

TEST_F(QtDialogsTest, InputBoxGivesTheTextOrNothingOnCancel)
{
    whenShown<QInputDialog>([](QInputDialog& d) {
        // The default text must already be in the edit when the dialog comes up.
        EXPECT_EQ(d.textValue(), QStringLiteral("0Default"));
        d.setTextValue(QStringLiteral("holiday"));
        d.accept();
    });
    EXPECT_EQ(qt->inputBox({"Enter File Name", "Save", "0Default", {}, {}}), "holiday");

    whenShown<QInputDialog>([](QInputDialog& d) { d.reject(); });
    // Cancel must give no value at all, neither an empty string nor the default "x".
    EXPECT_FALSE(qt->inputBox({"Type FTP Directory", "Set FTP Directory", "x", 6000.0f, 3000.0f}).has_value());
}

TEST_F(QtDialogsTest, SaveDialogStartsOnTheGivenFilterAndReportsTheChosenOne)
{
    TempFolder folder;
    QStringList shownFilters;
    QString shownFilter;
    whenShown<QFileDialog>([&](QFileDialog& d) {
        shownFilters = d.nameFilters();
        shownFilter = d.selectedNameFilter();
        // Choosing another filter than the one the dialog started on shows that the answer reports
        // the operator's choice and does not echo the request.
        d.selectNameFilter(shownFilters.at(1));
        d.selectFile(QString::fromStdString(folder.file("out.tga")));
        // QFileDialog makes its own accept protected; through the base class the call compiles,
        // and being virtual it still runs the file dialog's version.
        static_cast<QDialog&>(d).accept(); // as the Save button does
    });
    forms::FileDialogRequest request;
    request.save = true;
    request.dialogTitle = "Save Image";
    // Descriptions and patterns alternate between the bars, so these six parts make three filters.
    request.filter = "TIFF|*.tif|Targa|*.tga|JPEG|*.jpg";
    // The request and the answer count filters from 1, the dialog's list from 0: 3 is JPEG at
    // index 2, and the Targa filter picked at index 1 comes back as 2.
    request.filterIndex = 3;
    request.initDir = folder.path();
    const auto answer = qt->fileDialog(request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->fileName, folder.file("out.tga"));
    EXPECT_EQ(answer->filterIndex, 2);
    ASSERT_EQ(shownFilters.size(), 3);
    // The dialog may report the filter with or without its patterns, so either form passes.
    EXPECT_TRUE(shownFilter == QStringLiteral("JPEG") || shownFilter == shownFilters.at(2))
        << shownFilter.toStdString();
    EXPECT_TRUE(shownFilters.at(1).startsWith(QStringLiteral("Targa (")));
    EXPECT_TRUE(shownFilters.at(1).contains(QStringLiteral("*.[tT][gG][aA]"))); // any letter case

    whenShown<QFileDialog>([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(qt->fileDialog(request).has_value());
}

TEST_F(QtDialogsTest, ColourDialogStartsFromTheColourOnlyWhenAsked)
{
    QColor shown;
    whenShown<QColorDialog>([&](QColorDialog& d) {
        shown = d.currentColor();
        d.setCurrentColor(QColor(1, 2, 3));
        d.accept();
    });
    // A forms colour keeps red in its lowest byte: QColor(1, 2, 3) becomes 0x030201, and 0x0000EE
    // must show as pure red 0xEE.
    EXPECT_EQ(qt->colourDialog({forms::Colour(0x0000EE), forms::cdlCCRGBInit}), forms::Colour(0x030201));
    EXPECT_EQ(shown, QColor(0xEE, 0, 0));

    whenShown<QColorDialog>([&](QColorDialog& d) {
        shown = d.currentColor();
        d.reject();
    });
    // The same colour without cdlCCRGBInit must be ignored, so the dialog starts on black. As
    // shown still holds the red from the first run, the check also fails if the second dialog was
    // never looked at.
    EXPECT_FALSE(qt->colourDialog({forms::Colour(0x0000EE), 0}).has_value());
    EXPECT_EQ(shown, QColor(Qt::black));
}

TEST_F(QtDialogsTest, FontDialogStartsFromTheFontAndGivesItBack)
{
    QFont shown;
    whenShown<QFontDialog>([&](QFontDialog& d) {
        shown = d.currentFont();
        d.accept();
    });
    // The four flags are bold, italic, underline and strikethrough. Only italic is off, so
    // swapping it with a neighbour would fail the checks below.
    const auto answer =
        qt->fontDialog({{"DejaVu Sans", 26, true, false, true, true}, forms::cdlCFBoth | forms::cdlCFEffects});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(shown.pointSizeF(), 26.0);
    EXPECT_EQ(answer->size, 26.0f);
    EXPECT_TRUE(answer->bold);
    EXPECT_FALSE(answer->italic);
    EXPECT_TRUE(answer->underline);
    EXPECT_TRUE(answer->strikethru);

    whenShown<QFontDialog>([](QFontDialog& d) { d.reject(); });
    EXPECT_FALSE(qt->fontDialog({{"DejaVu Sans", 12}, 0}).has_value());
}

// Whether the shown dialog offers a size: a visible edit taking only numbers, or a visible list of numbers.
bool offersASize(QFontDialog& d)
{
    // A control that exists but is hidden offers the operator nothing, hence the visibility test
    // here and for the lists.
    for (QLineEdit* edit : d.findChildren<QLineEdit*>())
        if (edit->validator() != nullptr && edit->isVisible())
            return true;
    for (QListView* list : d.findChildren<QListView*>()) {
        bool number = false;
        // Only the first row is tried: a list starting with "6" counts as sizes, one starting with
        // a font name does not. For a hidden or empty list number stays false.
        if (list->isVisible() && list->model() && list->model()->rowCount() > 0)
            list->model()->index(0, 0).data().toString().toInt(&number);
        if (number)
            return true;
    }
    return false;
}

TEST_F(QtDialogsTest, ReadableControlsFontDialogOffersNoSizeWhenTheCallerKeepsItsOwn)
{
    for (const bool noSize : {false, true}) {
        SCOPED_TRACE(noSize ? "no size asked for" : "a size offered");
        // Starts as the opposite of what is expected, so the check fails if the dialog was never
        // inspected.
        bool offered = !noSize;
        whenShown<QFontDialog>([&](QFontDialog& d) {
            offered = offersASize(d);
            d.accept();
        });
        const int flags = forms::cdlCFBoth | forms::cdlCFEffects | (noSize ? forms::cdlCFNoSizeSel : 0);
        const auto answer = qt->fontDialog({{"DejaVu Sans", 26}, flags});
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(offered, !noSize);
        EXPECT_EQ(answer->name, "DejaVu Sans");
        // The size must come back as 26 in both rounds, also when the dialog had no control for
        // it.
        EXPECT_EQ(answer->size, 26.0f);
    }
}

// The desktop's opener replaced by a script on PATH that ends with the given code.
class HelpOpenerTest : public QtDialogsTest {
protected:
    void SetUp() override
    {
        // The variable may be unset, and a std::string must not be built from a null pointer.
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The test's folder goes first, so that its script is found before an opener installed on
        // the machine.
        setenv("PATH", (folder_.path() + ":" + oldPath_).c_str(), 1);
        folder_.write("sstv.html", "<html></html>");
    }
    // The environment belongs to the whole process, so later tests would otherwise search a folder
    // that is gone.
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

    void openerEndsWith(int code)
    {
        folder_.write("xdg-open", "#!/bin/sh\nexit " + std::to_string(code) + "\n");
        // A newly written file has no execute permission, and without it the script could not be
        // run as a program.
        std::filesystem::permissions(folder_.file("xdg-open"), std::filesystem::perms::owner_all);
    }

    // Asks for help and lets events run until a warning shows or a second has passed; returns its
    // text. The watch for the box ends with the call, so that it cannot take a later case's box.
    QString warningFor(const std::string& helpFile)
    {
        // Shared between this call and the timers, since a timer already queued can still fire
        // after the call has returned.
        struct Watch {
            bool active = true;
            bool shown = false;
            QString text;
        };
        auto watch = std::make_shared<Watch>();
        // The function keeps only a weak pointer to itself; a strong one would be a cycle that is
        // never freed. Once this call returns, the lock fails and the polling stops.
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [watch, weak = std::weak_ptr<std::function<void()>>(poll)] {
            if (!watch->active)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                watch->text = box->text();
                watch->shown = true;
                box->accept();
                return;
            }
            if (auto next = weak.lock())
                QTimer::singleShot(5, *next);
        };
        // Queued before help is called, so that a box which blocks inside help can still be closed
        // from its own event loop.
        QTimer::singleShot(0, *poll);
        qt->help({helpFile, 3});
        QElapsedTimer clock;
        clock.start();
        // When no warning is due, this waits out the full second; silence can only be shown by
        // waiting.
        while (!watch->shown && clock.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        watch->active = false;
        return watch->text;
    }

    TempFolder folder_;
    std::string oldPath_;
};

// The operator is told what is missing: the page itself, the desktop's opener, or a viewer for it.
TEST_F(HelpOpenerTest, OperatorIsToldWhatCannotShowTheHelpPage)
{
    const std::string page = folder_.file("sstv.html");
    const QString shown = QString::fromStdString(page);

    // Exit code 0 means the page was handed over, so no box may show and the text stays empty.
    openerEndsWith(0);
    EXPECT_EQ(warningFor(page), QString());

    openerEndsWith(3); // the opener found no viewer
    EXPECT_EQ(warningFor(page), QStringLiteral("Cannot show the help page %1: no web browser or other viewer of HTML "
                                               "pages is set up for xdg-open, the desktop's opener.")
                                    .arg(shown));
    // Code 3 has a message of its own; 4 stands for the other failures, whose message names the
    // code.
    openerEndsWith(4);
    EXPECT_EQ(warningFor(page),
              QStringLiteral("Cannot show the help page %1: xdg-open, the desktop's opener, failed (exit code 4).")
                  .arg(shown));

    std::filesystem::remove(folder_.file("xdg-open"));
    // Removing the script is not enough, as the old PATH could still lead to an installed opener.
    // TearDown puts PATH back.
    setenv("PATH", folder_.path().c_str(), 1); // no opener anywhere
    EXPECT_EQ(
        warningFor(page),
        QStringLiteral("Cannot show the help page %1: xdg-open, the desktop's opener, is not installed.").arg(shown));

    // The opener is still missing here too, so this also shows that a missing page is reported
    // first.
    EXPECT_EQ(
        warningFor(folder_.file("missing.html")),
        QStringLiteral("The help file %1 is not there.").arg(QString::fromStdString(folder_.file("missing.html"))));
}

} // namespace
