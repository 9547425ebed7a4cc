#include "core/text/word_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm::test {
namespace {

// Keys of every length around the slot's 15 bytes, each added (n mod 3) + 1
// times, as a word counter adds them.
std::vector<std::string> keysOfAllLengths(int count)
{
    std::vector<std::string> keys;
    for (int n = 0; n < count; ++n)
        keys.push_back(std::string(static_cast<std::size_t>(n % 20), 'k') + std::to_string(n));
    return keys;
}

// Adds keys[from] onwards.
void addAll(WordTable& table, const std::vector<std::string>& keys, std::size_t from = 0)
{
    for (std::size_t n = from; n < keys.size(); ++n)
        for (std::size_t times = 0; times <= n % 3; ++times)
            table.add(keys[n]);
}

// A table told how many keys to expect holds what a table grown key by key
// holds: the same entries in the same order with the same counts, whether
// the guess was too small, right or too large, and a guess after the first
// key changes nothing.
TEST(WordTable, ATableMadeForTheKeysItExpectsHoldsTheSameEntries)
{
    const std::vector<std::string> keys = keysOfAllLengths(5000);
    WordTable grown;
    addAll(grown, keys);
    ASSERT_EQ(grown.size(), keys.size());
    for (const std::size_t expected : {std::size_t{0}, std::size_t{100}, keys.size(), std::size_t{100000}}) {
        WordTable table;
        table.expect(expected);
        table.add(keys[0]);      // once, as addAll adds it
        table.expect(1'000'000); // too late: ignored
        addAll(table, keys, 1);
        ASSERT_EQ(table.size(), grown.size()) << "expecting " << expected;
        EXPECT_EQ(table.total(), grown.total()) << "expecting " << expected;
        for (std::size_t n = 0; n < keys.size(); ++n) {
            ASSERT_EQ(table.key(n), keys[n]) << "expecting " << expected << ", entry " << n;
            ASSERT_EQ(table.count(n), grown.count(n)) << "expecting " << expected << ", entry " << n;
        }
    }
}

} // namespace
} // namespace qm::test
