#pragma once

// Counts of distinct words, keyed by their bytes. The word counters count a
// text once through such a table and sort only its distinct words, instead of
// keeping and sorting every occurrence: memory follows the vocabulary, not the
// length of the text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace qm {

class WordTable {
public:
    // A key of at most kShortKeyBytes bytes as the table keeps it in its
    // slots: the length, then the bytes, then zeros. Most words are that
    // short, and a look-up of one touches a single cache line.
    static constexpr std::size_t kShortKeyBytes = 15;
    struct alignas(16) ShortKey {
        std::array<unsigned char, kShortKeyBytes + 1> bytes{}; // [0]: the length
        std::uint64_t half(int i) const
        {
            std::uint64_t v;
            std::memcpy(&v, bytes.data() + 8 * i, 8);
            return v;
        }
    };

    WordTable();

    // A fast 64-bit hash of a key (a 128-bit multiply per eight bytes); not
    // for anything that must resist crafted collisions, which would cost
    // speed here, never correctness.
    static std::uint64_t hashOf(std::string_view key);
    static std::uint64_t hashOf(const ShortKey& key)
    {
        return mix(mix(kSeed ^ key.half(0), kMultiplier) ^ key.half(1), kSeed);
    }

    // Adds `count` to the entry of the key, making it when new. Returns the
    // entry's number (entries are numbered 0, 1, 2, ... in order of making).
    std::size_t add(std::string_view key, std::uint64_t count = 1) { return add(key, hashOf(key), count); }
    // The same with the key's hashOf already known.
    std::size_t add(std::string_view key, std::uint64_t hash, std::uint64_t count);
    std::size_t add(const ShortKey& key, std::uint64_t hash, std::uint64_t count);
    // Asks the processor to fetch the place of a key with this hash, so that
    // several look-ups can wait for memory at once.
    void prefetch(std::uint64_t hash) const { __builtin_prefetch(&m_slots[slotOf(hash)]); }

    std::size_t size() const { return m_entries.size(); }
    std::string_view key(std::size_t entry) const
    {
        const Entry& e = m_entries[entry];
        return {m_keys.data() + e.offset, e.length};
    }
    std::uint64_t count(std::size_t entry) const { return m_slots[m_entries[entry].slot].count; }
    // The sum of all counts.
    std::uint64_t total() const { return m_total; }

    // Makes room for about `keys` distinct keys before the first is added, so
    // that the table need not grow its way there; does nothing once keys are in.
    void expect(std::size_t keys);
    // Adds every entry of `other` to this table.
    void merge(const WordTable& other);
    void clear();

private:
    static constexpr unsigned char kLongKey = 0xFF;               // the length byte of a longer key's head
    static constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ull; // the golden ratio in 64 bits
    static constexpr std::uint64_t kMultiplier = 0xD6E8FEB86659FD93ull;

    static std::uint64_t mix(std::uint64_t a, std::uint64_t b)
    {
        __extension__ typedef unsigned __int128 Product; // GCC and Clang: the full product of two 64-bit numbers
        const Product product = static_cast<Product>(a) * b;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }

    struct alignas(32) Slot {
        std::uint64_t count;
        std::uint32_t entry;   // the entry number + 1; 0: an empty slot
        std::uint32_t hashLow; // the lower half of the key's hash
        ShortKey head;         // a short key, or kLongKey and a longer key's first bytes
    };
    struct Entry {
        std::uint64_t offset; // of the key in m_keys
        std::uint32_t length;
        std::uint32_t slot;
    };

    static ShortKey headOf(std::string_view key);
    std::size_t slotOf(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> 32) & (m_slotCount - 1); }
    // Finds the key's slot, or makes its entry in the empty slot where the search ended.
    std::size_t place(const ShortKey& head, std::string_view key, std::uint64_t hash, std::uint64_t count);
    void grow();

    // The slots: a power of two of them, at most seven eighths full, in
    // memory of their own (on large pages when the system has them: the
    // look-ups of a large vocabulary jump all over it).
    struct SlotsFree {
        void operator()(Slot* memory) const;
    };
    std::unique_ptr<Slot[], SlotsFree> m_slots;
    std::size_t m_slotCount = 0;
    void makeSlots(std::size_t count);
    std::vector<Entry> m_entries;
    std::vector<char> m_keys;
    std::uint64_t m_total = 0;
};

} // namespace qm
