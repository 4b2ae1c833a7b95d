#pragma once

// The benchmarks name the shared support of devkit/ as their own (bench::transmit, bench::JackServer).

namespace devkit {}

namespace bench {
using namespace devkit;
} // namespace bench
