#pragma once

#include <cstdint>
#include <optional>

namespace qm {

// The program's single pseudo-random generator: the 32-bit linear congruential
// one, seed := seed * 134775813 + 1 (mod 2^32); random(N) := (seed * N) div 2^32
// taken on the new seed.
//
// Seeding "from the clock" takes the high-resolution counter. When a fixed seed
// has been set (tests, `quillmark-cli --seed`), every clock seeding is replaced by
// the fixed seed plus the number of earlier clock seedings, so a whole session is
// repeatable while consecutive seedings still differ.
class LcgRandom {
public:
    // A whole number from 0 to n - 1; 0 when n is 0 or negative.
    int random(int n);
    // A number in [0, 1).
    double randomReal();

    void setSeed(std::uint32_t seed) { m_seed = seed; }
    std::uint32_t seed() const { return m_seed; }

    void seedFromClock();
    void fixSeed(std::uint32_t seed);
    bool hasFixedSeed() const { return m_fixedSeed.has_value(); }

private:
    std::uint32_t next();

    std::uint32_t m_seed = 0;
    std::optional<std::uint32_t> m_fixedSeed;
    std::uint32_t m_clockSeedings = 0;
};

} // namespace qm
