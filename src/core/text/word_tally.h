#pragma once

#include "core/text/word_table.h"

#include <QString>
#include <QStringView>

#include <string>
#include <vector>

namespace qm {

// How a counted word is spelt: as written, or with its ASCII letters in
// capitals or in lower case (the case mode of the analysis).
enum class WordSpelling { AsWritten, Capitals, LowerCase };

// The accepted words of a plain text, counted as they come: one entry per
// word, where words equal without the case of ASCII letters are one word,
// spelt like its last occurrence. A "~" in a word stands for a blank.
class WordTally {
public:
    // Adds one occurrence of `word`, the latest so far.
    void add(QStringView word, WordSpelling spelling) { add(word, spelling, 1, m_latestPlace); }
    // Adds `count` occurrences of `word`, the last of them seen at `place` in
    // the text (any order of places, larger ones later in the text): an
    // entry is spelt like its occurrence at the largest place, the later one
    // when two are equal. So a tally made from pieces of a text, taken in any
    // order, is spelt as one made word by word.
    void add(QStringView word, WordSpelling spelling, std::uint64_t count, std::uint64_t place);

    std::size_t size() const { return m_spellings.size(); }
    std::uint64_t count(std::size_t entry) const { return m_table.count(entry); }
    const QString& spelling(std::size_t entry) const { return m_spellings[entry]; }
    // Where the occurrence the entry is spelt like was seen.
    std::uint64_t place(std::size_t entry) const { return m_places[entry]; }
    // The number of words counted, the repeated ones included.
    std::uint64_t total() const { return m_table.total(); }
    // Takes in the tally of the text that follows this one's: the counts add
    // up, the words new to this tally follow its own in their order, and a
    // word spelt in both takes the later spelling (and place). The result is
    // the tally of the two texts counted as one.
    void takeLater(const WordTally& later);
    // Makes room for about `words` distinct words before the first is added.
    void expect(std::size_t words)
    {
        m_table.expect(words);
        m_spellings.reserve(words);
        m_places.reserve(words);
    }
    void clear();

private:
    WordTable m_table;                   // keyed by the word lower-cased, as UTF-16 units
    std::vector<QString> m_spellings;    // by entry
    std::vector<std::uint64_t> m_places; // by entry
    std::uint64_t m_latestPlace = 0;     // the largest place given so far
    std::u16string m_key;                // scratch for the key of the word being added
};

} // namespace qm
