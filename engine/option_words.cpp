// The engine's option words: the RX and TX control words and the LMS mode, built from the setup
// window's boxes, sent, and read back into them.

#include <vector>

#include "engine/engine_control.h"
#include "halvexcore/halvexcore.h"
#include "windows/form_setup.h"

namespace pictavo {
namespace {

// The box pointers are borrowed from the setup window, so a list must not outlive it; the lists
// are built anew for each use.
struct OptionBox {
    forms::CheckBox* box;
    std::int32_t value;
};

// In encoding order; zero boxes add nothing.
std::vector<OptionBox> rxBoxes(FormSetup& s)
{
    return {{&s.Check1, HVX_RX_FSKID},
            {&s.Check2, HVX_RX_AFC},
            {&s.Check3, HVX_RX_LMS},
            {&s.Check4, HVX_RX_AUTO_RESTART},
            {&s.Check5, HVX_RX_AUTO_STOP},
            {&s.Check6, HVX_RX_AUTO_RESYNC},
            {&s.Check7, HVX_RX_AUTO_SLANT},
            {&s.Check8, HVX_RX_AUTO_CLEAR},
            {&s.Check9, 0},
            {&s.Check10, HVX_RX_SYNC_LEVEL_1},
            {&s.Check11, HVX_RX_SYNC_LEVEL_2},
            {&s.Check12, 0},
            {&s.Check13, HVX_RX_BUFFER_RAM},
            {&s.Check14, HVX_RX_BUFFER_FILE},
            {&s.Check15, 0},
            {&s.Check16, HVX_RX_DEMOD_ZERO_CROSSING},
            {&s.Check17, HVX_RX_DEMOD_HILBERT},
            {&s.Check18, 0},
            {&s.Check24, HVX_RX_FILTER_BROAD},
            {&s.Check25, HVX_RX_FILTER_SHARP},
            {&s.Check26, HVX_RX_FILTER_VERY_SHARP}};
}

std::vector<OptionBox> txBoxes(FormSetup& s)
{
    return {{&s.Check19, HVX_TX_FSKID},
            {&s.Check20, HVX_TX_CWID},
            {&s.Check21, 0},
            {&s.Check22, HVX_TX_LOOPBACK_INTERNAL},
            {&s.Check23, HVX_TX_LOOPBACK_EXTERNAL}};
}

// The values are added, not combined bit by bit, so the word reads back correctly only if at most
// one box of a group is ticked. The click handlers set in wireSetupEvents see to that.
std::int32_t encode(const std::vector<OptionBox>& boxes)
{
    std::int32_t word = 0;
    for (const OptionBox& b : boxes)
        if (b.box->Value() == 1)
            word += b.value;
    return word;
}

// Compares from the largest value down, subtracting what matches: the boxes' click handlers
// keep each group to one box while this runs. True when any box of the step was ticked.
bool decodeTopDown(std::int32_t& rest, const std::vector<OptionBox>& largestFirst)
{
    bool any = false;
    for (const OptionBox& b : largestFirst) {
        // With boxes worth 4, 2 and 1, a rest of 5 ticks the first and leaves 1, clears the
        // second, then ticks the third and leaves 0. The list must run from large to small, or a
        // small value would be taken out of a larger one.
        if (rest >= b.value) {
            rest -= b.value;
            b.box->setValue(1);
            any = true;
        } else {
            b.box->setValue(0);
        }
    }
    return any;
}

} // namespace

// The word that comes back is dropped here; CheckRxTxSettings is where it is decoded into the
// boxes.
void EngineControl::CheckRxSettings() { controlWord<hvx::SetRxControl>(); }

void EngineControl::sendControlWords()
{
    hvx_.call<hvx::SetRxControl>(encode(rxBoxes(setup_)));
    hvx_.call<hvx::SetTxControl>(encode(txBoxes(setup_)));
}

// The three boxes form one group, so at most one call is made; with none ticked the engine keeps
// its mode. Check3 counts twice: it selects mode 0 here and also adds HVX_RX_LMS to the RX word.
void EngineControl::sendLmsMode()
{
    if (setup_.Check3.Value() == 1)
        hvx_.call<hvx::SetLMS>(0);
    if (setup_.Check28.Value() == 1)
        hvx_.call<hvx::SetLMS>(1);
    if (setup_.Check29.Value() == 1)
        hvx_.call<hvx::SetLMS>(2);
}

void EngineControl::CheckRxTxSettings()
{
    FormSetup& s = setup_;
    // When the engine gives no answer, the boxes concerned stay as they are; the same holds for
    // the two words below. Check3 is set or cleared once more by the RX word, which therefore has
    // the last say on it.
    if (auto lms = controlWord<hvx::SetLMS>()) {
        if (*lms == 0)
            s.Check3.setValue(1);
        else if (*lms == 1)
            s.Check28.setValue(1);
        else if (*lms == 2)
            s.Check29.setValue(1);
    }
    if (auto rx = controlWord<hvx::SetRxControl>()) {
        std::int32_t rest = *rx;
        // The steps share rest and must stay in falling order of value: each relies on the higher
        // options having been subtracted already, or its comparison would tick a box for a value
        // that is not its own. A step that ticks nothing means the group's zero choice, here
        // Check18, which encode cannot show in the word.
        if (!decodeTopDown(rest, {{&s.Check26, HVX_RX_FILTER_VERY_SHARP},
                                  {&s.Check25, HVX_RX_FILTER_SHARP},
                                  {&s.Check24, HVX_RX_FILTER_BROAD}}))
            s.Check18.setValue(1);
        if (!decodeTopDown(rest, {{&s.Check17, HVX_RX_DEMOD_HILBERT}, {&s.Check16, HVX_RX_DEMOD_ZERO_CROSSING}}))
            s.Check15.setValue(1);
        if (!decodeTopDown(rest, {{&s.Check14, HVX_RX_BUFFER_FILE}, {&s.Check13, HVX_RX_BUFFER_RAM}}))
            s.Check12.setValue(1);
        if (!decodeTopDown(rest, {{&s.Check11, HVX_RX_SYNC_LEVEL_2}, {&s.Check10, HVX_RX_SYNC_LEVEL_1}}))
            s.Check9.setValue(1);
        // These options do not exclude each other and have no zero box, so the result is not
        // needed.
        decodeTopDown(rest, {{&s.Check8, HVX_RX_AUTO_CLEAR},
                             {&s.Check7, HVX_RX_AUTO_SLANT},
                             {&s.Check6, HVX_RX_AUTO_RESYNC},
                             {&s.Check5, HVX_RX_AUTO_STOP},
                             {&s.Check4, HVX_RX_AUTO_RESTART},
                             {&s.Check3, HVX_RX_LMS},
                             {&s.Check2, HVX_RX_AFC},
                             {&s.Check1, HVX_RX_FSKID}});
    }
    // The TX word is taken apart the same way, with Check21 as the zero choice of the loopback
    // group.
    if (auto tx = controlWord<hvx::SetTxControl>()) {
        std::int32_t rest = *tx;
        if (!decodeTopDown(rest, {{&s.Check23, HVX_TX_LOOPBACK_EXTERNAL}, {&s.Check22, HVX_TX_LOOPBACK_INTERNAL}}))
            s.Check21.setValue(1);
        decodeTopDown(rest, {{&s.Check20, HVX_TX_CWID}, {&s.Check19, HVX_TX_FSKID}});
    }
}

} // namespace pictavo
