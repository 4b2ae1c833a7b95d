// The engine's settings dialog, driven through its controls without showing it.

#include "rigctld_server.h"

#include "halvexcore/instance.h"
#include "halvexcore/keying/serial_ports.h"
#include "halvexcore/settings/settings_dialog.h"
#include "halvexcore/version.h"
#include "platform/forms/simulation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace halvex;

namespace {

// Changes the settings dialog's controls, clicks its buttons and compares what the dialog shows
// with the engine's settings and the settings file. The fixture starts an engine on loopback audio
// and a virtual clock, then loads and fills a dialog on it. OK must carry values from the controls
// to both engine and file, while Cancel or a bad value must leave both alone. Several tests take a
// missing file as proof that nothing was saved, so the file has to be gone before each test.
class Dialog : public testing::Test {
protected:
    void SetUp() override
    {
        // Both variables are set before the engine is made, and the final 1 overrides values
        // already in the environment. They stay set for the rest of the process, as TearDown does
        // not clear them.
        setenv("HALVEXCORE_AUDIO", "loopback", 1);
        setenv("HALVEXCORE_CLOCK", "virtual:100", 1);
        Settings s;
        // A tone of 700 differs from the default of 800, so a dialog showing defaults instead of
        // the engine's settings would be noticed.
        s.cwToneHz = 700;
        s.rxCorrectionHz = -1.5;
        engine = std::make_unique<Engine>(s, file);
        engine->setOptionTitle("Set clock sample rate not above 11025+- for slower computers.");
        engine->create();
        engine->start();
        dialog = std::make_unique<SettingsDialog>(*engine);
        forms::Load(*dialog);
        // Filling comes after loading, and puts the engine's present settings into the controls.
        dialog->fill();
    }
    void TearDown() override
    {
        forms::Unload(*dialog);
        // Removing a file that was never written is no error, so this serves the tests that save
        // nothing as well.
        std::filesystem::remove(file);
    }

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("halvexcore-dialog-" + std::to_string(::getpid()) + ".ini");
    // Declared before the dialog, so that it is destroyed after the dialog made on it.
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
    // The fixture leaves the speed alone, so this is the default.
    EXPECT_EQ(dialog->txtCwWpm.Text(), "12");
    EXPECT_EQ(dialog->lblStatus.Caption(), "In use: loopback");
}

// Brevio sets no title line: the line still says whose settings these are.
TEST(DialogTitle, ReadableControlsTitleLineNamesTheEngineWhenNoTitleIsSet)
{
    // This test does without the fixture, which would set a title line, and so has to prepare the
    // environment, engine and file itself.
    setenv("HALVEXCORE_AUDIO", "loopback", 1);
    setenv("HALVEXCORE_CLOCK", "virtual:100", 1);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("halvexcore-title-" + std::to_string(::getpid()) + ".ini");
    Engine engine(Settings{}, file);
    engine.create();
    SettingsDialog dialog(engine);
    forms::Load(dialog);
    dialog.fill();
    EXPECT_EQ(dialog.lblTitle.Caption(), std::string("Halvex Engine VER: ") + halvex::kVersion);
    forms::Unload(dialog);
    std::filesystem::remove(file);
}

TEST_F(Dialog, OkAppliesAndSavesTheSettings)
{
    dialog->txtCwWpm.setText("20");
    dialog->txtTxCorrection.setText("0.75");
    // The item is chosen by its place in the list, counted from 0, so a rate added ahead of it
    // would shift this number.
    forms::sim::chooseItem(dialog->cboRate, 7); // 44100
    forms::sim::editText(dialog->cboOutput, "file:/tmp/sent.wav");
    forms::sim::click(dialog->cmdOK);
    EXPECT_TRUE(dialog->accepted());
    EXPECT_EQ(engine->settings().cwWpm, 20);
    EXPECT_DOUBLE_EQ(engine->settings().txCorrectionHz, 0.75);
    EXPECT_EQ(engine->settings().sampleRate, 44100);
    EXPECT_EQ(engine->settings().output, "file:/tmp/sent.wav");
    EXPECT_EQ(engine->settings().input, "");
    // Both values come back as whole hundredths: 44100 * 100 = 4410000 for the rate, and 0.75 *
    // 100 = 75 for the sending correction.
    EXPECT_EQ(engine->sampleFreq(0), 4410000);
    EXPECT_EQ(engine->sampleFreq(1), 75);
    // Read back from disk, which shows that OK saved the value and did not only change the running
    // engine.
    EXPECT_EQ(loadSettings(file).cwWpm, 20);
    EXPECT_TRUE(engine->started()) << "the audio was reopened at the new rate";
}

TEST_F(Dialog, BadValuesKeepTheDialogOpenAndChangeNothing)
{
    struct Case {
        forms::TextBox* box;
        const char* text;
    };
    // The cases mix text that is no number, numbers out of range and "nan". The last needs its own
    // cases because it compares false with every limit, so a test for too small or too large does
    // not catch it.
    const Case cases[] = {{&dialog->txtCwWpm, "fast"},      {&dialog->txtCwWpm, "99"},
                          {&dialog->txtCwTone, "5000"},     {&dialog->txtRxCorrection, "1e9"},
                          {&dialog->txtTxCorrection, "x1"}, {&dialog->txtTxCorrection, "nan"},
                          {&dialog->txtCwTone, "nan"},      {&dialog->txtLead, "2001"},
                          {&dialog->txtTail, "-1"},         {&dialog->txtTail, "soon"}};
    for (const Case& c : cases) {
        const std::string before = c.box->Text();
        c.box->setText(c.text);
        forms::sim::click(dialog->cmdOK);
        EXPECT_FALSE(dialog->accepted()) << c.text;
        EXPECT_NE(dialog->lblStatus.Caption(), "In use: loopback") << c.text;
        // The good text goes back in, so that the next refusal can only come from the next bad
        // value.
        c.box->setText(before);
    }
    // These are still the values the engine started with, after ten refused clicks on OK.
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

// The keying part: the ways of keying, the serial ports and Hamlib's rigs to choose from, and what
// OK keeps.
TEST_F(Dialog, KeyingIsChosenAndKept)
{
    EXPECT_EQ(dialog->cboKeying.Text(), "None (the radio's VOX)");
    EXPECT_FALSE(dialog->cboPort.Enabled()) << "the VOX needs no port";
    EXPECT_FALSE(dialog->cmdTest.Enabled());
    EXPECT_EQ(dialog->txtLead.Text(), "100");
    std::vector<std::string> keyings, ports, rigs;
    for (int i = 0; i < dialog->cboKeying.ListCount(); ++i)
        keyings.push_back(dialog->cboKeying.List(i));
    for (int i = 0; i < dialog->cboPort.ListCount(); ++i)
        ports.push_back(dialog->cboPort.List(i));
    for (int i = 0; i < dialog->cboRig.ListCount(); ++i)
        rigs.push_back(dialog->cboRig.List(i));
    EXPECT_EQ(keyings, (std::vector<std::string>{"None (the radio's VOX)", "Serial port RTS", "Serial port DTR",
                                                 "Serial port RTS and DTR", "CAT (Hamlib)", "CAT through rigctld"}));
    // The ports depend on the machine, so the list is compared with what the engine's own search
    // finds.
    EXPECT_EQ(ports, keying::serialPorts());
    // The number of rigs varies with the Hamlib version, so only a lower bound and two entries are
    // checked.
    EXPECT_GT(rigs.size(), 100u);
    EXPECT_NE(std::find(rigs.begin(), rigs.end(), "Hamlib Dummy (1)"), rigs.end());
    EXPECT_NE(std::find(rigs.begin(), rigs.end(), "Yaesu FT-991 (1035)"), rigs.end());
    EXPECT_EQ(dialog->cboRig.Text(), "Hamlib Dummy (1)");

    // Places in the list compared above: 5 is "CAT through rigctld" and, further down, 4 is "CAT
    // (Hamlib)".
    forms::sim::chooseItem(dialog->cboKeying, 5);
    EXPECT_EQ(dialog->cboPort.Text(), "localhost:4532") << "rigctld's own port, until another is typed";
    EXPECT_TRUE(dialog->cboPort.Enabled());
    EXPECT_FALSE(dialog->cboRig.Enabled()) << "rigctld knows its rig";
    forms::sim::chooseItem(dialog->cboKeying, 4);
    EXPECT_TRUE(dialog->cboRig.Enabled());
    forms::sim::editText(dialog->cboPort, "/dev/serial/by-id/usb-FTDI-if00");
    // The rig's place is looked up by its text, since it shifts as Hamlib gains rigs.
    forms::sim::chooseItem(dialog->cboRig,
                           static_cast<int>(std::find(rigs.begin(), rigs.end(), "Yaesu FT-991 (1035)") - rigs.begin()));
    forms::sim::chooseItem(dialog->cboRigSpeed, 5); // 38400
    dialog->txtLead.setText("250");
    dialog->txtTail.setText("40");
    forms::sim::click(dialog->cmdOK);
    ASSERT_TRUE(dialog->accepted());
    // In order: method, port, rig model, serial speed, lead and tail. The model 1035 is the number
    // in brackets in the rig's entry, not its place in the list.
    const keying::KeyingSettings expected{keying::Method::Cat, "/dev/serial/by-id/usb-FTDI-if00", 1035, 38400, 250, 40};
    EXPECT_EQ(engine->settings().keying, expected);
    EXPECT_EQ(loadSettings(file).keying, expected);
}

// Test keys the transmitter for a second, through the settings as they stand in the dialog.
TEST_F(Dialog, TestKeysForASecond)
{
    test_support::RigctldServer rigctld;
    ASSERT_TRUE(rigctld.running()) << rigctld.whyNot();
    forms::sim::chooseItem(dialog->cboKeying, 5);
    forms::sim::editText(dialog->cboPort, rigctld.address());
    // Shared by two threads: the test ends the watch through the first, and the watcher reports
    // through the second.
    std::atomic<bool> testing{true}, seenKeyed{false};
    // The click below does not return until the test keying is over, so a second thread has to
    // look while it lasts. Once keying is seen the flag stays true and the server is asked no
    // more. A reply without a value does not count as keyed.
    std::thread watch([&] {
        while (testing)
            seenKeyed = seenKeyed || rigctld.ptt() == std::optional<bool>(true);
    });
    const auto from = std::chrono::steady_clock::now();
    forms::sim::click(dialog->cmdTest);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    // Has to come before the join, or the watcher would loop forever.
    testing = false;
    watch.join();
    EXPECT_TRUE(seenKeyed);
    // An absent reply would not equal false, so the server must really report the transmitter as
    // released.
    EXPECT_EQ(rigctld.ptt(), false);
    EXPECT_GE(took, 1.0);
    EXPECT_EQ(dialog->lblStatus.Caption(), "The transmitter was keyed for a second: rigctld at " + rigctld.address());
    EXPECT_EQ(engine->settings().keying.method, keying::Method::None) << "a test is no choice";

    // Item 1 is "Serial port RTS". With a port that does not exist, the status line must give the
    // reason and the port's name.
    forms::sim::chooseItem(dialog->cboKeying, 1);
    forms::sim::editText(dialog->cboPort, "/dev/ttyUSB-halvex-missing");
    forms::sim::click(dialog->cmdTest);
    EXPECT_EQ(dialog->lblStatus.Caption(), "Cannot key the transmitter: /dev/ttyUSB-halvex-missing does not exist");
}
