/*
 * Puts one more word into a selected area of the finished picture, and can take it back. A fill
 * crops the selection, grows a rectangle from each seed, keeps the largest, then picks a word and
 * a size for it. Only after the last refusal does it change the picture, the placed-words list and
 * the cell map, having first saved the old state as the single undo step. Undo relies on the
 * filled word still being the last list entry. PlacedWords and ChosenWords are used from index 1,
 * so the list holds PlacedCount + 1 entries.
 */
#include "core/engine/selection_fill.h"

#include "core/colour/word_colour.h"
#include "core/engine/placement_search.h"
#include "core/engine/redraw.h"
#include "core/engine/word_drawing.h"
#include "core/engine/word_sizing.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"
#include "platform/rounding.h"

#include <cmath>
#include <limits>

namespace qm {

namespace {

// Ink pixels a side must cross before it stops.
constexpr int kInkLimit = 10;
// The smallest selection edge, the smallest free rectangle edge and the
// smallest word size that a fill accepts.
constexpr int kMinSelection = 10;
// Compared with right - left and bottom - top, so an edge of 11 spans 12 pixel positions.
constexpr int kMinRectangle = 11;
constexpr int kMinWordSize = 4;
// One below kMinWordSize: a word that fits only at 3 points ends up as NoSize, just like one that
// does not fit at all.
constexpr int kFirstTriedSize = 3;

// The values index the count and frozen arrays and bound the loops from Top to Right. The switches
// below treat Right as their default case.
enum Side { Top, Left, Bottom, Right };

class InkCounter {
public:
    // Keeps a reference to the picture, which must outlive the counter. Alpha is masked off here
    // and in ink(), so only the colour decides what counts as ink.
    InkCounter(const QImage& picture, std::uint32_t background)
        : m_picture(picture), m_background(ToArgb(background) & 0xFFFFFFu)
    {
    }

    bool ink(int x, int y) const
    {
        // Positions off the picture count as free.
        if (x < 0 || y < 0 || x >= m_picture.width() || y >= m_picture.height())
            return false;
        return (m_picture.pixel(x, y) & 0xFFFFFFu) != m_background;
    }

    int row(int y, int x0, int x1) const
    {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            n += ink(x, y) ? 1 : 0;
        return n;
    }

    int column(int x, int y0, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += ink(x, y) ? 1 : 0;
        return n;
    }

private:
    const QImage& m_picture;
    std::uint32_t m_background;
};

// Returns a reference so that the grower can move whichever side it is handling in place.
int& sidePosition(GrownRect& r, int side)
{
    switch (side) {
    case Top:
        return r.top;
    case Left:
        return r.left;
    case Bottom:
        return r.bottom;
    default:
        return r.right;
    }
}

// Counts along the side's whole current length, both corners included, so a corner pixel counts
// for two sides.
int inkOnSide(const InkCounter& ink, const GrownRect& r, int side)
{
    switch (side) {
    case Top:
        return ink.row(r.top, r.left, r.right);
    case Left:
        return ink.column(r.left, r.top, r.bottom);
    case Bottom:
        return ink.row(r.bottom, r.left, r.right);
    default:
        return ink.column(r.right, r.top, r.bottom);
    }
}

bool atBorder(const GrownRect& r, int side, int w, int h)
{
    switch (side) {
    case Top:
        return r.top <= 0;
    case Left:
        return r.left <= 0;
    case Bottom:
        return r.bottom >= h - 1;
    default:
        return r.right >= w - 1;
    }
}

// Outward is up for the top, left for the left side, and so on.
int outward(int side)
{
    return side == Top || side == Left ? -1 : 1;
}

// The inked columns a..b and rows u..v of `text` drawn unrotated at the top-left
// of a white bitmap of its own text size W × H.
struct InkBox {
    int a, b, u, v, width, height;
};

// Starts from an inverted box (a at the width, b at -1), so the first inked pixel sets all four
// limits and b stays negative if none is found. The word is drawn in black on white, which makes
// any pixel that is not pure white ink, faint antialiased edges included.
InkBox inkBox(const DrawingFont& font, const QString& text, Antialias antialias)
{
    const QSize size = TextExtent(font, text);
    InkBox box{size.width(), -1, size.height(), -1, size.width(), size.height()};
    // An empty text may measure 0 pixels, so the bitmap is kept at least 1 × 1.
    QImage bitmap(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_ARGB32);
    bitmap.fill(0xFFFFFFFFu);
    DrawingFont black = font;
    black.colour = 0;
    DrawWordAtCorner(bitmap, black, text, 0.0f, antialias);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) != 0xFFFFFFFFu) {
                box.a = std::min(box.a, x);
                box.b = std::max(box.b, x);
                box.u = std::min(box.u, y);
                box.v = std::max(box.v, y);
            }
    if (box.b < 0) // no ink at all: the text box itself
        box = {0, size.width(), 0, size.height(), size.width(), size.height()};
    return box;
}

