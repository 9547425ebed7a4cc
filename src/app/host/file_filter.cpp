#include "app/host/file_filter.h"

namespace qm {

QStringList QtFileFilters(const QString& designFilter)
{
    const QStringList parts = designFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(u';', u' ');
        patterns = patterns.simplified();
        if (patterns.isEmpty())
            continue;
        // Qt reads the patterns from the last brackets of an entry: the caption's
        // own list of patterns gives way to the real one.
        if (caption.endsWith(u')') && caption.contains(u'('))
            caption = caption.left(caption.lastIndexOf(u'(')).trimmed();
        filters.append(caption.isEmpty() ? patterns : caption + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

} // namespace qm
