#include "core/engine/scaled_words.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/placement_search.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Any rectangle of a speckled bitmap, 150 columns wide (three words of bits
// a row): the mask answers as a look at every pixel does, for both kinds of ink.
TEST(InkMask, ARectangleHoldsInkWhereOneOfItsPixelsIsInked)
{
    constexpr int kWidth = 150;
    constexpr int kHeight = 23;
    QImage bitmap(kWidth, kHeight, QImage::Format_ARGB32);
    bitmap.fill(kFreeCell);
    std::mt19937 random(7);
    for (int n = 0; n < 120; ++n)
        bitmap.setPixel(static_cast<int>(random() % kWidth), static_cast<int>(random() % kHeight),
                        qRgb(0, 0, 0) + 0x010101u * static_cast<unsigned>(random() % 256));
    for (const InkMask::Ink ink : {InkMask::Ink::Any, InkMask::Ink::AtLeastHalf}) {
        const InkMask mask(bitmap, ink);
        for (int n = 0; n < 3000; ++n) {
            const int top = static_cast<int>(random() % kHeight);
            const int left = static_cast<int>(random() % kWidth);
            const int bottom = top + static_cast<int>(random() % (kHeight - top));
            // Narrow rectangles mostly, as the footprint's blocks are.
            const int right = std::min(kWidth - 1, left + static_cast<int>(random() % (n % 4 == 0 ? kWidth : 12)));
            bool looked = false;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    const QRgb pixel = bitmap.pixel(x, y);
                    looked = looked || (ink == InkMask::Ink::Any ? pixel != kFreeCell : qBlue(pixel) < 128);
                }
            ASSERT_EQ(mask.anyIn(top, bottom, left, right), looked)
                << "rows " << top << "-" << bottom << ", columns " << left << "-" << right;
        }
        EXPECT_FALSE(mask.anyIn(5, 4, 0, kWidth - 1)) << "no rows";
        EXPECT_FALSE(mask.anyIn(0, kHeight - 1, 9, 8)) << "no columns";
    }
}

// One inked pixel either side of the edges between the 64-column words of
// bits, asked of with rectangles that end just before it, start just after
// it, or hold it.
TEST(InkMask, InkAtTheEdgesOfItsWordsOfBitsIsFound)
{
    for (const int inked : {0, 1, 62, 63, 64, 65, 127, 128, 191, 199}) {
        QImage bitmap(200, 3, QImage::Format_ARGB32);
        bitmap.fill(kFreeCell);
        bitmap.setPixel(inked, 1, qRgb(0, 0, 0));
        const InkMask mask(bitmap, InkMask::Ink::Any);
        for (int from = 0; from < 200; from += 7) {
            for (int to = from; to < 200; to += 5) {
                ASSERT_EQ(mask.anyIn(0, 2, from, to), from <= inked && inked <= to)
                    << "ink at " << inked << ", columns " << from << "-" << to;
                ASSERT_EQ(mask.anyIn(1, 1, inked, to), inked <= to);
            }
        }
        EXPECT_FALSE(mask.anyIn(0, 0, 0, 199)) << "the row above";
        EXPECT_FALSE(mask.anyIn(2, 2, 0, 199)) << "the row below";
        std::vector<std::uint64_t> columns;
        mask.columnsIn(0, 2, columns);
        EXPECT_TRUE(InkMask::anyIn(columns, inked, inked));
        EXPECT_FALSE(inked > 0 && InkMask::anyIn(columns, 0, inked - 1));
        EXPECT_FALSE(inked < 199 && InkMask::anyIn(columns, inked + 1, 199));
    }
}

} // namespace
} // namespace qm::test
