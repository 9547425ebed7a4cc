#include "core/text/words_as_read.h"

#include "platform/ascii_case.h"

#include <algorithm>
#include <vector>

namespace qm {

bool CountFromWordsAsRead(const WordsAsRead& read, const QStringList& lines, const QString& madeBlank, int minLength,
                          WordSpelling spelling, WordTally& words)
{
    if (spelling != read.spelling || minLength < std::max(1, read.minLength) || lines != read.lines)
        return false;
    std::vector<bool> cuts(0x10000, false);
    for (const QChar c : madeBlank) {
        // A character the case mode changes may stand changed in the spellings.
        if (asciiLowerChar(c) != asciiUpperChar(c))
            return false;
        cuts[c.unicode()] = true;
    }
    // A spelling holds a blank only where the word had a "~", and holds no
    // other blank: words end at blanks.
    cuts[u' '] = cuts[u'~'];
    // Every word read stands for its occurrences: its pieces between the
    // characters made blank are the words a run counts there, and the piece
    // spelt like its last occurrence is spelt like the word's there.
    auto addPieces = [&](const WordTally& from) {
        for (std::size_t n = 0; n < from.size(); ++n) {
            const QString& word = from.spelling(n);
            const char16_t* units = reinterpret_cast<const char16_t*>(word.utf16());
            qsizetype start = 0;
            for (qsizetype i = 0; i <= word.size(); ++i) {
                if (i < word.size() && !cuts[units[i]])
                    continue;
                if (i - start >= minLength)
                    words.add(QStringView(word).mid(start, i - start), spelling, from.count(n), from.place(n));
                start = i + 1;
            }
        }
    };
    words.expect(read.words.size());
    addPieces(read.words);
    // A colon made blank joins a line's rest to its words.
    if (cuts[u':'])
        addPieces(read.afterColons);
    return true;
}

} // namespace qm
