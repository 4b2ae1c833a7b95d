/*
 * A CommonDialog is driven against scripted answers instead of real boxes. A test sets properties,
 * queues an answer, shows the box, and then compares two things: the record of what the box was
 * asked and the properties the dialog holds afterwards. The same dialog object is shown several
 * times, because its settings outlive a box and the next one starts from them.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/forms/common_dialog.h"
#include "platform/forms/dialogs.h" // with types.h: the two sets of constants must live together
#include "platform/forms/scripted_dialogs.h"

namespace {

using Kind = forms::ScriptedDialogs::Kind;

// The order of the members matters: installed is built from dialogs, so dialogs must be declared
// first. On the way out installed goes first and takes the service away.
class CommonDialogTest : public ::testing::Test {
protected:
    std::shared_ptr<forms::ScriptedDialogs> dialogs = std::make_shared<forms::ScriptedDialogs>();
    forms::ScopedDialogService installed{dialogs};
    forms::CommonDialog cd;
};

TEST_F(CommonDialogTest, SaveSettingsCarryOverToTheNextOpen)
{
    cd.setDialogTitle("Save Image");
    cd.setFilter("TIFF|*.tif|BMP|*.bmp|JPEG|*.jpg");
    cd.setFilterIndex(3);
    cd.setFlags(forms::cdlOFNOverwritePrompt | forms::cdlOFNHideReadOnly);
    cd.setCancelError(true);
    cd.setInitDir("/pictures");
    // Queued before the box is shown, since ShowSave takes its answer at once. The 2 is the filter
    // chosen in the box, here BMP, and replaces the 3 set above.
    dialogs->answerFile("/pictures/holiday.bmp", 2);
    cd.ShowSave();
    EXPECT_EQ(cd.FileName(), "/pictures/holiday.bmp");
    EXPECT_EQ(cd.FileTitle(), "holiday.bmp");
    EXPECT_EQ(cd.FilterIndex(), 2); // the filter chosen in the box
    EXPECT_FALSE(cd.Cancelled());

    // The open dialog sets only its name, title, filter and index; flags and CancelError stay.
    cd.setFileName("");
    cd.setDialogTitle("Load Image");
    cd.setFilter("All Picture Files (*.*)|*.bmp;*.jpg");
    cd.setFilterIndex(1);
    dialogs->answerFile("/pictures/a.jpg");
    cd.ShowOpen();

    const auto& r = dialogs->records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].kind, Kind::SaveFile);
    EXPECT_EQ(r[0].title, "Save Image");
    // The record keeps what was asked for, so it still says 3 although the dialog's own index
    // became 2 after the answer.
    EXPECT_EQ(r[0].file.filterIndex, 3);
    // Both flags together: 2 for the overwrite prompt and 4 for hiding the read-only box.
    EXPECT_EQ(r[0].file.flags, 6);
    EXPECT_EQ(r[1].kind, Kind::OpenFile);
    EXPECT_EQ(r[1].title, "Load Image");
    EXPECT_EQ(r[1].file.fileName, "");
    EXPECT_EQ(r[1].file.flags, 6);
    EXPECT_EQ(r[1].file.initDir, "/pictures");
    EXPECT_TRUE(cd.CancelError());
    EXPECT_EQ(cd.FileName(), "/pictures/a.jpg");
    EXPECT_EQ(cd.FilterIndex(), 1);
}

TEST_F(CommonDialogTest, CancelRaisesOnlyWhileCancelErrorIsSet)
{
    cd.setFileName("");
    dialogs->cancelFile();
    cd.ShowOpen(); // no error: the name stays as it was
    EXPECT_TRUE(cd.Cancelled());
    EXPECT_EQ(cd.FileName(), "");

    cd.setCancelError(true);
    cd.setFileName("kept.bmp");
    dialogs->cancelFile();
    // With CancelError set, the cancel arrives as an error. Cancelled must be set before the
    // throw, and the name must survive it, as the checks after the catch show.
    try {
        cd.ShowSave();
        ADD_FAILURE() << "Cancel did not raise";
    } catch (const forms::Error& e) {
        EXPECT_EQ(e.Number(), forms::cdlCancel);
    }
    EXPECT_TRUE(cd.Cancelled());
    EXPECT_EQ(cd.FileName(), "kept.bmp");

    // CancelError is still set here, yet an answered box raises nothing and clears the Cancelled
    // left by the box before.
    dialogs->answerColour(0x00FF00);
    cd.ShowColor();
    EXPECT_FALSE(cd.Cancelled());
    EXPECT_EQ(cd.Color(), 0x00FF00u);
}

TEST_F(CommonDialogTest, ColourAndFontKeepTheirValuesOnCancel)
{
    cd.setFlags(259);
    cd.setColor(238);
    dialogs->cancelColour();
    cd.ShowColor();
    EXPECT_EQ(cd.Color(), 238u);
    // The current colour goes into the box as its starting value, which is why cancelling can
    // simply leave it.
    EXPECT_EQ(dialogs->records().back().colour.colour, 238u);
    EXPECT_EQ(dialogs->records().back().colour.flags, 259);

    cd.setFontName("Arial");
    cd.setFontSize(26);
    cd.setFontBold(true);
    cd.setFontStrikethru(true);
    dialogs->cancelFont();
    cd.ShowFont();
    EXPECT_TRUE(cd.Cancelled());
    EXPECT_EQ(cd.FontName(), "Arial");
    EXPECT_EQ(cd.FontSize(), 26.0f);
    EXPECT_TRUE(cd.FontBold());
    // Looked at before the next ShowFont, which adds another record and so makes a different one
    // the last.
    const auto& asked = dialogs->records().back().font;
    EXPECT_EQ(asked.font.name, "Arial");
    EXPECT_TRUE(asked.font.strikethru);

    // The four switches are bold, italic, underline and strikethru in that order. Each is the
    // opposite of, or new to, what was set above, so all must be taken over.
    dialogs->answerFont({"Courier New", 12, false, true, true, false});
    cd.ShowFont();
    EXPECT_EQ(cd.FontName(), "Courier New");
    EXPECT_EQ(cd.FontSize(), 12.0f);
    EXPECT_FALSE(cd.FontBold());
    EXPECT_TRUE(cd.FontItalic());
    EXPECT_TRUE(cd.FontUnderline());
    EXPECT_FALSE(cd.FontStrikethru());
}

TEST_F(CommonDialogTest, HelpIsRecordedWithItsFileAndCommand)
{
    cd.setHelpFile("sstv.hlp");
    cd.setHelpCommand(forms::cdlHelpContents);
    // Help needs no queued answer and does not count as an unexpected box.
    cd.ShowHelp();
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].kind, Kind::Help);
    EXPECT_EQ(dialogs->records()[0].help.helpFile, "sstv.hlp");
    EXPECT_EQ(dialogs->records()[0].help.helpCommand, 3);
    EXPECT_TRUE(dialogs->unexpectedBoxes().empty());
}

} // namespace
