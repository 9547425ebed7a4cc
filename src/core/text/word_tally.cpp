#include "core/text/word_tally.h"

#include <algorithm>
#include <cstring>

namespace qm {

namespace {

char16_t spelt(char16_t c, WordSpelling spelling)
{
    if (c == u'~')
        return u' ';
    if (spelling == WordSpelling::Capitals && c >= u'a' && c <= u'z')
        return static_cast<char16_t>(c - 32);
    if (spelling == WordSpelling::LowerCase && c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 32);
    return c;
}

QString speltWord(QStringView word, WordSpelling spelling)
{
    QString out(word.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char16_t* w = word.utf16();
    for (qsizetype i = 0; i < word.size(); ++i)
        o[i] = spelt(w[i], spelling);
    return out;
}

// A unit of a word's key: ASCII letters lower-cased, "~" a blank.
char16_t keyUnit(char16_t c)
{
    return c == u'~' ? u' ' : (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

bool speltAs(const QString& known, QStringView word, WordSpelling spelling)
{
    const auto* k = reinterpret_cast<const char16_t*>(known.utf16());
    const char16_t* w = word.utf16();
    for (qsizetype i = 0; i < word.size(); ++i)
        if (k[i] != spelt(w[i], spelling))
            return false;
    return true;
}

} // namespace

void WordTally::add(QStringView word, WordSpelling spelling, std::uint64_t count, std::uint64_t place)
{
    m_latestPlace = std::max(m_latestPlace, place);
    const qsizetype n = word.size();
    const char16_t* w = word.utf16();
    const std::size_t known = m_table.size();
    std::size_t entry = 0;
    if (n * sizeof(char16_t) <= WordTable::kShortKeyBytes) {
        // Most words: the key is made where the table keeps it, in the bytes
        // of its units as they lie in memory, as a longer key's are.
        WordTable::ShortKey key;
        key.bytes[0] = static_cast<unsigned char>(n * sizeof(char16_t));
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = keyUnit(w[i]);
            std::memcpy(key.bytes.data() + 1 + i * sizeof(char16_t), &c, sizeof(char16_t));
        }
        entry = m_table.add(key, WordTable::hashOf(key), count);
    } else {
        m_key.resize(static_cast<std::size_t>(n));
        for (qsizetype i = 0; i < n; ++i)
            m_key[static_cast<std::size_t>(i)] = keyUnit(w[i]);
        entry = m_table.add(
            std::string_view(reinterpret_cast<const char*>(m_key.data()), m_key.size() * sizeof(char16_t)), count);
    }
    if (entry == known) {
        m_spellings.push_back(speltWord(word, spelling));
        m_places.push_back(place);
        return;
    }
    if (place < m_places[entry])
        return;
    m_places[entry] = place;
    // Equal keys have equal lengths, so only the case of letters can differ,
    // and the new spelling is written over the old: in a text "The" and
    // "the" take turns all the time.
    QString& last = m_spellings[entry];
    if (speltAs(last, word, spelling))
        return;
    auto* o = reinterpret_cast<char16_t*>(last.data());
    for (qsizetype i = 0; i < n; ++i)
        o[i] = spelt(w[i], spelling);
}

void WordTally::takeLater(const WordTally& later)
{
    for (std::size_t n = 0; n < later.size(); ++n) {
        const std::size_t known = m_table.size();
        const std::size_t entry = m_table.add(later.m_table.key(n), later.count(n));
        if (entry == known) {
            m_spellings.push_back(later.m_spellings[n]);
            m_places.push_back(later.m_places[n]);
        } else {
            m_spellings[entry] = later.m_spellings[n];
            m_places[entry] = later.m_places[n];
        }
    }
    m_latestPlace = std::max(m_latestPlace, later.m_latestPlace);
}

void WordTally::clear()
{
    m_table.clear();
    m_spellings.clear();
    m_places.clear();
    m_latestPlace = 0;
}

} // namespace qm
