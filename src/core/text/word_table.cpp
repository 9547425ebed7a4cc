/*
 * Counts keys in an open-addressed hash table with linear probing. A slot holds the count, part of
 * the hash and the head of the key; the full key bytes lie end to end in one buffer, found through
 * an entry list in order of first appearance. Adding a key either raises the count in its slot or
 * appends an entry, and growing moves slots but leaves entry numbers as they are.
 */
#include "core/text/word_table.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include <sys/mman.h>

namespace qm {

namespace {

// Must be a power of two: probing wraps with count - 1 as a bit mask, and growth only doubles.
constexpr std::size_t kFirstSlotCount = 1024;

std::uint64_t load8(const char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

bool sameKey(const WordTable::ShortKey& a, const WordTable::ShortKey& b)
{
    return ((a.half(0) ^ b.half(0)) | (a.half(1) ^ b.half(1))) == 0;
}

} // namespace

WordTable::WordTable()
{
    makeSlots(kFirstSlotCount);
}

void WordTable::SlotsFree::operator()(Slot* memory) const
{
    std::free(memory);
}

// Replaces the slots with empty ones, so counts held there are lost unless the caller has kept the
// old array, as grow does.
void WordTable::makeSlots(std::size_t count)
{
    constexpr std::size_t kLargePage = 2 << 20;
    const std::size_t bytes = count * sizeof(Slot);
    const std::size_t alignment = bytes >= kLargePage ? kLargePage : alignof(Slot);
    // aligned_alloc wants a size that is a multiple of the alignment, hence the rounding up.
    void* memory = std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
    if (!memory)
        throw std::bad_alloc();
    if (bytes >= kLargePage)
        madvise(memory, bytes, MADV_HUGEPAGE); // a hint: without large pages all still works
    // All zeros means empty, since a used slot holds its entry number plus one.
    std::memset(memory, 0, bytes);
    m_slots.reset(static_cast<Slot*>(memory));
    m_slotCount = count;
}

std::uint64_t WordTable::hashOf(std::string_view key)
{
    if (key.size() <= kShortKeyBytes)
        return hashOf(headOf(key));
    // Eight bytes a step; the last step reads the last eight, which may
    // overlap the step before (the length is mixed in apart).
    std::uint64_t h = kSeed ^ key.size();
    std::size_t i = 0;
    // With 20 bytes the loop reads from 0 and 8, and the last step reads bytes 12 to 19.
    for (; i + 8 < key.size(); i += 8)
        h = mix(h ^ load8(key.data() + i), kMultiplier);
    h = mix(h ^ load8(key.data() + key.size() - 8), kMultiplier ^ 0xFF);
    return mix(h, kSeed);
}

WordTable::ShortKey WordTable::headOf(std::string_view key)
{
    ShortKey head;
    head.bytes[0] = key.size() <= kShortKeyBytes ? static_cast<unsigned char>(key.size()) : kLongKey;
    std::memcpy(head.bytes.data() + 1, key.data(), std::min(key.size(), kShortKeyBytes));
    return head;
}

std::size_t WordTable::add(std::string_view key, std::uint64_t hash, std::uint64_t count)
{
    return place(headOf(key), key, hash, count);
}

// Only for keys short enough to lie whole in the head: the first byte is taken as the length.
std::size_t WordTable::add(const ShortKey& key, std::uint64_t hash, std::uint64_t count)
{
    return place(key, std::string_view(reinterpret_cast<const char*>(key.bytes.data() + 1), key.bytes[0]), hash, count);
}

// `hash` must be what hashOf gives for the key, because grow computes it again from the stored
// bytes.
std::size_t WordTable::place(const ShortKey& head, std::string_view key, std::uint64_t hash, std::uint64_t count)
{
    m_total += count;
    const std::size_t mask = m_slotCount - 1;
    const auto low = static_cast<std::uint32_t>(hash);
    for (std::size_t i = slotOf(hash);; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.entry == 0) {
            if (m_entries.size() >= 0xFFFFFFFEu || key.size() > 0xFFFFFFFFu)
                throw std::length_error("more distinct words, or a longer one, than a word table holds");
            m_entries.push_back({m_keys.size(), static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(i)});
            m_keys.insert(m_keys.end(), key.begin(), key.end());
            slot = {count, static_cast<std::uint32_t>(m_entries.size()), low, head};
            const std::size_t entry = m_entries.size() - 1;
            // Keeps at least an eighth of the slots empty, so that probing ends: with 1024 slots,
            // the 897th key doubles them.
            if (8 * m_entries.size() > 7 * m_slotCount)
                grow();
            return entry;
        }
        if (slot.hashLow != low || !sameKey(slot.head, head))
            continue;
        const Entry& e = m_entries[slot.entry - 1];
        // Equal heads settle a short key, length included; a long key shares only its beginning,
        // so the stored bytes decide.
        if (head.bytes[0] != kLongKey ||
            (e.length == key.size() && std::memcmp(m_keys.data() + e.offset, key.data(), key.size()) == 0)) {
            slot.count += count;
            return slot.entry - 1;
        }
    }
}

void WordTable::grow()
{
    const std::unique_ptr<Slot[], SlotsFree> old = std::move(m_slots);
    const std::size_t oldCount = m_slotCount;
    makeSlots(2 * oldCount);
    const std::size_t mask = m_slotCount - 1;
    for (std::size_t n = 0; n < oldCount; ++n) {
        const Slot& slot = old[n];
        if (slot.entry == 0)
            continue;
        Entry& e = m_entries[slot.entry - 1];
        const std::uint64_t hash = hashOf(std::string_view(m_keys.data() + e.offset, e.length));
        std::size_t i = static_cast<std::size_t>(hash >> 32) & mask;
        while (m_slots[i].entry != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
        // The count moved with the slot, so the entry must point to the new place.
        e.slot = static_cast<std::uint32_t>(i);
    }
}

void WordTable::expect(std::size_t keys)
{
    // New slots would drop the counts of existing entries, so only an empty table is resized.
    if (!m_entries.empty())
        return;
    std::size_t count = m_slotCount;
    while (8 * keys > 7 * count)
        count *= 2;
    if (count > m_slotCount)
        makeSlots(count);
}

void WordTable::merge(const WordTable& other)
{
    for (std::size_t n = 0; n < other.size(); ++n)
        add(other.key(n), other.count(n));
}

void WordTable::clear()
{
    makeSlots(kFirstSlotCount);
    m_entries.clear();
    m_keys.clear();
    m_total = 0;
}

} // namespace qm
