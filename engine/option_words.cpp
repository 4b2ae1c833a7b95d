// The engine's option words: the RX and TX control words and the LMS mode, built from the setup
// window's boxes, sent, and read back into them.

#include <vector>

#include "engine/engine_calls.h"
#include "engine/engine_control.h"
#include "windows/form_setup.h"

namespace pictavo {
namespace {

struct OptionBox {
    forms::CheckBox* box;
    std::int32_t value;
};

// In encoding order; zero boxes add nothing.
std::vector<OptionBox> rxBoxes(FormSetup& s)
{
    return {{&s.Check1, 0x1},        {&s.Check2, 0x2},         {&s.Check3, 0x4},         {&s.Check4, 0x8},
            {&s.Check5, 0x10},       {&s.Check6, 0x20},        {&s.Check7, 0x40},        {&s.Check8, 0x80},
            {&s.Check9, 0},          {&s.Check10, 0x10000},    {&s.Check11, 0x20000},    {&s.Check12, 0},
            {&s.Check13, 0x100000},  {&s.Check14, 0x200000},   {&s.Check15, 0},          {&s.Check16, 0x1000000},
            {&s.Check17, 0x2000000}, {&s.Check18, 0},          {&s.Check24, 0x10000000}, {&s.Check25, 0x20000000},
            {&s.Check26, 0x30000000}};
}

std::vector<OptionBox> txBoxes(FormSetup& s)
{
    return {{&s.Check19, 0x1}, {&s.Check20, 0x2}, {&s.Check21, 0}, {&s.Check22, 0x10000}, {&s.Check23, 0x20000}};
}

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

void EngineControl::CheckRxSettings() { controlWord("hvxSetRxControl"); }

void EngineControl::sendControlWords()
{
    call<hvxfn::Int1>("hvxSetRxControl", encode(rxBoxes(setup_)));
    call<hvxfn::Int1>("hvxSetTxControl", encode(txBoxes(setup_)));
}

void EngineControl::sendLmsMode()
{
    if (setup_.Check3.Value() == 1)
        call<hvxfn::Int1>("hvxSetLMS", 0);
    if (setup_.Check28.Value() == 1)
        call<hvxfn::Int1>("hvxSetLMS", 1);
    if (setup_.Check29.Value() == 1)
        call<hvxfn::Int1>("hvxSetLMS", 2);
}

void EngineControl::CheckRxTxSettings()
{
    FormSetup& s = setup_;
    if (auto lms = controlWord("hvxSetLMS")) {
        if (*lms == 0)
            s.Check3.setValue(1);
        else if (*lms == 1)
            s.Check28.setValue(1);
        else if (*lms == 2)
            s.Check29.setValue(1);
    }
    if (auto rx = controlWord("hvxSetRxControl")) {
        std::int32_t rest = *rx;
        if (!decodeTopDown(rest, {{&s.Check26, 0x30000000}, {&s.Check25, 0x20000000}, {&s.Check24, 0x10000000}}))
            s.Check18.setValue(1);
        if (!decodeTopDown(rest, {{&s.Check17, 0x2000000}, {&s.Check16, 0x1000000}}))
            s.Check15.setValue(1);
        if (!decodeTopDown(rest, {{&s.Check14, 0x200000}, {&s.Check13, 0x100000}}))
            s.Check12.setValue(1);
        if (!decodeTopDown(rest, {{&s.Check11, 0x20000}, {&s.Check10, 0x10000}}))
            s.Check9.setValue(1);
        decodeTopDown(rest, {{&s.Check8, 0x80}, {&s.Check7, 0x40}, {&s.Check6, 0x20}, {&s.Check5, 0x10},
                             {&s.Check4, 0x8}, {&s.Check3, 0x4}, {&s.Check2, 0x2}, {&s.Check1, 0x1}});
    }
    if (auto tx = controlWord("hvxSetTxControl")) {
        std::int32_t rest = *tx;
        if (!decodeTopDown(rest, {{&s.Check23, 0x20000}, {&s.Check22, 0x10000}}))
            s.Check21.setValue(1);
        decodeTopDown(rest, {{&s.Check20, 0x2}, {&s.Check19, 0x1}});
    }
}

} // namespace pictavo
