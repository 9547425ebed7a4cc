/*
 * Advances a 32-bit state and scales it into whole numbers or reals; every draw, even one whose
 * bound is 0 or negative, takes exactly one step.
 */
#include "platform/lcg_random.h"

#include <chrono>

namespace qm {

std::uint32_t LcgRandom::next()
{
    m_seed = m_seed * 134775813u + 1u;
    return m_seed;
}

int LcgRandom::random(int n)
{
    const std::uint32_t s = next();
    if (n <= 0)
        return 0;
    // The high bits choose the result: a state of 2^31 with n = 10 gives 5.
    return static_cast<int>((static_cast<std::uint64_t>(s) * static_cast<std::uint64_t>(n)) >> 32);
}

double LcgRandom::randomReal()
{
    return static_cast<double>(next()) / 4294967296.0;
}

void LcgRandom::seedFromClock()
{
    if (m_fixedSeed) {
        m_seed = *m_fixedSeed + m_clockSeedings++;
        return;
    }
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    m_seed = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

void LcgRandom::fixSeed(std::uint32_t seed)
{
    m_fixedSeed = seed;
    m_clockSeedings = 0;
    m_seed = seed;
}

} // namespace qm
