#pragma once

// Figures of a list of timings in milliseconds, for the station's benchmarks.

#include <algorithm>
#include <vector>

namespace bench {

inline double median(std::vector<double> ms)
{
    if (ms.empty())
        return 0.0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

inline double fastest(const std::vector<double>& ms)
{
    return ms.empty() ? 0.0 : *std::min_element(ms.begin(), ms.end());
}

inline double slowest(const std::vector<double>& ms)
{
    return ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
}

} // namespace bench
