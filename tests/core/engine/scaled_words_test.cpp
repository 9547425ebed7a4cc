#include "core/engine/scaled_words.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/placement_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace qm::test {
namespace {

// DejaVu Sans, which scripts/setup installs.
DrawingFont dejaVu(int sizePt)
{
    DrawingFont f;
    f.family = QStringLiteral("DejaVu Sans");
    f.sizePt = sizePt;
    return f;
}

// The footprint's cells of `word` drawn at `sizePt`, as the placement works them out.
int drawnFootprint(const QString& word, int sizePt, int cellSize, int radius, Antialias antialias)
{
    QImage bitmap;
    DrawTrialWord(bitmap, dejaVu(sizePt), word, 0, antialias);
    std::vector<std::int32_t> scratch;
    return static_cast<int>(BuildBlurredFootprint(bitmap, cellSize, radius, scratch).size());
}

TEST(ScaledWord, AtTheReferenceSizeTheFootprintIsTheDrawnOne)
{
    for (const char* text : {"Elizabeth", "a", "Lydia's", "WWW"}) {
        const QString word = QString::fromUtf8(text);
        const ScaledWord scaled(word, dejaVu(1), dejaVu(1), true, Antialias::On);
        for (int cell : {2, 4})
            EXPECT_EQ(scaled.footprintCells(kReferenceSizePt, cell, 3),
                      drawnFootprint(word, kReferenceSizePt, cell, 3, Antialias::On))
                << text << " cell " << cell;
        EXPECT_EQ(scaled.extent(kReferenceSizePt), TextExtent(dejaVu(kReferenceSizePt), word)) << text;
    }
}

// Other sizes are estimates; they choose a base size, so they must be close
// to the drawn footprint and not lean one way, scaled down or up.
TEST(ScaledWord, AtOtherSizesTheFootprintIsCloseToTheDrawnOne)
{
    struct Case {
        int sizePt;
        int cellSize;
        int radius;
    };
    double sumOfErrors = 0;
    int cases = 0;
    for (const Case c :
         {Case{12, 2, 1}, Case{20, 2, 2}, Case{30, 4, 3}, Case{72, 4, 3}, Case{120, 4, 5}, Case{200, 6, 6}}) {
        for (const char* text : {"Elizabeth", "Darcy", "would", "Longbourn", "I"}) {
            const QString word = QString::fromUtf8(text);
            const ScaledWord scaled(word, dejaVu(1), dejaVu(1), true, Antialias::On);
            const int drawn = drawnFootprint(word, c.sizePt, c.cellSize, c.radius, Antialias::On);
            const int estimated = scaled.footprintCells(c.sizePt, c.cellSize, c.radius);
            const double error = static_cast<double>(estimated - drawn) / drawn;
            // Where the ink meets the cells' edges, a whole row or column of
            // cells may come or go: for a short word that is much of it.
            const QSize box = TrialBitmapSize(dejaVu(c.sizePt), word, 0);
            const double rowAndColumn = static_cast<double>(box.width() + box.height()) / c.cellSize;
            EXPECT_LE(std::abs(estimated - drawn), std::max(rowAndColumn, 0.1 * drawn))
                << text << " at " << c.sizePt << " pt: " << estimated << " for " << drawn;
            sumOfErrors += error;
            ++cases;
        }
    }
    EXPECT_LT(std::abs(sumOfErrors / cases), 0.03) << "mean error " << sumOfErrors / cases;
}

TEST(ScaledWord, TextBoxesScaleWithTheSize)
{
    const ScaledWord scaled(QStringLiteral("Netherfield"), dejaVu(1), dejaVu(1), false, Antialias::On);
    for (int sizePt : {10, 36, 96, 240}) {
        const QSize drawn = TextExtent(dejaVu(sizePt), QStringLiteral("Netherfield"));
        const QSize estimated = scaled.extent(sizePt);
        EXPECT_NEAR(estimated.width(), drawn.width(), 0.05 * drawn.width() + 1) << sizePt;
        EXPECT_NEAR(estimated.height(), drawn.height(), 0.05 * drawn.height() + 1) << sizePt;
    }
    EXPECT_EQ(scaled.footprintCells(36, 4, 3), 0) << "a word measured but not drawn has no footprint";
}

// Any rectangle of a speckled bitmap: the table answers as a look at every
// pixel does, for both kinds of ink.
TEST(InkSums, ARectangleHoldsInkWhereOneOfItsPixelsIsInked)
{
    QImage bitmap(37, 23, QImage::Format_ARGB32);
    bitmap.fill(kFreeCell);
    std::mt19937 random(7);
    for (int n = 0; n < 60; ++n)
        bitmap.setPixel(static_cast<int>(random() % 37), static_cast<int>(random() % 23),
                        qRgb(0, 0, 0) + 0x010101u * static_cast<unsigned>(random() % 256));
    for (const InkSums::Ink ink : {InkSums::Ink::Any, InkSums::Ink::AtLeastHalf}) {
        const InkSums sums(bitmap, ink);
        for (int n = 0; n < 3000; ++n) {
            const int top = static_cast<int>(random() % 23);
            const int left = static_cast<int>(random() % 37);
            const int bottom = top + static_cast<int>(random() % (23 - top));
            const int right = left + static_cast<int>(random() % (37 - left));
            bool looked = false;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    const QRgb pixel = bitmap.pixel(x, y);
                    looked = looked || (ink == InkSums::Ink::Any ? pixel != kFreeCell : qBlue(pixel) < 128);
                }
            ASSERT_EQ(sums.anyIn(top, bottom, left, right), looked)
                << "rows " << top << "-" << bottom << ", columns " << left << "-" << right;
        }
        EXPECT_FALSE(sums.anyIn(5, 4, 0, 36)) << "no rows";
    }
}

// The sums wrap at 65,536: a rectangle with exactly that many inked pixels
// must not read as empty, in one block or along one row.
TEST(InkSums, SixtyFiveThousandFiveHundredAndThirtySixInkedPixelsAreNotNone)
{
    struct Case {
        QSize bitmap;
        QRect ink;
    };
    for (const Case c : {Case{QSize(300, 260), QRect(10, 2, 256, 256)}, Case{QSize(65540, 1), QRect(2, 0, 65536, 1)},
                         Case{QSize(70000, 2), QRect(0, 0, 32768, 2)}}) {
        QImage bitmap(c.bitmap, QImage::Format_ARGB32);
        bitmap.fill(kFreeCell);
        for (int y = c.ink.top(); y <= c.ink.bottom(); ++y)
            for (int x = c.ink.left(); x <= c.ink.right(); ++x)
                bitmap.setPixel(x, y, qRgb(0, 0, 0));
        const InkSums sums(bitmap, InkSums::Ink::Any);
        EXPECT_TRUE(sums.anyIn(c.ink.top(), c.ink.bottom(), c.ink.left(), c.ink.right())) << c.ink.width();
        EXPECT_TRUE(sums.anyIn(0, c.bitmap.height() - 1, 0, c.bitmap.width() - 1)) << c.ink.width();
        EXPECT_FALSE(sums.anyIn(0, c.bitmap.height() - 1, c.ink.right() + 1, c.bitmap.width() - 1)) << c.ink.width();
    }
}

} // namespace
} // namespace qm::test
