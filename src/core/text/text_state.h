#pragma once

#include "platform/text_codec.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace qm {

struct WordsAsRead;

// The source text and the word lists made from it. Arrays of words are
// numbered from 1; element 0 carries nothing.
struct TextState {
    QStringList SourceLines;    // the current source text, one entry per line
    QStringList OriginalLines;  // the text as loaded; restores SourceLines before a run
    QStringList ExclusionLines; // lines of the current exclusion list
    int LineCount = 0;
    bool IsDataText = false; // every line carries its own count ("word: 12")
    bool TextDirty = false;  // SourceLines must be refreshed before the next run
    bool ExclusionsActive = false;

    // The word occurrences are counted as they are read (one entry per distinct
    // word) rather than kept and sorted, so there is no WordTokens list.
    QStringList FrequencyList; // "%8.8d %s" lines, ascending; the most frequent last
    // The last count of the text: reading a text and the start of a run, or
    // two runs, count the same lines with the same settings only once.
    struct WordCount {
        bool valid = false;
        QStringList preparedLines; // SourceLines as the count found them, readied
        int minLength = 0;         // WordCutBar before the count
        int caseMode = 0;
        bool dataText = false;
        QStringList finalLines; // SourceLines after the count
        int finalMinLength = 0; // WordCutBar after the count (lowered for a short text)
        int shortest = 0;       // the length of the shortest word counted
        QStringList frequencyList;
    } LastWordCount;
    // The words of the last count made without special characters (as a text
    // is read), from which a run's count can be made.
    std::shared_ptr<const WordsAsRead> ReadWords;
    int UniqueWordCount = 0;
    bool WordListReady = false;

    std::vector<QString> ChosenWords; // 1-based: the words of one picture, most frequent first
    std::vector<int> ChosenCounts;    // 1-based, parallel to ChosenWords
    std::vector<int> EditedSizes;     // 1-based font sizes from column 3 of the overview grid
    std::vector<int> ChosenSources;   // 1-based source numbers of a multiple-source run
    std::vector<int> OwnWordSizes;    // 1-based sizes of the educational own words
    int WordAmount = 0;               // number of words to place

    QString CurrentTextFile;
    QString CurrentExclusionFile;
    TextEncoding CurrentTextEncoding = TextEncoding::Ascii; // of the last file read into SourceLines
    bool URLChanged = true;                                 // the web address must be fetched again
    int WebTimeoutMs = 8000;                                // a web page that takes longer is a failed request
    qint64 WebMaxBytes = 8LL << 20;                         // a larger web page is a failed request

    // Supersize texts.
    QString SuperFile;
    bool SuperRunning = false;
    // The file is read, counted and the window's messages let through in
    // pieces of this size: large enough to keep reading cheap, small enough
    // for a live window (a few tens of milliseconds each).
    qint64 SuperBlockBytes = 4LL << 20;
};

} // namespace qm
