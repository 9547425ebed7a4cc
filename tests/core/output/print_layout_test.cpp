// Where a picture lands on printed paper: the fit factor, the page image in
// picture pixels, the offsets of centring and scale, and the poster tiles.
// The expected numbers are worked by hand from the rules in print_layout.h.

#include "core/output/print_layout.h"

#include <gtest/gtest.h>

#include <QColor>

namespace qm::test {
namespace {

// A landscape letter sheet at 300 dots per inch: 11 x 8.5 inches.
const QSize kLandscapeLetter(3300, 2550);

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(PrintLayout, ThePlansOfOneSheet)
{
    const struct {
        const char* name;
        QSize picture;
        QSize printable;
        bool center;
        double scale;
        QSize page;
        QPoint offset;
        QSize resized;
    } kCases[] = {
        // k = min(3300 / 1000, 2550 / 500) = 3.3; page 3300 / 3.3 x 2550 / 3.3 = 1000 x 772.7.
        {"wide picture, landscape", {1000, 500}, kLandscapeLetter, false, 1.0, {1000, 773}, {0, 0}, {1000, 500}},
        // Centred: the spare height 772.7 - 500 halved is 136.4.
        {"wide picture, centred", {1000, 500}, kLandscapeLetter, true, 1.0, {1000, 773}, {0, 136}, {1000, 500}},
        // Half size: 500 x 250, moved by a quarter of the picture: 250 and 125.
        {"half size", {1000, 500}, kLandscapeLetter, false, 0.5, {1000, 773}, {250, 125}, {500, 250}},
        {"half size, centred", {1000, 500}, kLandscapeLetter, true, 0.5, {1000, 773}, {250, 261}, {500, 250}},
        // Portrait: k = min(2550 / 1000, 3300 / 500) = 2.55; 3300 / 2.55 = 1294.1; (1294.1 - 500) / 2 = 397.1.
        {"wide picture, portrait", {1000, 500}, {2550, 3300}, true, 1.0, {1000, 1294}, {0, 397}, {1000, 500}},
        // A tall picture on landscape paper fills the height: k = 2550 / 1000 = 2.55, room at the sides.
        {"tall picture, landscape", {500, 1000}, kLandscapeLetter, true, 1.0, {1294, 1000}, {397, 0}, {500, 1000}},
        // A scale above 100 % is held at 100 %.
        {"scale held at 1", {1000, 500}, kLandscapeLetter, false, 1.7, {1000, 773}, {0, 0}, {1000, 500}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PrintOptions options;
        options.center = c.center;
        options.scale = c.scale;
        const PrintPlan plan = PlanPrint(c.picture, c.printable, options);
        EXPECT_EQ(plan.pageSize, c.page);
        EXPECT_EQ(plan.offset, c.offset);
        EXPECT_EQ(plan.pictureSize, c.resized);
    }
}

TEST(PrintLayout, TheFitFactorIsASinglePrecisionNumber)
{
    const PrintPlan plan = PlanPrint({1000, 500}, kLandscapeLetter, {});
    EXPECT_EQ(plan.fit, 3.3f);
    EXPECT_NE(static_cast<double>(plan.fit), 3.3) << "3.3 has no exact single-precision value";
}

TEST(PrintLayout, ThePageImageIsWhitePaperWithThePictureOnIt)
{
    PrintOptions options;
    options.center = true;
    const PrintPlan plan = PlanPrint({1000, 500}, kLandscapeLetter, options);
    const QImage page = MakePageImage(filled({1000, 500}, Qt::red), plan);
    ASSERT_EQ(page.size(), QSize(1000, 773));
    EXPECT_EQ(page.pixel(500, 135), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(500, 136), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(999, 635), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(500, 636), qRgb(255, 255, 255));
}

TEST(PrintLayout, AHalfSizePictureStaysWhereItsFullSizeWouldCentre)
{
    PrintOptions options;
    options.scale = 0.5;
    const PrintPlan plan = PlanPrint({1000, 500}, kLandscapeLetter, options);
    const QImage page = MakePageImage(filled({1000, 500}, Qt::blue), plan);
    // The full-size picture covers 0..999 x 0..499; the half-size one its middle.
    EXPECT_EQ(page.pixel(249, 300), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(250, 125), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(749, 374), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(750, 300), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(500, 375), qRgb(255, 255, 255));
}

TEST(PrintLayout, PosterSheetsComeColumnByColumn)
{
    // A page image in four coloured quarters.
    QImage page(1000, 773, QImage::Format_RGB32);
    const QColor top_left(Qt::red), bottom_left(Qt::green), top_right(Qt::blue), bottom_right(Qt::yellow);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool right = x >= 500;
            const bool bottom = y >= 386; // the rows split at round(773 / 2) = 386 (a half to the even number)
            page.setPixelColor(x, y, right ? (bottom ? bottom_right : top_right) : (bottom ? bottom_left : top_left));
        }
    const std::vector<QImage> tiles = CutSheets(page, 2);
    ASSERT_EQ(tiles.size(), 4u);
    const QColor expected[] = {top_left, bottom_left, top_right, bottom_right};
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        // round(1000 / 2) x round(773 / 2) = 500 x 386.
        EXPECT_EQ(tiles[i].size(), QSize(500, 386));
        EXPECT_EQ(tiles[i].pixelColor(250, 193), expected[i]);
        EXPECT_EQ(tiles[i].pixelColor(2, 2), expected[i]);
        EXPECT_EQ(tiles[i].pixelColor(497, 383), expected[i]);
    }
}

TEST(PrintLayout, OneSheetIsTheWholePageImage)
{
    const QImage page = filled({300, 200}, Qt::darkCyan).convertToFormat(QImage::Format_RGB32);
    const std::vector<QImage> tiles = CutSheets(page, 1);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0], page);
    EXPECT_EQ(CutSheets(page, 3).size(), 9u);
}

TEST(PrintLayout, FastResize24BlendsLinearlyOnWhitePaper)
{
    // Black on the left half, white on the right; a transparent strip at the bottom.
    QImage picture(100, 40, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, y >= 30 ? qRgba(0, 0, 0, 0) : x < 50 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const QImage half = FastResize24(picture, 50, 20);
    ASSERT_EQ(half.size(), QSize(50, 20));
    EXPECT_FALSE(half.hasAlphaChannel());
    EXPECT_EQ(qGray(half.pixel(5, 19)), 255) << "transparent parts are the paper's white";
    EXPECT_LE(qGray(half.pixel(5, 10)), 2);
    EXPECT_GE(qGray(half.pixel(44, 10)), 253);
    // The columns at the edge mix both sides: neither pure black nor pure white.
    const int edge = qGray(half.pixel(24, 10)) + qGray(half.pixel(25, 10));
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 450);
    EXPECT_TRUE(FastResize24(picture, 0, 10).isNull());
}

} // namespace
} // namespace qm::test
