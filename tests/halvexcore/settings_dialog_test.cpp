// The engine's settings dialog, driven through its controls without showing it.

#include "halvexcore/instance.h"
#include "halvexcore/settings/settings_dialog.h"
#include "platform/forms/simulation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

using namespace halvex;

namespace {

class Dialog : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("HALVEXCORE_AUDIO", "loopback", 1);
        setenv("HALVEXCORE_CLOCK", "virtual:100", 1);
        Settings s;
        s.cwToneHz = 700;
        s.rxCorrectionHz = -1.5;
        engine = std::make_unique<Engine>(s, file);
        engine->setOptionTitle("Set clock sample rate not above 11025+- for slower computers.");
        engine->create();
        engine->start();
        dialog = std::make_unique<SettingsDialog>(*engine);
        forms::Load(*dialog);
        dialog->fill();
    }
    void TearDown() override
    {
        forms::Unload(*dialog);
        std::filesystem::remove(file);
    }

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("halvexcore-dialog-" + std::to_string(::getpid()) + ".ini");
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SettingsDialog> dialog;
};

} // namespace

TEST_F(Dialog, ShowsTheSettingsInForceAndTheTitleLine)
{
    EXPECT_EQ(dialog->lblTitle.Caption(), "Set clock sample rate not above 11025+- for slower computers.");
    EXPECT_EQ(dialog->cboInput.Text(), "default");
    EXPECT_EQ(dialog->cboRate.Text(), "11025");
    EXPECT_EQ(dialog->txtRxCorrection.Text(), "-1.5");
    EXPECT_EQ(dialog->txtTxCorrection.Text(), "0");
    EXPECT_EQ(dialog->txtCwTone.Text(), "700");
    EXPECT_EQ(dialog->txtCwWpm.Text(), "12");
    EXPECT_EQ(dialog->lblStatus.Caption(), "In use: loopback");
}

TEST_F(Dialog, OkAppliesAndSavesTheSettings)
{
    dialog->txtCwWpm.setText("20");
    dialog->txtTxCorrection.setText("0.75");
    forms::sim::chooseItem(dialog->cboRate, 7); // 44100
    forms::sim::editText(dialog->cboOutput, "file:/tmp/sent.wav");
    forms::sim::click(dialog->cmdOK);
    EXPECT_TRUE(dialog->accepted());
    EXPECT_EQ(engine->settings().cwWpm, 20);
    EXPECT_DOUBLE_EQ(engine->settings().txCorrectionHz, 0.75);
    EXPECT_EQ(engine->settings().sampleRate, 44100);
    EXPECT_EQ(engine->settings().output, "file:/tmp/sent.wav");
    EXPECT_EQ(engine->settings().input, "");
    EXPECT_EQ(engine->sampleFreq(0), 4410000);
    EXPECT_EQ(engine->sampleFreq(1), 75);
    EXPECT_EQ(loadSettings(file).cwWpm, 20);
    EXPECT_TRUE(engine->started()) << "the audio was reopened at the new rate";
}

TEST_F(Dialog, BadValuesKeepTheDialogOpenAndChangeNothing)
{
    struct Case {
        forms::TextBox* box;
        const char* text;
    };
    const Case cases[] = {{&dialog->txtCwWpm, "fast"},      {&dialog->txtCwWpm, "99"},
                          {&dialog->txtCwTone, "5000"},     {&dialog->txtRxCorrection, "1e9"},
                          {&dialog->txtTxCorrection, "x1"}, {&dialog->txtTxCorrection, "nan"},
                          {&dialog->txtCwTone, "nan"}};
    for (const Case& c : cases) {
        const std::string before = c.box->Text();
        c.box->setText(c.text);
        forms::sim::click(dialog->cmdOK);
        EXPECT_FALSE(dialog->accepted()) << c.text;
        EXPECT_NE(dialog->lblStatus.Caption(), "In use: loopback") << c.text;
        c.box->setText(before);
    }
    EXPECT_EQ(engine->settings().cwWpm, 12);
    EXPECT_DOUBLE_EQ(engine->settings().cwToneHz, 700);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Dialog, CancelChangesNothing)
{
    dialog->txtCwWpm.setText("30");
    forms::sim::click(dialog->cmdCancel);
    EXPECT_FALSE(dialog->accepted());
    EXPECT_EQ(engine->settings().cwWpm, 12);
    EXPECT_FALSE(std::filesystem::exists(file));
}
