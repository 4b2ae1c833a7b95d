#pragma once

// liquid-dsp takes std::complex<float> as its complex type only when <complex> comes first.
#include <complex>

#include <liquid/liquid.h>
