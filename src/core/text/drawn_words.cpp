#include "core/text/drawn_words.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"

namespace qm {

QString WordForDrawing(const QString& word)
{
    if (word.size() <= kMaxDrawnWordLength)
        return word;
    qsizetype length = kMaxDrawnWordLength;
    if (word[length - 1].isHighSurrogate() && word[length].isLowSurrogate())
        --length;
    return word.left(length);
}

void CutChosenWordsForDrawing(Quillmark& q)
{
    int cut = 0;
    QString first;
    const int last = std::min<int>(q.WordAmount, static_cast<int>(q.ChosenWords.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        QString& word = q.ChosenWords[static_cast<size_t>(k)];
        if (word.size() <= kMaxDrawnWordLength)
            continue;
        if (cut++ == 0)
            first = word;
        word = WordForDrawing(word);
    }
    if (cut > 0)
        NoteWordsCutForDrawing(q, cut, first);
}

void NoteWordsCutForDrawing(Quillmark& q, int count, const QString& first)
{
    // The note names the word by its beginning: the whole word may be huge.
    const QString shown = first.left(20) + QStringLiteral("...");
    const QString text =
        count == 1 ? QStringLiteral("The word \"%1\" has %2 characters; it is drawn as its first %3.")
                         .arg(shown)
                         .arg(first.size())
                         .arg(kMaxDrawnWordLength)
                   : QStringLiteral("%1 words, the first \"%2\" with %3 characters, are longer than %4 characters; "
                                    "each is drawn as its first %4.")
                         .arg(count)
                         .arg(shown)
                         .arg(first.size())
                         .arg(kMaxDrawnWordLength);
    MessageDlg(q, text, MessageKind::Information, MessageButtons::Ok);
}

} // namespace qm
