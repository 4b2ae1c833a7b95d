#pragma once

// A FIR filter over whole blocks of samples, optionally keeping every k-th output. Sixteen
// outputs are worked out side by side, each summed tap by tap in the order liquid-dsp's filters
// sum one output, so the results are the same to the bit; only the additions of one output no
// longer wait for each other.

#include <span>
#include <vector>

namespace halvex::rx {

class BlockFir {
public:
    // taps (at least one) as liquid-dsp takes them: taps[0] weighs the newest input. An output is
    // due after every `decimation` inputs; it is the filter at the first input of its group, as
    // liquid-dsp's decimator has it.
    explicit BlockFir(std::vector<float> taps, int decimation = 1);

    // Appends to out the outputs that become due within in.
    void process(std::span<const float> in, std::vector<float>& out);

private:
    std::vector<float> reversed_; // the taps oldest input first, in the order they are summed
    int decimation_;
    std::size_t phase_ = 0; // inputs of the current group seen so far
    // The inputs the next outputs still reach back to, oldest first, then the new ones.
    std::vector<float> inputs_;
    std::vector<std::vector<float>> phases_; // inputs_ dealt out by position within a group
    std::vector<const float*> tapInputs_;    // where each tap's inputs for this block start
};

} // namespace halvex::rx
