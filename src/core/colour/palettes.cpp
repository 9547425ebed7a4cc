/*
 * Fills and shows the palette table that word and background colours are taken from. The table
 * holds the button face at 0, the palette colours from 1 to PaletteCount, then white and black.
 * Its colours come either from a GIF colour map or from PersonalColours, and PaletteCount has to
 * be set before the closing entries are written, as it gives their places. Reading a file changes
 * the table first, then the bar, the previews and the picture, which all depend on it.
 */
#include "core/colour/palettes.h"

#include "core/colour/colour_preview.h"
#include "core/colour/colour_variation.h"
#include "core/engine/redraw.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/gif_palette.h"
#include "platform/rounding.h"

#include <QDir>

#include <algorithm>

namespace qm {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFu;
constexpr std::uint32_t kBlack = 0x000000u;
// The most palette colours the table keeps, and the most map entries looked at.
constexpr int kMaxPaletteColours = 100;
constexpr int kMaxMapEntries = 242;
constexpr int kStripPatch = 20;

std::uint32_t toRgbValue(QRgb c)
{
    // QRgb keeps red above green and blue, the table keeps it in the low byte: red 255, green 128,
    // blue 0 becomes 0x0080FF.
    return std::uint32_t(qRed(c)) | (std::uint32_t(qGreen(c)) << 8) | (std::uint32_t(qBlue(c)) << 16);
}

// Entry 0 the button face, then white and black after the palette colours.
void closePaletteTable(Quillmark& q)
{
    // With the full 100 colours these are entries 101 and 102.
    q.PaletteColours[std::size_t(q.PaletteCount + 1)] = kWhite;
    q.PaletteColours[std::size_t(q.PaletteCount + 2)] = kBlack;
    q.PaletteColours[0] = kButtonFaceColour;
}

void fillPaletteTable(Quillmark& q, const std::vector<QRgb>& map)
{
    // j counts the colours kept, so skipped entries leave no gaps: a map of white, black and red
    // gives red at 1, white at 2, black at 3. Duplicates stay and are picked more often.
    int j = 0;
    const int m = std::min<int>(int(map.size()), kMaxMapEntries);
    for (int i = 0; i < m; ++i) {
        const std::uint32_t c = toRgbValue(map[std::size_t(i)]);
        if (c == kWhite || c == kBlack)
            continue;
        ++j;
        if (j <= kMaxPaletteColours)
            q.PaletteColours[std::size_t(j)] = c;
    }
    q.PaletteCount = std::min(j, kMaxPaletteColours);
    closePaletteTable(q);
}

void drawPaletteImage(Quillmark& q)
{
    // The preview's size is taken modulo 256, as the design's byte-sized fields did.
    const int w = q.PaletteImg32.designWidth() % 256;
    const int h = q.PaletteImg32.designHeight() % 256;
    QImage image = BlankPreview(w, h);
    // Each patch starts where the previous one ends, so rounding leaves no gaps: three colours on
    // 200 pixels meet at 67 and 133. An empty palette skips the loop and its division.
    for (int k = 1; k <= q.PaletteCount; ++k)
        FillPatch(image, roundEven((k - 1) * w / double(q.PaletteCount)), 0, roundEven(k * w / double(q.PaletteCount)),
                  h, q.PaletteColours[std::size_t(k)]);
    q.PaletteImg32.setImage(image);
}

} // namespace

void ReadPaletteList(Quillmark& q)
{
    QStringList names;
    const QFileInfoList files =
        QDir(q.folders.ColoursFolder).entryInfoList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name);
    // The names lose only the last suffix, and GIFPalette adds ".gif" again to find the file.
    for (const QFileInfo& f : files)
        names.append(f.completeBaseName());
    q.PaletteNames = names;
    q.GifColorBox.setItems(names);
    q.BackgroundIndex = 1;
    q.GifColorBox.setItemIndex(0);
}

void GIFPalette(Quillmark& q, Control* sender)
{
    (void)sender;
    const QString name = q.GifColorBox.text();
    if (name.isEmpty())
        return;
    QString error;
    const auto map =
        readGifColourMap(ProgramFolders::join(q.folders.ColoursFolder, name + QStringLiteral(".gif")), &error);
    if (!map) {
        MessageDlg(q, error, MessageKind::Error, MessageButtons::Ok);
        return;
    }
    fillPaletteTable(q, *map);
    // The range must fit the new table before the position is set.
    q.BackColorBar.setMax(q.PaletteCount + 2);
    drawPaletteImage(q);
    DrawPaletteStrip(q);
    if (!q.StartupFinished)
        q.BackColorBar.setPosition(q.PaletteCount + 2);
    // The educational layout sets the background itself (GIFPEduPalette).
    if (q.EducationalLayout)
        return;
    const bool whiteBackground = q.BackPanel.colour() == kWhite;
    // The last position is black and the one before it white: with 30 colours, 32 and 31.
    q.BackColorBar.setPosition(whiteBackground ? q.BackColorBar.max() - 1 : q.BackColorBar.max());
    // The same position can name another colour in the new table, so index and panel are refreshed
    // here; without a sender this leaves the redraw to the next line.
    BackColorBarChange(q, nullptr);
    RedrawTagloom(q, nullptr);
}

void DrawPaletteStrip(Quillmark& q)
{
    // Entry 0 is left out: three colours give 100 pixels, with white from 60 and black from 80.
    QImage strip = BlankPreview(kStripPatch * q.PaletteCount + 2 * kStripPatch, q.EditImg.designHeight());
    for (int k = 1; k <= q.PaletteCount + 2; ++k)
        FillPatch(strip, kStripPatch * (k - 1), 0, kStripPatch * k, strip.height(), q.PaletteColours[std::size_t(k)]);
    q.EditImg.setImage(strip);
}

void ApplyCustomColors(Quillmark& q)
{
    const int n = q.CustomBar.position();
    q.PaletteCount = n;
    // Older entries beyond n + 2 stay in the table; PaletteCount keeps the random and sequential
    // picks away from them.
    for (int i = 1; i <= n; ++i)
        q.PaletteColours[std::size_t(i)] = q.PersonalColours[std::size_t(i)];
    closePaletteTable(q);
}

} // namespace qm
