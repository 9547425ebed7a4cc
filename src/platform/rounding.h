#pragma once

#include <cmath>

namespace qm {

// The program's round(): to the nearest whole number, a half going to the even
// neighbour (round(2.5) = 2, round(3.5) = 4). Relies on the default
// floating-point rounding mode, which is round-to-nearest-even.
inline int roundEven(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

inline long long roundEven64(double x)
{
    return static_cast<long long>(std::nearbyint(x));
}

} // namespace qm
