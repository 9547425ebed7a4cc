#include "core/text/byte_word_counter.h"

#include "platform/ascii_case.h"
#include "platform/text_codec.h"
#include "platform/two_threads.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

namespace qm {

namespace {

// A text shorter than this is counted on one thread: starting a second one
// (some tens of microseconds) would cost more than it saves.
constexpr std::size_t kWorthASecondThread = 64 << 10;

// Short words wait in batches: the scan writes each into its place in a
// batch; a full batch is hashed and its places in the table are asked from
// memory, and it is counted only when the next batch is full, so that the
// waits for memory overlap instead of adding up (a text's rarer words are
// rarely in a cache).
class WordBatches {
public:
    explicit WordBatches(WordTable& table) : m_table(table) {}

    // Where the scan writes the next short word, zeroed.
    WordTable::ShortKey& next()
    {
        WordTable::ShortKey& key = m_keys[m_filling][m_count];
        key = WordTable::ShortKey();
        return key;
    }
    // The word at next() is complete, its length in its first byte.
    void push()
    {
        if (++m_count == kWords)
            turn();
    }
    void finish()
    {
        turn();
        turn();
    }

private:
    void turn()
    {
        for (std::size_t i = 0; i < m_count; ++i) {
            m_hashes[m_filling][i] = WordTable::hashOf(m_keys[m_filling][i]);
            m_table.prefetch(m_hashes[m_filling][i]);
        }
        const int waiting = 1 - m_filling;
        for (std::size_t i = 0; i < m_waitingCount; ++i)
            m_table.add(m_keys[waiting][i], m_hashes[waiting][i], 1);
        m_waitingCount = m_count;
        m_count = 0;
        m_filling = waiting;
    }