// The chosen word (1 .. WordAmount) whose width / height is closest to `target`;
// the first of equally close ones.
int closestWord(const Quillmark& q, const DrawingFont& font, double target)
{
    int best = 1;
    double bestDistance = std::numeric_limits<double>::infinity();
    const int last = std::min(q.WordAmount, static_cast<int>(q.ChosenWords.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const QSize size = TextExtent(font, q.ChosenWords[static_cast<size_t>(i)]);
        if (size.height() <= 0)
            continue;
        // Comparing proportions needs no final size. With a target of 3.0, a 60 × 20 word has
        // distance 0 and an 80 × 20 word has distance 1, so the first wins. The strict comparison
        // below keeps the earlier of two equals, and word 1 is returned if none has a height.
        const double distance = std::abs(size.width() / double(size.height()) - target);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// The last size, counting up from 3 points and at most BaseFontSize, at which
// `text` fits along × across pixels (2 when even 3 points does not fit).
int fittingSize(const Quillmark& q, DrawingFont font, const QString& text, int along, int across)
{
    int size = kFirstTriedSize;
    for (;; ++size) {
        if (size > q.BaseFontSize)
            break;
        // The font is a by-value copy, so the caller's size stays unset until it stores the
        // result.
        font.sizePt = size;
        const QSize extent = TextExtent(font, text);
        if (extent.width() > along || extent.height() > across)
            break;
    }
    // The loop leaves on the first size that fails, hence the step back. If 12 fits and 13 does
    // not, the result is 12; if everything fits with BaseFontSize 20, the loop ends at 21 and
    // gives 20.
    return size - 1;
}

// Writes the word's number into each map cell its footprint covers; cells off the map are skipped.
// The number comes from PlacedCount, so the count must already include the word. This also
// overwrites the shared WordFont and WordBitmap.
void markWordCells(Quillmark& q, const DrawingFont& font, const QString& word, int angle, int fontIndex, int cx, int cy)
{
    if (q.WordIndexMap.isNull())
        return;
    q.WordFont = font;
    RenderWordBitmap(q, word, angle, fontIndex);
    const int cell = std::max(1, q.CellSize);
    const double halfW = q.WordBitmap.width() / double(cell) / 2.0;
    const double halfH = q.WordBitmap.height() / double(cell) / 2.0;
    const std::uint32_t number = EncodeWordNumber(q.PlacedCount);
    for (const QPoint& p : BuildFootprint(q.WordBitmap, cell)) {
        // Moves a footprint cell from the word bitmap's corner to the map, with the bitmap centred
        // on cx. With cells of 4 pixels, cx 100 and a bitmap 40 wide, halfW is 5 and footprint
        // column 0 lands at 25 + 0 - 5 = 20.
        const int gx = roundEven(cx / double(cell) + p.x() - halfW);
        const int gy = roundEven(cy / double(cell) + p.y() - halfH);
        if (gx >= 0 && gy >= 0 && gx < q.WordIndexMap.width() && gy < q.WordIndexMap.height())
            q.WordIndexMap.setPixel(gx, gy, number);
    }
}

void tooSmall(Quillmark& q)
{
    MessageDlg(q, q.lang.messages(43), MessageKind::Warning, MessageButtons::Ok);
}

GrownRect largestFreeRectangle(const QImage& work, std::uint32_t background)
{
    const std::vector<QPoint> seeds = SeedLattice(work.width(), work.height());
    const int count = static_cast<int>(seeds.size());
    // Slot 0 is unused in all three arrays, so seed k - 1 belongs to entry k. SeedLattice gives at
    // least 2 × 7 = 14 seeds, so the last entry exists.
    std::vector<GrownRect> rects(static_cast<size_t>(count) + 1);
    std::vector<long long> areas(static_cast<size_t>(count) + 1, 0);
    std::vector<int> order(static_cast<size_t>(count) + 1, 0);
    for (int k = 1; k <= count; ++k) {
        rects[static_cast<size_t>(k)] = GrowFreeRectangle(work, seeds[static_cast<size_t>(k - 1)], background);
        areas[static_cast<size_t>(k)] = rects[static_cast<size_t>(k)].area();
        order[static_cast<size_t>(k)] = k;
    }
    // Sorting carries the seed numbers in order along with the areas, so the last number leads
    // back to the largest rectangle.
    ShellSortByKey(areas, order, count);
    return rects[static_cast<size_t>(order[static_cast<size_t>(count)])];
}

} // namespace

// The shorter edge is cut into 3 parts and the longer one in proportion, but into at least 8. A
// 300 × 100 selection gets s = 9 and t = 3, so 8 × 2 = 16 seeds, the first at (33, 33).
std::vector<QPoint> SeedLattice(int w, int h)
{
    w = std::max(1, w);
    h = std::max(1, h);
    int s = 3;
    int t = 3;
    if (w < h)
        t = std::max(8, roundEven(h / double(w) * 3));
    else
        s = std::max(8, roundEven(w / double(h) * 3));
    std::vector<QPoint> seeds;
    for (int i = 1; i <= s - 1; ++i)
        for (int k = 1; k <= t - 1; ++k)
            seeds.emplace_back(roundEven(i / double(s) * w), roundEven(k / double(t) * h));
    return seeds;
}

GrownRect GrowFreeRectangle(const QImage& picture, QPoint seed, std::uint32_t background)
{
    const int w = picture.width();
    const int h = picture.height();
    const InkCounter ink(picture, background);
    // Starts as a 3 × 3 pixel square around the seed, clamped to the picture.
    GrownRect r{std::clamp(seed.x() - 1, 0, w - 1), std::clamp(seed.y() - 1, 0, h - 1),
                std::clamp(seed.x() + 1, 0, w - 1), std::clamp(seed.y() + 1, 0, h - 1)};
    int count[4] = {0, 0, 0, 0};
    bool frozen[4] = {false, false, false, false};
    // A seed next to the border starts with that side already there.
    for (int side = Top; side <= Right; ++side)
        if (atBorder(r, side, w, h))
            count[side] = kInkLimit;
    auto done = [&count] {
        return count[Top] >= kInkLimit && count[Left] >= kInkLimit && count[Bottom] >= kInkLimit &&
               count[Right] >= kInkLimit;
    };
    do {
        // All four sides are counted before any moves, so each pass measures one and the same
        // rectangle. Totals add up over the passes.
        for (int side = Top; side <= Right; ++side)
            if (!frozen[side])
                count[side] += inkOnSide(ink, r, side);
        for (int side = Top; side <= Right; ++side) {
            int& position = sidePosition(r, side);
            if (count[side] < kInkLimit) {
                position += outward(side);
            } else if (!frozen[side]) {
                // The line that brought the total to the limit is left outside. If a top side
                // meets 0 ink pixels at row 20, 4 at row 19 and 7 at row 18, the total reaches 11
                // and it returns to row 19. Freezing stops it from being counted or moved again
                // while other sides still grow.
                position -= outward(side);
                frozen[side] = true;
            }
            if (atBorder(r, side, w, h))
                count[side] = kInkLimit;
        }
    } while (!done());
    return r;
}

FillResult FillSelectionWithWord(Quillmark& q, QRect selection)
{
    // A reference to the viewer's own image, so what is needed of the old picture must be copied
    // before setImage below.
    const QImage& viewed = q.Viewer.image();
    if (!q.PictureReady || q.RedrawBusy || q.WordAmount < 1 || q.ChosenWords.size() < 2 || viewed.isNull())
        return FillResult::NotPossible;
    // A selection wholly off the picture becomes empty here and is refused as too small.
    const QRect area = selection.normalized() & viewed.rect();
    const int x1 = area.left();
    const int y1 = area.top();
    const int w = area.width();
    const int h = area.height();
    if (w < kMinSelection || h < kMinSelection) {
        tooSmall(q);
        return FillResult::TooSmall;
    }
    // Seeds and rectangles are relative to this crop; x1 and y1 are added back when the centre is
    // worked out.
    const QImage work = viewed.copy(area).convertToFormat(QImage::Format_RGB32);
    const int f = ChooseWordFont(q);
    DrawingFont font;
    font.family = FontNameAt(q, f);
    font.bold = q.BoldFlag != 0;
    font.italic = q.ItalicFlag != 0;

    const GrownRect r = largestFreeRectangle(work, q.BackgroundColour);
    const bool vertical = (r.right - r.left) < (r.bottom - r.top);
    // The proportions are those of the whole selection, not of the free rectangle. They are turned
    // round for a vertical fill, since the word itself is measured lying flat: a 50 × 150
    // selection filled vertically looks for a ratio of 3.
    const int b = closestWord(q, font, vertical ? h / double(w) : w / double(h));
    const QString word = q.ChosenWords[static_cast<size_t>(b)];
    const int along = vertical ? r.bottom - r.top : r.right - r.left;
    const int across = vertical ? r.right - r.left : r.bottom - r.top;
    if (along < kMinRectangle || across < kMinRectangle) {
        tooSmall(q);
        return FillResult::TooSmall;
    }
    const int size = fittingSize(q, font, word, along, across);
    if (size < kMinWordSize)
        return FillResult::NoSize;

    // Taken before the picture and WordIndexMap change. The count of 0 is only a placeholder until
    // the word is in the list.
    ViewerUndoStep undo{true, viewed, q.WordIndexMap, word, 0};
    QImage copy = viewed.convertToFormat(QImage::Format_ARGB32);
    font.colour = ChooseWordColour(q, q.Random(q.WordAmount));
    font.sizePt = size;
    const Antialias antialias = q.AntialiasFlag ? Antialias::On : Antialias::Off;
    const InkBox ink = inkBox(font, word, antialias);
    const int dx = vertical ? ink.v - ink.u - ink.height : ink.a + ink.width - ink.b;
    const int dy = vertical ? ink.a + ink.width - ink.b : ink.u + ink.height - ink.v;
    const int cx = roundEven((r.left + r.right + dx) / 2.0) + x1;
    const int cy = roundEven((r.top + r.bottom + dy) / 2.0) + y1;
    const int angle = vertical ? 90 : 0;
    // The angle is passed in tenths of a degree, 900 for a vertical word, while the list entry
    // below keeps whole degrees.
    DrawWordRotated(copy, font, word, 10.0f * static_cast<float>(angle), static_cast<float>(cx), static_cast<float>(cy),
                    antialias);
    q.Viewer.setImage(copy);
    q.host().showPicture(copy);

    // Trims or pads the list so that the appended entry lands exactly at the new PlacedCount: with
    // 5 words the list becomes 6 long, and the new word gets index 6.
    q.PlacedWords.resize(static_cast<size_t>(q.PlacedCount) + 1);
    ++q.PlacedCount;
    TPlaced e;
    e.X = cx;
    e.Y = cy;
    e.Color = font.colour;
    e.Text = word;
    e.FontIndex = f;
    e.FontSize = size;
    e.Angle = static_cast<float>(angle);
    e.Count = b < static_cast<int>(q.ChosenCounts.size()) ? q.ChosenCounts[static_cast<size_t>(b)] : 0;
    e.ChosenIndex = b;
    q.PlacedWords.push_back(e);
    markWordCells(q, font, word, angle, f, cx, cy);
    // Must follow the increment, because UndoViewerStep compares this with PlacedCount to
    // recognise the fill.
    undo.placedCount = q.PlacedCount;
    q.ViewerUndo = std::move(undo);
    return FillResult::Filled;
}

bool UndoViewerStep(Quillmark& q)
{
    // A reference to the stored step, so it may be cleared only after its picture and map have
    // been used.
    ViewerUndoStep& step = q.ViewerUndo;
    if (!step.valid || q.RedrawBusy)
        return false;
    const bool stillLast = step.placedCount == q.PlacedCount && q.PlacedCount >= 1 &&
                           static_cast<int>(q.PlacedWords.size()) > q.PlacedCount &&
                           q.PlacedWords[static_cast<size_t>(q.PlacedCount)].Text == step.caption;
    if (!stillLast) {
        step = ViewerUndoStep{};
        return false;
    }
    if (q.CBConfirmUndo.checked()) {
        const QString question = q.lang.messages(41) + QStringLiteral(": \"") + step.caption + QStringLiteral("\".") +
                                 u'\r' + q.lang.messages(42);
        // Declining keeps the step, so the undo can be asked for again.
        if (MessageDlg(q, question, MessageKind::Confirmation, MessageButtons::YesNo) != PressedButton::Yes)
            return false;
    }
    // The fill drew on the viewer's picture only, so it shows CanvasBitmap
    // again only after a redraw (a recolouring). Such a picture is not put back
    // as it was before the fill: the list without the word is drawn again in
    // its stored colours.
    const bool redrawnSince = q.Viewer.image() == q.CanvasBitmap;
    if (!step.wordIndexMap.isNull())
        q.WordIndexMap = step.wordIndexMap;
    // The word must leave the list before the redraw below, which would otherwise paint it again.
    // Passing RedrawBtn as the sender is what keeps the stored colours.
    --q.PlacedCount;
    q.PlacedWords.resize(static_cast<size_t>(q.PlacedCount) + 1);
    if (redrawnSince) {
        RedrawTagloom(q, &q.RedrawBtn);
    } else {
        q.Viewer.setImage(step.picture);
        q.host().showPicture(step.picture);
    }
    step = ViewerUndoStep{};
    return true;
}

} // namespace qm
