// The block filter against liquid-dsp's own filters, one sample at a time: the same outputs to the
// bit, whatever the blocks the samples come in.

#include "halvexcore/rx/block_fir.h"
#include "halvexcore/rx/input_filter.h"
#include "halvexcore/rx/liquid_dsp.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters and digits. A decimation of 1 selects the plain filter as the reference, anything larger
// the decimator.
struct Case {
    const char* name;
    std::size_t taps;
    int decimation;
};

class BlockFirTest : public ::testing::TestWithParam<Case> {};

// The generator is seeded by the caller, so a failing output index comes up again on the next run.
std::vector<float> noise(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> v(n);
    for (float& x : v)
        x = value(random);
    return v;
}

// Block sizes from empty to several hundred, so that partial groups and the side-by-side tail
// both cross block edges.
std::vector<std::size_t> blockSizes(std::size_t total, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> size(0, 700);
    std::vector<std::size_t> sizes;
    for (std::size_t sum = 0; sum < total;) {
        // The last block is cut to what is left, so the sizes add up to exactly total. A draw of 0
        // is kept as an empty block and leaves the sum where it was.
        sizes.push_back(std::min(size(random), total - sum));
        sum += sizes.back();
    }
    return sizes;
}

// One filter and one output vector serve all the blocks: the result matches the reference only if
// process() appends to out and carries its history from call to call.
std::vector<float> inBlocks(halvex::rx::BlockFir& fir, const std::vector<float>& x)
{
    std::vector<float> out;
    std::size_t at = 0;
    for (std::size_t n : blockSizes(x.size(), 7)) {
        fir.process(std::span(x).subspan(at, n), out);
        at += n;
    }
    return out;
}

TEST_P(BlockFirTest, GivesLiquidDspsOutputsToTheBit)
{
    const Case c = GetParam();
    const std::vector<float> taps = noise(c.taps, 1);
    const std::vector<float> x = noise(20000, 2);
    std::vector<float> expected;
    if (c.decimation == 1) {
        firfilt_rrrf filter = firfilt_rrrf_create(const_cast<float*>(taps.data()), static_cast<unsigned>(taps.size()));
        for (float v : x) {
            float y = 0.0f;
            // Pushed before executing, so that each output already includes the sample of the same
            // index.
            firfilt_rrrf_push(filter, v);
            firfilt_rrrf_execute(filter, &y);
            expected.push_back(y);
        }
        firfilt_rrrf_destroy(filter);
    } else {
        firdecim_rrrf decimator = firdecim_rrrf_create(
            static_cast<unsigned>(c.decimation), const_cast<float*>(taps.data()), static_cast<unsigned>(taps.size()));
        // Only whole groups give an output. With a decimation of 3, 20000 samples make 6666
        // outputs and the last 2 samples are never read.
        for (std::size_t i = 0; i + static_cast<std::size_t>(c.decimation) <= x.size();
             i += static_cast<std::size_t>(c.decimation)) {
            float y = 0.0f;
            firdecim_rrrf_execute(decimator, const_cast<float*>(x.data() + i), &y);
            expected.push_back(y);
        }
        firdecim_rrrf_destroy(decimator);
    }
    halvex::rx::BlockFir fir(taps, c.decimation);
    const std::vector<float> got = inBlocks(fir, x);
    // Fatal on a mismatch, because the loop below indexes both vectors by the size of one.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(expected[i])) << "output " << i;
}

// 50 taps at a decimation of 3 leave a remainder of 2, while 33 at 2 and 65 at 4 leave 1.
INSTANTIATE_TEST_SUITE_P(Filters, BlockFirTest,
                         ::testing::Values(Case{"OneTap", 1, 1}, Case{"BandFilter", 45, 1}, Case{"LongKernel", 89, 1},
                                           Case{"HalfRate", 33, 2}, Case{"QuarterRate", 65, 4},
                                           Case{"UnevenGroups", 50, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The receiver's decimator is liquid-dsp's Kaiser decimator at every rate it decimates.
TEST(InputDecimatorTest, IsLiquidDspsKaiserDecimator)
{
    const std::vector<float> x = noise(20000, 3);
    for (double rate : {22050.0, 48000.0, 96000.0}) {
        halvex::rx::InputDecimator decimator(rate);
        const auto m = static_cast<unsigned>(decimator.factor());
        // Built with the factor the decimator itself chose, a half-length of 8 output samples and
        // 60 dB of stop-band attenuation.
        firdecim_rrrf reference = firdecim_rrrf_create_kaiser(m, 8, 60.0f);
        std::vector<float> got;
        decimator.process(x, got);
        // The division drops an incomplete last group, which also keeps the m samples read at
        // x.data() + i * m inside x.
        ASSERT_EQ(got.size(), x.size() / m) << rate;
        for (std::size_t i = 0; i < got.size(); ++i) {
            float y = 0.0f;
            firdecim_rrrf_execute(reference, const_cast<float*>(x.data() + i * m), &y);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(y)) << rate << " output " << i;
        }
        firdecim_rrrf_destroy(reference);
    }
}

} // namespace
