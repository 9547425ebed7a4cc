#include "core/text/text_reading.h"

#include "core/state/quillmark.h"
#include "core/text/word_list.h"
#include "platform/text_codec.h"

#include <QFile>

namespace qm {

// Placeholder reading; the text subsystem replaces it.
bool ReadText(Quillmark& q, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    q.SourceLines = splitLines(decodeText(f.readAll()).text);
    q.OriginalLines = q.SourceLines;
    q.LineCount = static_cast<int>(q.SourceLines.size());
    q.CurrentTextFile = path;
    BuildWordList(q);
    return true;
}

bool ReadURL(Quillmark& q)
{
    return false;
}

} // namespace qm
