#include "core/project/raw_data_file.h"

#include "core/colour/word_colour.h"
#include "core/engine/canvas_grid.h"
#include "core/engine/placement_search.h"
#include "core/engine/redraw.h"
#include "core/project/raw_data_format.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/drawn_words.h"
#include "core/type/font_choice.h"
#include "platform/atomic_save.h"
#include "platform/raw_cipher.h"
#include "platform/rounding.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <exception>
#include <optional>

namespace qm {

bool WriteRawDataLines(const QString& path, const QStringList& lines, const QString& passphrase, QString* error)
{
    QByteArray cipher;
    if (!encipherRawData(encodeLines(lines, TextEncoding::Utf8), passphrase, &cipher, error))
        return false;
    return writeFileAtomically(path, cipher, error);
}

std::optional<QStringList> ReadRawDataLines(const QString& path, const QString& passphrase, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read \"%1\": %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QByteArray plain;
    if (!decipherRawData(f.readAll(), passphrase, &plain, error))
        return std::nullopt;
    return splitLines(decodeText(plain).text);
}

bool WriteRawData(Quillmark& q, QString* error)
{
    // The button-face reference is stored as the colour it stands for.
    const QStringList lines = RawDataLines(ResolveSystemColour(q.BackgroundColour), q.CanvasWidth, q.CanvasHeight,
                                           q.PlacedWords, q.PlacedCount, [&q](int i) { return FontNameAt(q, i); });
    return WriteRawDataLines(q.RawDataFile, lines, q.RawDataPassphrase, error);
}

namespace {

// The parsed file when it suits the prepared canvas; nullopt for a damaged or
// foreign file or one made for another canvas size.
std::optional<RawDataContent> suitableContent(const Quillmark& q, const QStringList& lines)
{
    RawDataContent content = ParseRawDataLines(lines);
    // A foreign file deciphers to lines without a canvas size: refuse it too.
    if (!content.valid || !content.width || !content.height)
        return std::nullopt;
    if (*content.width != q.CanvasWidth || *content.height != q.CanvasHeight)
        return std::nullopt;
    return content;
}

void fillOverviewRows(Quillmark& q)
{
    if (q.StringGrid.rowCount() < q.PlacedCount + 1)
        q.StringGrid.setRowCount(q.PlacedCount + 1);
    for (int n = 1; n <= q.PlacedCount; ++n) {
        const TPlaced& e = q.PlacedWords[static_cast<size_t>(n)];
        q.StringGrid.setCell(0, n, QString::number(n));
        q.StringGrid.setCell(1, n, e.Text);
        q.StringGrid.setCell(2, n, QString::number(e.Count));
        q.StringGrid.setCell(3, n, QString::number(e.FontSize));
        q.StringGrid.setCell(4, n, QStringLiteral("x"));
    }
}

// Marks each placed word's footprint in WordIndexMap with its number, at the
// cells the placement gave it: the trial bitmap centred on the word's grid cell.
void markWordNumbers(Quillmark& q)
{
    std::vector<std::int32_t> scratch;
    const double cell = q.CellSize;
    const int radius = FootprintBlurRadius(q.DensityBar.position(), q.CellSize, q.AntialiasFlag);
    for (int n = 1; n <= q.PlacedCount; ++n) {
        const TPlaced& e = q.PlacedWords[static_cast<size_t>(n)];
        q.WordFont = q.CanvasFont;
        q.WordFont.family = FontNameAt(q, e.FontIndex);
        q.WordFont.sizePt = e.FontSize;
        const int angle = roundEven(static_cast<double>(e.Angle));
        RenderWordBitmap(q, e.Text, angle, e.FontIndex, Blur::Deferred);
        const std::vector<QPoint> cells = BuildBlurredFootprint(q.WordBitmap, q.CellSize, radius, scratch);
        // A bent word's position is its drawing origin, the bend offset away
        // from the centre of its trial bitmap.
        const QPoint centre = QPoint(e.X, e.Y) - q.WordBendOffset.value_or(QPoint());
        const int dx = roundEven(centre.x() / cell) - roundEven(q.WordBitmap.width() / cell / 2);
        const int dy = roundEven(centre.y() / cell) - roundEven(q.WordBitmap.height() / cell / 2);
        const std::uint32_t number = EncodeWordNumber(n);
        for (const QPoint& c : cells) {
            const int x = c.x() + dx;
            const int y = c.y() + dy;
            if (x >= 0 && y >= 0 && x < q.WordIndexMap.width() && y < q.WordIndexMap.height())
                reinterpret_cast<std::uint32_t*>(q.WordIndexMap.scanLine(y))[x] = number;
        }
    }
}

// The source colour a multiple-source picture gives chosen word k, or nothing.
std::optional<std::uint32_t> sourceColour(const Quillmark& q, int k)
{
    if (!q.CBDual.checked() || !q.CustomBox2.checked() || k >= static_cast<int>(q.ChosenSources.size()))
        return std::nullopt;
    const int entry = std::clamp(q.ChosenSources[static_cast<size_t>(k)], 0, int(q.PaletteColours.size()) - 1);
    return ResolveSystemColour(q.PaletteColours[static_cast<size_t>(entry)]);
}

// The file does not store which chosen word a placed word is. It is found
// again among the chosen words by its text, then by its count, and in a
// multiple-source picture by its source's colour, so that a recolouring
// colours every word as the run did. A word not among them gets 0.
void findChosenEntries(Quillmark& q)
{
    const int last = std::min(q.WordAmount, static_cast<int>(q.ChosenWords.size()) - 1);
    QHash<QString, QList<int>> byText;
    for (int k = 1; k <= last; ++k)
        byText[q.ChosenWords[static_cast<size_t>(k)]].append(k);
    for (int n = 1; n <= q.PlacedCount; ++n) {
        TPlaced& e = q.PlacedWords[static_cast<size_t>(n)];
        e.ChosenIndex = 0;
        int bestScore = -1;
        for (const int k : byText.value(e.Text)) {
            const bool sameCount =
                k < static_cast<int>(q.ChosenCounts.size()) && q.ChosenCounts[static_cast<size_t>(k)] == e.Count;
            const std::optional<std::uint32_t> colour = sourceColour(q, k);
            const int score = (sameCount ? 2 : 0) + (colour && *colour == (e.Color & 0xFFFFFFu) ? 1 : 0);
            if (score > bestScore) {
                bestScore = score;
                e.ChosenIndex = k;
            }
        }
    }
}

// A word too long to be drawn whole (a damaged or crafted file) is cut as a
// chosen word is, and the cut is noted.
void cutLongWords(Quillmark& q)
{
    int cut = 0;
    QString first;
    for (TPlaced& e : q.PlacedWords) {
        if (e.Text.size() <= kMaxDrawnWordLength)
            continue;
        if (cut++ == 0)
            first = e.Text;
        e.Text = WordForDrawing(e.Text);
    }
    if (cut > 0)
        NoteWordsCutForDrawing(q, cut, first);
}

void refuse(Quillmark& q)
{
    MessageDlg(q, q.lang.messages(40), MessageKind::Warning, MessageButtons::Ok);
}

} // namespace

bool ReadRawData(Quillmark& q)
{
    QString error;
    QFile probe(q.RawDataFile);
    if (!probe.open(QIODevice::ReadOnly)) {
        MessageDlg(q, probe.errorString(), MessageKind::Error, MessageButtons::Ok);
        return false;
    }
    probe.close();
    const std::optional<QStringList> lines = ReadRawDataLines(q.RawDataFile, q.RawDataPassphrase, &error);
    if (!lines) {
        refuse(q);
        return false;
    }
    // Nothing of the picture changes unless the whole file is good.
    const EngineState savedEngine = q;
    const std::uint32_t savedBackground = q.BackgroundColour;
    std::optional<RawDataContent> content;
    try {
        PrepareCanvas(q);
        content = suitableContent(q, *lines);
        if (content) {
            q.BackgroundColour = content->background;
            q.CanvasBitmap = QImage(q.CanvasWidth, q.CanvasHeight, QImage::Format_ARGB32);
            q.CanvasBitmap.fill(ToArgb(q.BackgroundColour));
            SetGridParameters(q);
        }
    } catch (const std::exception&) {
        content.reset();
    }
    if (!content) {
        static_cast<EngineState&>(q) = savedEngine;
        q.BackgroundColour = savedBackground;
        refuse(q);
        return false;
    }
    q.PlacedWords = std::move(content->words);
    q.PlacedCount = static_cast<int>(q.PlacedWords.size()) - 1;
    q.BentCharCount = 0;
    findChosenEntries(q);
    cutLongWords(q);
    fillOverviewRows(q);
    q.PictureReady = true;
    q.RestoringPicture = true;
    RedrawTagloom(q, nullptr);
    markWordNumbers(q);
    q.RestoringPicture = false;
    return true;
}

} // namespace qm
