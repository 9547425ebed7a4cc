/*
 * Finds the common-words list of the program's language and, at start-up, loads it and enters it
 * among the recent exclusion lists.
 */
#include "core/text/common_words.h"

#include "core/project/recent_files.h"
#include "core/state/quillmark.h"
#include "core/text/exclusions.h"

#include <QFileInfo>

namespace qm {

QString CommonWordsFile(const Quillmark& q)
{
    return q.folders.ExclusionsFolder + QStringLiteral("/Common words (%1).txt").arg(q.LanguageName);
}

bool OpenCommonWordsAtStart(Quillmark& q, IniFile& settings)
{
    if (!q.CommonWordsAtStart)
        return false;
    const QString path = CommonWordsFile(q);
    // The file test comes first, so a language without a list starts with no error box.
    if (!QFileInfo(path).isFile() || !LoadExclusionList(q, path))
        return false;
    EnterRecentExclusionFile(q, settings, path);
    return true;
}

} // namespace qm
