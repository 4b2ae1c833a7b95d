#include "halvexcore/rx/block_fir.h"

#include <algorithm>
#include <cstring>

namespace halvex::rx {

namespace {

typedef float Lanes __attribute__((vector_size(16)));
constexpr std::size_t kLanes = 4;
constexpr std::size_t kSide = 4 * kLanes; // outputs worked out side by side

Lanes load(const float* p)
{
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void store(float* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

} // namespace

BlockFir::BlockFir(std::vector<float> taps, int decimation)
    : reversed_(taps.rbegin(), taps.rend()),
      decimation_(std::max(decimation, 1)),
      inputs_(reversed_.size() - 1, 0.0f),
      phases_(decimation_ > 1 ? static_cast<std::size_t>(decimation_) : 0),
      tapInputs_(reversed_.size())
{}

void BlockFir::process(std::span<const float> in, std::vector<float>& out)
{
    // inputs_ starts at the oldest input the next output reads; output j of this block is the
    // sum over taps i of reversed_[i] * inputs_[j * m + i].
    const auto m = static_cast<std::size_t>(decimation_);
    const std::size_t length = reversed_.size();
    inputs_.insert(inputs_.end(), in.begin(), in.end());
    const std::size_t seen = phase_ + in.size();
    const std::size_t due = seen / m;
    phase_ = seen % m;
    if (due == 0)
        return;
    // Dealt out by position within the group, the inputs that one tap of neighbouring outputs
    // reads lie side by side: tap i of output j reads phases_[i % m][j + i / m].
    if (m == 1) {
        for (std::size_t i = 0; i < length; ++i)
            tapInputs_[i] = inputs_.data() + i;
    } else {
        const std::size_t count = due + (length - 1) / m + 1;
        for (std::size_t r = 0; r < m; ++r) {
            std::vector<float>& p = phases_[r];
            p.resize(count);
            for (std::size_t q = 0; q < count; ++q) {
                const std::size_t at = q * m + r;
                p[q] = at < inputs_.size() ? inputs_[at] : 0.0f;
            }
        }
        for (std::size_t i = 0; i < length; ++i)
            tapInputs_[i] = phases_[i % m].data() + i / m;
    }

    const std::size_t first = out.size();
    out.resize(first + due);
    float* y = out.data() + first;
    std::size_t j = 0;
    for (; j + kSide <= due; j += kSide) {
        Lanes a0 = {}, a1 = {}, a2 = {}, a3 = {};
        for (std::size_t i = 0; i < length; ++i) {
            const float* p = tapInputs_[i] + j;
            const float h = reversed_[i];
            const Lanes t = {h, h, h, h};
            a0 = a0 + t * load(p);
            a1 = a1 + t * load(p + kLanes);
            a2 = a2 + t * load(p + 2 * kLanes);
            a3 = a3 + t * load(p + 3 * kLanes);
        }
        store(y + j, a0);
        store(y + j + kLanes, a1);
        store(y + j + 2 * kLanes, a2);
        store(y + j + 3 * kLanes, a3);
    }
    for (; j < due; ++j) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < length; ++i)
            sum += reversed_[i] * tapInputs_[i][j];
        y[j] = sum;
    }
    inputs_.erase(inputs_.begin(), inputs_.begin() + static_cast<std::ptrdiff_t>(due * m));
}

} // namespace halvex::rx
