#pragma once

#include "core/text/text_reading.h"
#include "core/text/word_analysis.h"
#include "core/text/word_list.h"
#include "support/quillmark_fixture.h"

#include <QStringList>

namespace qm::test {

// A started program for the text tests, with helpers that read small texts the
// way the program does.
class TextFixture : public QuillmarkFixture {
protected:
    // Writes the lines (LF line ends, UTF-8) to a file and reads it with ReadText.
    bool readLines(const QStringList& lines, const QString& name = QStringLiteral("text.txt"))
    {
        return ReadText(q(), writeFile(name, lines.join(u'\n').toUtf8() + '\n'));
    }

    // The word steps of the Start command: text restored, special characters
    // collected and removed, the list built again.
    void runWordSteps()
    {
        q().RunInProgress = true;
        if (q().TextDirty)
            q().SourceLines = q().OriginalLines;
        q().PuncEdit.setText(CollectSpecialCharacters(q()));
        BuildWordList(q());
        q().RunInProgress = false;
        q().TextDirty = false;
    }

    int warningCount() const
    {
        int n = 0;
        for (const auto& m : host.messages)
            n += m.kind == MessageKind::Warning || m.kind == MessageKind::Error;
        return n;
    }

    QStringList chosenWords() const
    {
        QStringList words;
        for (int k = 1; k <= q_const().WordAmount; ++k)
            words.append(q_const().ChosenWords[static_cast<size_t>(k)]);
        return words;
    }

private:
    const Quillmark& q_const() const { return const_cast<TextFixture*>(this)->q(); }
};

} // namespace qm::test
