// Feeds arbitrary bytes through the text intake: decoding, line splitting, the
// text type, the word analysis with settings taken from the first bytes, the
// frequency grid, the chosen words and the web-page cleaning.

#include "core/quiet_host.h"
#include "core/state/quillmark.h"
#include "core/text/frequency_export.h"
#include "core/text/text_reading.h"
#include "core/text/word_analysis.h"
#include "core/text/word_list.h"
#include "platform/text_codec.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr size_t kSettingsBytes = 4;
constexpr size_t kMaxInput = 64 * 1024; // larger inputs only slow the search down

void applySettings(qm::Quillmark& q, const uint8_t* s)
{
    q.WordCutBar.setPosition(1 + s[0] % 10);
    (s[1] % 3 == 0 ? q.RadioBtn1 : s[1] % 3 == 1 ? q.RadioBtn2 : q.RadioBtn3).setChecked(true);
    q.CBEx1.setChecked(s[2] & 1);
    q.CBEx2.setChecked(s[2] & 2);
    q.CBEx3.setChecked(s[2] & 4);
    q.CBEx4.setChecked(s[2] & 8);
    q.CBInvertChars.setChecked(s[2] & 16);
    q.IncreaseAmount.setChecked(s[2] & 32);
    q.AmountBar.setMax(250);
    q.AmountBar.setPosition(1 + s[3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kSettingsBytes || size > kMaxInput)
        return 0;
    static qm::QuietHost host(qm::PressedButton::No, false);
    qm::Quillmark q(host);
    q.rng.fixSeed(1);
    applySettings(q, data);
    const QByteArray bytes(reinterpret_cast<const char*>(data + kSettingsBytes), qsizetype(size - kSettingsBytes));

    q.SourceLines = qm::splitLines(qm::decodeText(bytes).text);
    qm::DetectTextType(q);
    q.OriginalLines = q.SourceLines;
    q.LineCount = int(q.SourceLines.size());
    qm::BuildWordList(q);
    qm::FillFrequencyGrid(q);

    // The word steps of a run: special characters removed, chosen words taken.
    q.RunInProgress = true;
    q.PuncEdit.setText(qm::CollectSpecialCharacters(q));
    qm::BuildWordList(q);
    q.RunInProgress = false;
    if (q.WordListReady) {
        qm::SelectChosenWords(q);
        for (int r = 1; r < q.StringGrid.rowCount(); ++r)
            qm::frequencyDataLine(q.StringGrid.cell(1, r), q.StringGrid.cell(2, r));
    }
    for (int c = 1; c < q.FreqGrid.columnCount(); ++c)
        qm::SortGridByColumn(q.FreqGrid, c);
    qm::AnalyseEachCharacter(q);

    for (const QString& line : q.OriginalLines)
        qm::cleanWebLine(line);
    return 0;
}
