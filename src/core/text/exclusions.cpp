/*
 * Keeps one exclusion list in the program state and filters the chosen words with it. Loading sets
 * path, lines, panel and flags together; opening also reads the current text again, and discarding
 * clears the flags but keeps path and lines. ApplyExclusions does not look at ExclusionsActive, so
 * whether to filter is its caller's decision.
 */
#include "core/text/exclusions.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/common_words.h"
#include "core/text/text_file.h"
#include "core/text/text_reading.h"
#include "platform/ascii_case.h"

#include <QFileInfo>
#include <QSet>

namespace qm {

namespace {

// An exclusion list is a short list of words; a larger file is not one.
constexpr qint64 kMaxExclusionFileBytes = 16LL * 1024 * 1024;

} // namespace

bool LoadExclusionList(Quillmark& q, const QString& path)
{
    const TextFileLines read = readTextFileLines(path, kMaxExclusionFileBytes);
    // Nothing in q has changed yet, so a failed read leaves the former list fully in use.
    if (!read.ok) {
        MessageDlg(q, read.error, MessageKind::Error, MessageButtons::Ok);
        return false;
    }
    q.CurrentExclusionFile = path;
    q.ExclusionLines = read.lines;
    q.ExclPanel.setText(u' ' + QFileInfo(path).completeBaseName() + u' ');
    q.ExclusionsActive = true;
    q.CommonWordsAtStart = path == CommonWordsFile(q);
    return true;
}

bool OpenExclusionFile(Quillmark& q, const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!LoadExclusionList(q, path))
        return false;
    if (!q.CurrentTextFile.isEmpty())
        ReadText(q, q.CurrentTextFile);
    return true;
}

void OffLoadExclusions(Quillmark& q)
{
    q.ExclusionsActive = false;
    q.CommonWordsAtStart = false;
    q.ExclPanel.setText(q.lang.interface(144));
}

void ApplyExclusions(Quillmark& q)
{
    const TextFileLines read = readTextFileLines(q.CurrentExclusionFile, kMaxExclusionFileBytes);
    if (read.ok)
        q.ExclusionLines = read.lines;
    else
        MessageDlg(q, read.error, MessageKind::Error, MessageButtons::Ok);
    QSet<QString> excluded;
    for (const QString& line : q.ExclusionLines)
        excluded.insert(asciiLower(line));
    int kept = 0;
    // Moves the kept words forward in place; `kept` never passes k, so no entry is overwritten
    // before it is read. With "the", "cat", "The", "dog" and the line "the", "cat" goes to 1,
    // "dog" to 2, and WordAmount drops from 4 to 2.
    for (int k = 1; k <= q.WordAmount; ++k) {
        const size_t from = static_cast<size_t>(k);
        if (excluded.contains(asciiLower(q.ChosenWords[from])))
            continue;
        ++kept;
        const size_t to = static_cast<size_t>(kept);
        q.ChosenWords[to] = q.ChosenWords[from];
        q.ChosenCounts[to] = q.ChosenCounts[from];
    }
    q.WordAmount = kept;
}

} // namespace qm
