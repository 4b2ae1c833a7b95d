// A sound card whose stream stops delivering while it still says it runs (a sound server behind
// ALSA restarting): the engine takes it as lost, falls back to the loopback device, ends what it
// was sending, and never waits on the card's close. The card is the engine's own buffered device
// with a thread of the test's in place of the sound system's callbacks; its close can be made to
// hang as PortAudio's does on a stream whose server has gone.

#include "halvexcore/audio/buffered_device.h"
#include "halvexcore/audio/sound_devices.h"
#include "halvexcore/audio/sound_system.h"
#include "halvexcore/halvexcore.h"
#include "halvexcore/instance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

using namespace halvex;

namespace {

using namespace std::chrono_literals;

constexpr const char* kCard = "ALSA: USB Audio CODEC: - (hw:1,0)";
constexpr const char* kKept = "ALSA: USB Audio CODEC: - (device 0)";

// What the test does to the cards and sees of them.
struct Stream {
    std::atomic<bool> flowing{true};
    std::atomic<int> open{0};
    std::mutex mutex;
    std::condition_variable changed;
    bool closeHangs = false;

    void hangCloses(bool hang)
    {
        {
            const std::lock_guard lock(mutex);
            closeHangs = hang;
        }
        changed.notify_all();
    }
    // Waits for every card to be closed; false after a generous time.
    bool allClosed()
    {
        for (int i = 0; i < 400 && open.load() > 0; ++i)
            std::this_thread::sleep_for(25ms);
        return open.load() == 0;
    }
};

class StreamCard : public audio::BufferedDevice {
public:
    explicit StreamCard(std::shared_ptr<Stream> stream) : stream_(std::move(stream))
    {
        ++stream_->open;
        input_ = std::make_unique<audio::InputBuffer>(11025.0, 48000.0);
        output_ = std::make_unique<audio::OutputBuffer>(11025.0, 48000.0);
        callbacks_ = std::thread([this] {
            std::vector<float> block(480, 0.0f);
            while (!stopping_.load()) {
                if (stream_->flowing.load()) {
                    input_->write(block);
                    output_->fill(block);
                }
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    ~StreamCard() override
    {
        stopping_.store(true);
        callbacks_.join();
        std::unique_lock lock(stream_->mutex);
        stream_->changed.wait(lock, [&] { return !stream_->closeHangs; });
        --stream_->open;
    }
    std::string failure() const override { return stalled("the sound card"); }
    std::string describe() const override { return kCard; }

private:
    std::shared_ptr<Stream> stream_;
    std::atomic<bool> stopping_{false};
    std::thread callbacks_;
};

class StreamCards : public audio::SoundSystem {
public:
    std::vector<audio::SoundDevice> devices() override
    {
        return {{1, "ALSA", "USB Audio CODEC: - (hw:1,0)", 2, 2, 48000.0, false, true, true}};
    }
    audio::Opened open(const std::string&, const std::string&, double) override
    {
        ++opens;
        return {std::make_unique<StreamCard>(stream), {}};
    }
    std::shared_ptr<Stream> stream = std::make_shared<Stream>();
    int opens = 0;
};

class StalledCard : public testing::Test {
protected:
    void SetUp() override
    {
        ::unsetenv("HALVEXCORE_AUDIO");
        ::setenv("HALVEXCORE_CLOCK", "virtual:200", 1);
        audio::useSoundSystem(&cards);
        Settings s;
        s.input = s.output = kKept;
        engine = std::make_unique<Engine>(s);
        engine->create();
        engine->start();
    }
    void TearDown() override
    {
        engine.reset();
        cards.stream->hangCloses(false);
        EXPECT_TRUE(cards.stream->allClosed());
        audio::useSoundSystem(nullptr);
    }

    // Jobs a little apart on the wall clock, as the stream's time runs there, until a report
    // comes; the report, "" when none came in a generous time.
    std::string jobsUntilAReport(std::int32_t* status = nullptr)
    {
        for (int job = 0; job < 600; ++job) {
            const std::int32_t word = engine->doJob();
            if (status)
                *status = word;
            if (word & HVX_STATUS_REPORT)
                return engine->nextReport();
            std::this_thread::sleep_for(25ms);
        }
        return {};
    }

    StreamCards cards;
    std::unique_ptr<Engine> engine;
};

} // namespace

// Receiving or sending when the stream stalls: lost after its few seconds of silence, said once
// in the engine's words for a lost card, the transmission ended and the card's hung close left
// behind; once sound flows again the card is back.
TEST_F(StalledCard, DeviceVanishCloseAndTxDeviceLostAStalledStreamIsLostAndItsCloseNotWaitedFor)
{
    const std::string lost = std::string(kCard) + ": the sound card stopped (no sound for 3 seconds): the loopback "
                                                  "device is used";
    struct Case {
        const char* name;
        bool sending;
        std::string said;
    };
    const Case cases[] = {
        {"receiving", false, lost},
        {"sending", true, "The transmission stopped: " + lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(engine->audioDescription(), kCard);
        if (c.sending) {
            ASSERT_TRUE(engine->sendTone(1750));
            ASSERT_TRUE(engine->doJob() & HVX_STATUS_SENDING);
        }
        cards.stream->hangCloses(true);
        cards.stream->flowing = false;
        std::int32_t status = 0;
        EXPECT_EQ(jobsUntilAReport(&status), c.said);
        EXPECT_GE(cards.stream->open.load(), 1) << "the job went on while the card's close hangs";
        EXPECT_FALSE(status & HVX_STATUS_SENDING);
        EXPECT_FALSE(engine->keyed());
        EXPECT_EQ(engine->audioDescription(), "loopback");
        EXPECT_EQ(engine->soundProblem(), lost);

        // While its close hangs, its sound system is held up: nothing is listed or opened.
        const int opens = cards.opens;
        for (int job = 0; job < 40; ++job) {
            EXPECT_FALSE(engine->doJob() & HVX_STATUS_REPORT);
            std::this_thread::sleep_for(25ms);
        }
        EXPECT_EQ(cards.opens, opens);
        // The card is still listed while its server restarts: opened again, it is not back until
        // sound comes from it.
        cards.stream->hangCloses(false);
        ASSERT_TRUE(cards.stream->allClosed());
        for (int job = 0; job < 40; ++job) {
            EXPECT_FALSE(engine->doJob() & HVX_STATUS_REPORT) << "nothing said while it is still silent";
            std::this_thread::sleep_for(25ms);
        }
        EXPECT_GT(cards.opens, opens);
        cards.stream->flowing = true;
        EXPECT_EQ(jobsUntilAReport(), std::string("The sound device is back: ") + kCard);
        EXPECT_EQ(engine->soundProblem(), "");
    }
}

// Deleting the engine on a card whose close hangs: the engine goes at once, the close goes on
// behind it.
TEST_F(StalledCard, DeviceVanishCloseTheEngineIsDeletedWithoutWaitingForTheCard)
{
    ASSERT_EQ(engine->audioDescription(), kCard);
    cards.stream->hangCloses(true);
    cards.stream->flowing = false;
    engine.reset();
    EXPECT_EQ(cards.stream->open.load(), 1) << "deleted while the card's close still hangs";
}
