#pragma once

// The word counting of the supersize tool on the bytes of a text, without a
// string per word: words end at blanks and line ends, the removal characters
// are deleted, ASCII letters are lower-cased, and each word is counted in a
// WordTable under its UTF-8 bytes. Only words with bytes above 127 that the
// rules could change (a Windows-1252 text, or removal characters beyond ASCII)
// are decoded.

#include "core/text/word_table.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qm {

// How the bytes given to a ByteWordCounter are encoded.
enum class ByteCoding {
    Utf8Checked, // UTF-8 unless proven otherwise: counting fails on bytes that are not UTF-8
    Utf8Lenient, // UTF-8; bytes that are not UTF-8 become replacement characters
    Windows1252,
};

class ByteWordCounter {
public:
    // `removal`: the characters deleted from every word.
    ByteWordCounter(const QString& removal, ByteCoding coding);

    // Counts the words of `text`, which starts and ends at word borders (a
    // separator or an end of the file). False, with nothing counted reliably,
    // when a Utf8Checked text holds bytes that are not UTF-8.
    bool count(std::string_view text, WordTable& table) const;
    // The same on two threads when the text is long enough to gain from it:
    // each half into its own table.
    bool countInTwo(std::string_view text, WordTable& first, WordTable& second) const;

    static bool isSeparator(char c) { return c == ' ' || c == '\n' || c == '\r'; }

private:
    enum Kind : std::uint8_t { Keep, Separator, Removed, Decode };

    // A word of undecided bytes, decoded, cleaned and counted under its UTF-8 bytes.
    void countDecoded(std::string_view word, WordTable& table) const;

    ByteCoding m_coding;
    std::array<Kind, 256> m_kind{};
    std::array<Kind, 256> m_kindDecodingHigh{}; // for text that is not valid UTF-8
    std::array<unsigned char, 256> m_lower{};
    std::vector<bool> m_removal; // one flag per UTF-16 code, for decoded words
    bool m_lettersKept = true;   // no ASCII letter is a removal character: letters go eight at a time
};

// Whether UTF-8 word `a` comes before `b` in the order of their UTF-16 code
// units (the order of the frequency file): only characters beyond U+FFFF sort
// otherwise than their bytes, before U+E000 to U+FFFF instead of after.
bool utf16OrderLess(std::string_view a, std::string_view b);

} // namespace qm
