// A sound card kept by its name, not its number: found again when it comes back as another card,
// opened again when it is back after it was lost, and the operator told both, once each. The
// machine's sound system is stood in for by a list of cards the test plugs in and pulls out.

#include "halvexcore/audio/sound_devices.h"
#include "halvexcore/audio/sound_system.h"
#include "halvexcore/dibs.h"
#include "halvexcore/instance.h"
#include "halvexcore/settings/settings_dialog.h"
#include "platform/forms/simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace halvex;
using audio::SoundDevice;

namespace {

SoundDevice card(int index, const std::string& name)
{
    return {index, "ALSA", name, 2, 2, 48000.0, false, index == 0, index == 0};
}

TEST(SoundDeviceNames, TheCardsNumberIsNotKept)
{
    struct Case {
        const char* label;
        const char* kept;
    };
    const Case cases[] = {
        {"ALSA: USB Audio CODEC: - (hw:1,0)", "ALSA: USB Audio CODEC: - (device 0)"},
        {"ALSA: HDA Intel PCH: HDMI 0 (hw:0,3)", "ALSA: HDA Intel PCH: HDMI 0 (device 3)"},
        {"ALSA: default", "ALSA: default"},
        {"ALSA: Odd (hw:one,0)", "ALSA: Odd (hw:one,0)"},
        {"JACK Audio Connection Kit: system", "JACK Audio Connection Kit: system"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(audio::keptName(c.label), c.kept);
}

TEST(SoundDeviceNames, ACardIsFoundUnderAnotherNumber)
{
    const std::vector<SoundDevice> replugged = {card(0, "HDA Intel PCH: ALC892 Analog (hw:0,0)"),
                                                card(1, "USB Audio CODEC: - (hw:2,0)")};
    for (const char* kept : {"ALSA: USB Audio CODEC: - (device 0)", "ALSA: USB Audio CODEC: - (hw:1,0)"}) {
        const auto found = audio::findSoundDevice(replugged, kept, true);
        ASSERT_TRUE(found) << kept;
        EXPECT_EQ(found->name, "USB Audio CODEC: - (hw:2,0)");
    }
    EXPECT_FALSE(audio::findSoundDevice(replugged, "ALSA: USB Audio CODEC: - (device 1)", true))
        << "another device of the card is another device";
    // Two cards of one make: the number kept still tells them apart while both are there.
    const std::vector<SoundDevice> twins = {card(1, "USB Audio CODEC: - (hw:1,0)"),
                                            card(2, "USB Audio CODEC: - (hw:2,0)")};
    EXPECT_EQ(audio::findSoundDevice(twins, "ALSA: USB Audio CODEC: - (hw:2,0)", true)->index, 2);
}

// The machine's cards as the test has them: each opened card plays into the air the test reads.
class Cards : public audio::SoundSystem {
public:
    struct Plugged {
        std::vector<float> played;
        std::string failure;
    };

    std::vector<SoundDevice> devices() override
    {
        ++looks;
        return list;
    }
    audio::Opened open(const std::string& input, const std::string& output, double) override
    {
        const auto in = audio::findSoundDevice(list, input, true);
        const auto out = audio::findSoundDevice(list, output, false);
        if (!in || !out)
            return {nullptr,
                    "No sound device named " + (in ? output : input) + " for " + (in ? "playing" : "recording")};
        if (busy)
            return {nullptr, in->label() + ": Device unavailable"};
        air = std::make_shared<Plugged>();
        return {std::make_unique<Card>(in->label(), air), {}};
    }

    std::vector<SoundDevice> list;
    bool busy = false;
    int looks = 0;
    std::shared_ptr<Plugged> air; // of the card opened last

private:
    class Card : public audio::Device {
    public:
        Card(std::string label, std::shared_ptr<Plugged> air) : label_(std::move(label)), air_(std::move(air)) {}
        void play(std::span<const float> s) override { air_->played.insert(air_->played.end(), s.begin(), s.end()); }
        void capture(std::span<float> out) override { std::fill(out.begin(), out.end(), 0.0f); }
        std::string failure() const override { return air_->failure; }
        std::string describe() const override { return label_; }

    private:
        std::string label_;
        std::shared_ptr<Plugged> air_;
    };
};

class SoundCardReplug : public testing::Test {
protected:
    void SetUp() override
    {
        ::unsetenv("HALVEXCORE_AUDIO");
        ::setenv("HALVEXCORE_CLOCK", "virtual:200", 1);
        audio::useSoundSystem(&cards);
        cards.list = {card(0, "HDA Intel PCH: ALC892 Analog (hw:0,0)"), usb(1)};
    }
    void TearDown() override
    {
        engine.reset();
        audio::useSoundSystem(nullptr);
    }

    static SoundDevice usb(int number)
    {
        return card(number, "USB Audio CODEC: - (hw:" + std::to_string(number) + ",0)");
    }
    void startOn(const std::string& kept)
    {
        Settings s;
        s.input = s.output = kept;
        engine = std::make_unique<Engine>(s);
        engine->create();
        engine->start();
    }
    // Jobs for the given virtual time; the reports that came, in order.
    std::vector<std::string> run(double seconds)
    {
        std::vector<std::string> reports;
        for (int i = 0; i < static_cast<int>(seconds * 5); ++i)
            if (engine->doJob() & HVX_STATUS_REPORT)
                for (std::string r = engine->nextReport(); !r.empty(); r = engine->nextReport())
                    reports.push_back(r);
        return reports;
    }

    Cards cards;
    std::unique_ptr<Engine> engine;
};

} // namespace

TEST_F(SoundCardReplug, ALostCardIsToldOnceAndOpenedAgainWhenItIsBack)
{
    startOn("ALSA: USB Audio CODEC: - (device 0)");
    EXPECT_EQ(engine->audioDescription(), "ALSA: USB Audio CODEC: - (hw:1,0)");
    EXPECT_EQ(engine->soundProblem(), "");
    EXPECT_TRUE(run(1.0).empty());

    // Pulled out.
    cards.air->failure = "ALSA: USB Audio CODEC: - (hw:1,0): the sound card stopped";
    cards.list.pop_back();
    const std::string lost = "ALSA: USB Audio CODEC: - (hw:1,0): the sound card stopped: the loopback device is used";
    EXPECT_EQ(run(10.0), std::vector<std::string>{lost}) << "said once, however long it is away";
    EXPECT_EQ(engine->soundProblem(), lost);
    EXPECT_EQ(engine->audioDescription(), "loopback");
    EXPECT_GE(cards.looks, 3) << "looked for while it is away";

    // Plugged in again: another card number.
    cards.list.push_back(usb(2));
    EXPECT_EQ(run(3.2), std::vector<std::string>{"The sound device is back: ALSA: USB Audio CODEC: - (hw:2,0)"});
    EXPECT_EQ(engine->soundProblem(), "");
    EXPECT_EQ(engine->audioDescription(), "ALSA: USB Audio CODEC: - (hw:2,0)");
    ASSERT_TRUE(engine->sendTone(1750));
    run(0.4);
    EXPECT_FALSE(cards.air->played.empty()) << "what is sent reaches the card again";
    const int looks = cards.looks;
    EXPECT_TRUE(run(10.0).empty());
    EXPECT_EQ(cards.looks, looks) << "no more looking once it is in use";
}

// A card missing at the start, then plugged in; one that is there but held by another program
// until it is let go of.
TEST_F(SoundCardReplug, ACardMissingOrHeldAtTheStartIsOpenedWhenItCan)
{
    struct Case {
        const char* name;
        bool missing, busy;
        const char* problem;
    };
    const Case cases[] = {
        {"not plugged in", true, false,
         "No sound device named ALSA: USB Audio CODEC: - (device 0) for recording: the loopback device is used"},
        {"held by another program", false, true,
         "ALSA: USB Audio CODEC: - (hw:1,0): Device unavailable: the loopback device is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.missing)
            cards.list.pop_back();
        cards.busy = c.busy;
        startOn("ALSA: USB Audio CODEC: - (device 0)");
        EXPECT_EQ(engine->soundProblem(), c.problem) << "what the programs tell at their start";
        EXPECT_TRUE(run(7.0).empty()) << "not told again while nothing changes";
        cards.list = {card(0, "HDA Intel PCH: ALC892 Analog (hw:0,0)"), usb(1)};
        cards.busy = false;
        EXPECT_EQ(run(3.2), std::vector<std::string>{"The sound device is back: ALSA: USB Audio CODEC: - (hw:1,0)"});
        EXPECT_EQ(engine->soundProblem(), "");
    }
}

// The settings dialog lists the cards as they are now and keeps the one chosen by its name.
TEST_F(SoundCardReplug, TheDialogShowsTheKeptCardAsItIsNowAndKeepsItByName)
{
    cards.list.back() = usb(2);
    startOn("ALSA: USB Audio CODEC: - (hw:1,0)"); // kept by an earlier version, with its number
    SettingsDialog dialog(*engine);
    forms::Load(dialog);
    dialog.fill();
    EXPECT_EQ(dialog.cboInput.Text(), "ALSA: USB Audio CODEC: - (hw:2,0)");
    forms::sim::chooseItem(dialog.cboOutput, 3); // default, loopback, then the cards
    EXPECT_EQ(dialog.cboOutput.Text(), "ALSA: USB Audio CODEC: - (hw:2,0)");
    forms::sim::click(dialog.cmdOK);
    ASSERT_TRUE(dialog.accepted());
    EXPECT_EQ(engine->settings().input, "ALSA: USB Audio CODEC: - (device 0)");
    EXPECT_EQ(engine->settings().output, "ALSA: USB Audio CODEC: - (device 0)");
    forms::Unload(dialog);
}