    static constexpr std::size_t kWords = 16;
    WordTable& m_table;
    WordTable::ShortKey m_keys[2][kWords];
    std::uint64_t m_hashes[2][kWords];
    int m_filling = 0;
    std::size_t m_count = 0;        // words in the filling batch
    std::size_t m_waitingCount = 0; // words in the other, hashed and fetched
};

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
constexpr std::uint64_t kCaseBits = 0x2020202020202020ull;

// The high bit of each of eight bytes that is an ASCII letter: a byte is a
// letter when it is below 128 and, with the case bit set, from 'a' to 'z'.
std::uint64_t letterBits(std::uint64_t eight)
{
    const std::uint64_t low = (eight | kCaseBits) & ~kHighBits;
    const std::uint64_t atLeastA = low + 0x1F1F1F1F1F1F1F1Full; // 'a' + 0x1F = 0x80; no carry from 0x7F
    const std::uint64_t beyondZ = low + 0x0505050505050505ull;  // '{' + 0x05 = 0x80
    return atLeastA & ~beyondZ & ~eight & kHighBits;
}

} // namespace

ByteWordCounter::ByteWordCounter(const QString& removal, ByteCoding coding)
    : m_coding(coding), m_removal(0x10000, false)
{
    bool removesBeyondAscii = false;
    for (QChar c : removal) {
        m_removal[c.unicode()] = true;
        removesBeyondAscii = removesBeyondAscii || c.unicode() >= 0x80;
        const char16_t u = c.unicode() | 0x20;
        m_lettersKept = m_lettersKept && !(u >= u'a' && u <= u'z');
    }
    // Bytes above 127 are parts of characters that are never separators,
    // never change case and are removed only when the removal set reaches
    // beyond ASCII; in a Windows-1252 text they are decoded to become UTF-8.
    const bool decodeHigh = coding == ByteCoding::Windows1252 || removesBeyondAscii;
    for (int b = 0; b < 256; ++b) {
        m_lower[b] = static_cast<unsigned char>((b >= 'A' && b <= 'Z') ? b + 32 : b);
        if (isSeparator(char(b)))
            m_kind[b] = Separator;
        else if (b < 0x80)
            m_kind[b] = m_removal[b] ? Removed : Keep;
        else
            m_kind[b] = decodeHigh ? Decode : Keep;
        m_kindDecodingHigh[b] = b >= 0x80 ? Decode : m_kind[b];
    }
}

bool ByteWordCounter::count(std::string_view text, WordTable& table) const
{
    const Kind* kind = m_kind.data();
    if (m_coding != ByteCoding::Windows1252 && !isValidUtf8(QByteArrayView(text.data(), qsizetype(text.size())))) {
        if (m_coding == ByteCoding::Utf8Checked)
            return false;
        kind = m_kindDecodingHigh.data(); // each bad sequence becomes a replacement character
    }
    // The current word, lower-cased and without the removal characters: in
    // its place in a batch while it is short, else in `longWord`.
    WordBatches batches(table);
    WordTable::ShortKey* key = &batches.next();
    std::vector<unsigned char> longWord;
    bool isLong = false;
    unsigned char* out = key->bytes.data() + 1;
    std::size_t room = WordTable::kShortKeyBytes; // bytes `out` still has room for
    std::size_t length = 0;
    bool decode = false; // the word has bytes that only its decoding can deal with
    const char* start = text.data();
    auto finishWord = [&](const char* wordEnd) {
        if (decode) {
            countDecoded(std::string_view(start, std::size_t(wordEnd - start)), table);
        } else if (isLong) {
            table.add(std::string_view(reinterpret_cast<const char*>(longWord.data()), length));
        } else if (length > 0) {
            key->bytes[0] = static_cast<unsigned char>(length);
            batches.push();
        }
        key = &batches.next();
        out = key->bytes.data() + 1;
        room = WordTable::kShortKeyBytes;
        length = 0;
        isLong = false;
        decode = false;
        start = wordEnd + 1;
    };
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p != end) {
        // A run of kept bytes, as far as there is room for them: letters
        // eight at a time (a word's end found without a branch per byte),
        // then byte by byte.
        const unsigned char* q = p;
        std::size_t left = room;
        while (m_lettersKept && left >= 8 && end - q >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, q, 8);
            const std::uint64_t others = ~letterBits(eight) & kHighBits;
            const std::size_t letters = others == 0 ? 8 : std::size_t(__builtin_ctzll(others)) / 8;
            // Bytes after the letters are written as zeros, which the rest of
            // a short word's place holds anyway.
            const std::uint64_t lowered =
                letters == 8 ? (eight | kCaseBits) : (eight | kCaseBits) & ((1ull << (8 * letters)) - 1);
            std::memcpy(out, &lowered, 8);
            out += letters;
            q += letters;
            left -= letters;
            if (letters < 8)
                break;
        }
        const unsigned char* const runEnd = q + std::min<std::size_t>(left, std::size_t(end - q));
        while (q != runEnd && kind[*q] == Keep)
            *out++ = m_lower[*q++];
        length += std::size_t(q - p);
        room -= std::size_t(q - p);
        p = q;
        if (p == end)
            break;
        if (kind[*p] == Keep) { // out of room: the word goes on in longWord
            if (!isLong)
                longWord.assign(key->bytes.begin() + 1, key->bytes.begin() + 1 + length);
            isLong = true;
            longWord.resize(2 * length + 64);
            out = longWord.data() + length;
            room = longWord.size() - length;
            continue;
        }
        if (kind[*p] == Separator)
            finishWord(reinterpret_cast<const char*>(p));
        else if (kind[*p] == Decode)
            decode = true;
        ++p;
    }
    finishWord(text.data() + text.size());
    batches.finish();
    return true;
}

void ByteWordCounter::countDecoded(std::string_view word, WordTable& table) const
{
    const QString decoded = m_coding == ByteCoding::Windows1252
                                ? decodeWindows1252(word.data(), qsizetype(word.size()))
                                : QString::fromUtf8(word.data(), qsizetype(word.size()));
    QString kept;
    kept.reserve(decoded.size());
    for (QChar c : decoded)
        if (!m_removal[c.unicode()])
            kept += asciiLowerChar(c);
    if (kept.isEmpty())
        return;
    const QByteArray utf8 = kept.toUtf8();
    table.add(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

bool ByteWordCounter::countInTwo(std::string_view text, WordTable& first, WordTable& second) const
{
    if (text.size() < kWorthASecondThread || std::thread::hardware_concurrency() < 2)
        return count(text, first);
    std::size_t middle = text.size() / 2;
    while (middle < text.size() && !isSeparator(text[middle]))
        ++middle;
    if (middle == text.size())
        return count(text, first);
    bool firstOk = false;
    bool secondOk = false;
    RunInTwo([&] { firstOk = count(text.substr(0, middle + 1), first); },
             [&] { secondOk = count(text.substr(middle + 1), second); });
    return firstOk && secondOk;
}

bool utf16OrderLess(std::string_view a, std::string_view b)
{
    // The lead bytes of U+E000 to U+FFFF (EE, EF) go after those of the
    // characters beyond U+FFFF (F0 to F4), whose UTF-16 surrogates come first.
    auto rank = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0xEE ? int(u) : u < 0xF0 ? int(u) + 5 : int(u) - 2;
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return rank(a[i]) < rank(b[i]);
    return a.size() < b.size();
}

} // namespace qm
