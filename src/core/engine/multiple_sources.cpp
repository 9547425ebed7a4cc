/*
 * Makes one picture from the words of several recent text files. RunMultipleSources checks the
 * settings, then reads each file in turn and lets chooseSourceWords append its words, tagged with
 * their source, to one shared vector. takeCombined sorts that vector by count and overwrites the
 * chosen-word arrays, which until then hold the words of the text being read; placeCombined then
 * starts the placement. An error during placement is caught, so control still reaches the end,
 * where the run flags are cleared.
 */
#include "core/colour/palettes.h"
#include "core/engine/canvas_grid.h"
#include "core/engine/generation_run.h"
#include "core/engine/picture_runs.h"
#include "core/engine/placement_search.h"
#include "core/engine/word_sizing.h"
#include "core/output/video_maker.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/drawn_words.h"
#include "core/text/exclusions.h"
#include "core/text/text_reading.h"
#include "core/text/word_list.h"

#include <algorithm>
#include <vector>

namespace qm {

namespace {

struct SourceWord {
    int source = 0;
    int count = 0;
    QString word;
};

// Warns with three interface texts and leaves the multiple-source mode.
void refuse(Quillmark& q, int first, int second, int third)
{
    MessageDlg(q, q.lang.interface(first) + u'\r' + q.lang.interface(second) + u'\r' + q.lang.interface(third),
               MessageKind::Warning, MessageButtons::Ok);
    // With the box cleared, the next Start takes the single-text path.
    q.CBDual.setChecked(false);
}

// The chosen words of the current text, most frequent first, as the normal
// selection makes them but without its progress texts or the overview grid.
void chooseSourceWords(Quillmark& q, int source, std::vector<SourceWord>& out)
{
    if (!q.WordListReady)
        return;
    q.WordAmount = std::max(0, std::min(q.WordAmount, q.UniqueWordCount));
    q.WordAmount = std::min<int>(q.WordAmount, static_cast<int>(q.FrequencyList.size()));
    const size_t needed = static_cast<size_t>(q.WordAmount) + 1;
    // Entries are used from index 1, hence the extra slot. The arrays only grow here, so entries
    // past WordAmount may be left over from an earlier text; the loops below stop before them.
    q.ChosenWords.resize(std::max(q.ChosenWords.size(), needed));
    q.ChosenCounts.resize(std::max(q.ChosenCounts.size(), needed));
    const qsizetype last = q.FrequencyList.size() - 1;
    for (int k = 1; k <= q.WordAmount; ++k) {
        // The list is read from its end: with 5 lines and a WordAmount of 3, k = 1, 2, 3 take the
        // lines at index 4, 3 and 2.
        const QString& line = q.FrequencyList[last - (k - 1)];
        q.ChosenCounts[static_cast<size_t>(k)] = frequencyLineCount(line);
        q.ChosenWords[static_cast<size_t>(k)] = frequencyLineWord(line);
    }
    if (q.ExclusionsActive)
        ApplyExclusions(q);
    if (q.CBInvertChars.checked())
        InvertChosenWords(q);
    CutChosenWordsForDrawing(q);
    for (int k = 1; k <= q.WordAmount; ++k)
        out.push_back({source, q.ChosenCounts[static_cast<size_t>(k)], q.ChosenWords[static_cast<size_t>(k)]});
}

// The combined list, largest counts first, into the chosen-word arrays and the
// overview grid.
void takeCombined(Quillmark& q, const std::vector<SourceWord>& all)
{
    // Nothing is merged: a word chosen from two texts stays two entries, each with its own count
    // and source.
    const int n = static_cast<int>(all.size());
    std::vector<long long> key(static_cast<size_t>(n) + 1, 0);
    std::vector<int> pay(static_cast<size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        key[static_cast<size_t>(r)] = all[static_cast<size_t>(r - 1)].count;
        pay[static_cast<size_t>(r)] = r - 1;
    }
    // The sorted keys are read from the back below. Counts 5, 9, 7 sort to 5, 7, 9 with pay 0, 2,
    // 1, so r = 1 reads pay[3] = 1, the word counted 9 times.
    ShellSortByKey(key, pay, n);
    q.WordAmount = n;
    q.UniqueWordCount = n;
    const size_t size = static_cast<size_t>(n) + 1;
    q.ChosenWords.assign(size, QString());
    q.ChosenCounts.assign(size, 0);
    q.EditedSizes.assign(size, q.BaseFontSize);
    q.ChosenSources.assign(size, 0);
    Grid& grid = q.StringGrid;
    grid.setRowCount(n + 1);
    grid.setRow(0, {QStringLiteral("nr."), q.lang.interface(233), q.lang.interface(79), q.lang.interface(234),
                    QStringLiteral("#")});
    for (int r = 1; r <= n; ++r) {
        const SourceWord& w = all[static_cast<size_t>(pay[static_cast<size_t>(n + 1 - r)])];
        const size_t k = static_cast<size_t>(r);
        q.ChosenWords[k] = w.word;
        q.ChosenCounts[k] = w.count;
        q.ChosenSources[k] = w.source;
        grid.setRow(r,
                    {QString::number(r), w.word, QString::number(w.count), QString::number(q.BaseFontSize), QString()});
    }
    grid.notifyChanged();
}

void placeCombined(Quillmark& q)
{
    // RunCaught leaves LastRunError alone on success, so an old error would otherwise still block
    // the video.
    q.LastRunError.clear();
    RunCaught(q, [&q] {
        PrepareCanvas(q);
        PlaceWords(q);
    });
}

} // namespace

void RunMultipleSources(Quillmark& q)
{
    const int sources = q.CustomBar.position();
    if (!q.CustomBox2.checked()) {
        refuse(q, 193, 194, 195);
    } else if (q.RecentTextFiles.size() < sources) {
        refuse(q, 196, 197, 195);
    } else {
        OpenProgress(q, q.lang.messages(10), q.WordAmount);
        SetProgressDetail(q, q.lang.messages(11) + QStringLiteral("..."));
        q.StatusPanel.setText(q.lang.interface(60) + QStringLiteral("..."));
        SetGauge(q, 2);
        const int perSource = q.AmountBar.position();
        std::vector<SourceWord> all;
        for (int c = 1; c <= sources; ++c) {
            ReadText(q, q.RecentTextFiles.at(c - 1));
            // perSource was read before the loop, so a cut for one text does not carry over: 80
            // wanted with a maximum of 50 gives 50, and the next text starts from 80 again.
            q.AmountBar.setPosition(std::min(perSource, q.AmountBar.max()));
            ApplyCustomColors(q);
            // Set anew for each text, so that one without a usable list adds no words but does not
            // shut out those after it.
            q.WordListReady = true;
            if (q.CustomBox.checked())
                BuildCustomWordList(q);
            else
                BuildWordList(q);
            chooseSourceWords(q, c, all);
        }
        takeCombined(q, all);
        q.RunMode = 1;
        placeCombined(q);
        if (q.CBAsMask.checked())
            RunShapePhase(q);
        if (q.RBMask1.checked())
            q.FirstLayerSaved = true;
        // PictureReady alone is not enough: after a failed placement it may still stand from the
        // previous picture.
        if (q.CBShuffle.checked() && q.LastRunError.isEmpty() && q.PictureReady)
            MakeVideo(q);
        q.StatusPanel.setText(q.lang.interface(61));
    }
    // Starting returns right after this call, so the flags must be cleared here, after a refusal
    // too; otherwise later Starts would be ignored.
    q.RunInProgress = false;
    q.ProgressRunning = false;
}

} // namespace qm
