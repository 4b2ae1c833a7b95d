#pragma once

// The tests name the shared support of devkit/ as their own: the receiver's tests as rxtest::, the
// others as test_support::.

namespace devkit {}

namespace test_support {
using namespace devkit;
} // namespace test_support

namespace rxtest {
using namespace devkit;
} // namespace rxtest
