#include "core/text/drawn_words.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"

#include <QTextBoundaryFinder>

namespace qm {

QString WordForDrawing(const QString& word)
{
    if (word.size() <= kMaxDrawnWordLength)
        return word;
    // Cut where one letter ends and the next begins, so a letter keeps its
    // marks and an emoji its modifiers. The boundary at the limit depends
    // only on the characters before it and the one after.
    const QString head = word.left(kMaxDrawnWordLength + 1);
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, head);
    letters.setPosition(kMaxDrawnWordLength);
    qsizetype length = letters.isAtBoundary() ? kMaxDrawnWordLength : letters.toPreviousBoundary();
    if (length <= 0) {
        // One "letter" longer than the limit (a pile of marks): cut between code points.
        length = kMaxDrawnWordLength;
        if (word[length - 1].isHighSurrogate() && word[length].isLowSurrogate())
            --length;
    }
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
    // The texts come from the language file; one from before they existed
    // gives the English ones, so the note never shows empty.
    QString one = q.lang.named(QStringLiteral("WordCutMsg"));
    QString several = q.lang.named(QStringLiteral("WordsCutMsg"));
    if (one.isEmpty())
        one = QStringLiteral("The word \"%1\" has %2 characters; it is drawn as its first %3.");
    if (several.isEmpty())
        several = QStringLiteral("%1 words, the first \"%2\" with %3 characters, are longer than %4 characters; "
                                 "each is drawn as its first %4.");
    // One pass over the text, so a word holding "%2" stays as it is.
    const QString size = QString::number(first.size());
    const QString limit = QString::number(kMaxDrawnWordLength);
    const QString text = count == 1 ? one.arg(shown, size, limit) : several.arg(QString::number(count), shown, size, limit);
    MessageDlg(q, text, MessageKind::Information, MessageButtons::Ok);
}

} // namespace qm
