#include "core/text/word_list.h"

#include "core/state/quillmark.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace qm {

// Placeholder word list: whitespace-separated words counted as they stand. The
// text subsystem replaces it with the full analysis.
void BuildWordList(Quillmark& q)
{
    QHash<QString, int> counts;
    for (const QString& line : q.SourceLines)
        for (const QString& w : line.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts))
            if (w.size() >= q.WordCutBar.position())
                ++counts[w];
    q.FrequencyList.clear();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        q.FrequencyList.append(QStringLiteral("%1 %2").arg(it.value(), 8, 10, QLatin1Char('0')).arg(it.key()));
    q.FrequencyList.sort(Qt::CaseInsensitive);
    q.UniqueWordCount = static_cast<int>(q.FrequencyList.size());
    q.WordAmount = q.AmountBar.position();
    q.WordListReady = q.UniqueWordCount > 0;
}

void BuildCustomWordList(Quillmark& q)
{
    BuildWordList(q);
}

void SelectChosenWords(Quillmark& q)
{
    q.WordAmount = std::min(q.WordAmount, q.UniqueWordCount);
    q.ChosenWords.assign(static_cast<size_t>(q.WordAmount) + 2, QString());
    q.ChosenCounts.assign(static_cast<size_t>(q.WordAmount) + 2, 0);
    q.EditedSizes.assign(static_cast<size_t>(q.WordAmount) + 2, q.BaseFontSize);
    for (int k = 1; k <= q.WordAmount; ++k) {
        const QString& line = q.FrequencyList[q.FrequencyList.size() - k];
        q.ChosenCounts[static_cast<size_t>(k)] = line.left(8).toInt();
        q.ChosenWords[static_cast<size_t>(k)] = line.mid(9);
    }
}

void FillFrequencyGrid(Quillmark& q) {}

void SortGridByColumn(Grid& grid, int column) {}

} // namespace qm
