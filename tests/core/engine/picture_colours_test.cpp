/*
 * Checks how a bitmap of drawn words takes on the colours of a picture, and how the sheet of font
 * samples is laid out and saved. The bitmap's own pixels give the coverage: on black the picture
 * is darkened by the uncovered part, on white it is raised by the coverage, so one small bitmap
 * runs through both radio button settings. The font sheet is tested directly and through its
 * button, where the tests queue the file dialog's answer on the host before the click.
 */
#include "support/quillmark_fixture.h"

#include "core/engine/picture_colours.h"
#include "core/state/quillmark.h"
#include "core/type/font_sheet.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

struct ShadeCase {
    std::uint32_t colour;
    int coverage;
    std::uint32_t expected;
};

class ShadeByCoverageTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeByCoverageTest, DarkensByTheUncoveredPart)
{
    const ShadeCase& c = GetParam();
    EXPECT_EQ(ShadeByCoverage(c.colour, c.coverage), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadeByCoverageTest,
                         ::testing::Values(ShadeCase{0xFF804020u, 0, 0xFF000000u},     // uncovered: black
                                           ShadeCase{0xFFFFFFFFu, -3, 0xFF000000u},    // below zero: black
                                           ShadeCase{0xFF804020u, 255, 0xFF804020u},   // fully covered
                                           ShadeCase{0x00804020u, 255, 0xFF804020u},   // always opaque
                                           ShadeCase{0xFFC8A0F0u, 128, 0xFF492171u},   // half: 127 less
                                           ShadeCase{0xFF804020u, 128, 0xFF010000u})); // clamped at 0

class FillWithPictureColoursTest : public QuillmarkFixture {
protected:
    // A 3 x 1 bitmap whose red channel is 255, 128 and 0 (full, half, no cover).
    static QImage coverageBitmap()
    {
        QImage b(3, 1, QImage::Format_ARGB32);
        b.setPixel(0, 0, 0xFFFFFFFFu);
        b.setPixel(1, 0, 0xFF808080u);
        b.setPixel(2, 0, 0xFF000000u);
        return b;
    }
    // One flat colour, so scaling cannot change it, and the same 3:1 proportions as the coverage
    // bitmap, so no background strip shows beside it.
    static QImage photo()
    {
        QImage p(30, 10, QImage::Format_ARGB32);
        p.fill(0xFFC8A0F0u);
        return p;
    }
};

TEST_F(FillWithPictureColoursTest, BlackBackgroundShowsThePictureThroughTheWords)
{
    q().RadioBlack.setChecked(true);
    QImage b = coverageBitmap();
    FillWithPictureColours(q(), b, photo(), 0x000000u);
    EXPECT_EQ(b.pixel(0, 0), 0xFFC8A0F0u);
    EXPECT_EQ(b.pixel(1, 0), 0xFF492171u);
    EXPECT_EQ(b.pixel(2, 0), 0xFF000000u);
}

TEST_F(FillWithPictureColoursTest, WhiteBackgroundRaisesByTheCoverage)
{
    q().RadioWhite.setChecked(true);
    QImage b = coverageBitmap(); // black words on white: red 0 is a word
    FillWithPictureColours(q(), b, photo(), 0xFFFFFFu);
    // Red 0 adds nothing, so the word pixel has exactly the picture's colour.
    EXPECT_EQ(b.pixel(2, 0), 0xFFC8A0F0u);
    EXPECT_EQ(b.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(b.pixel(1, 0), 0xFFFFFFFFu); // 0xC8 + 128 and more clamp at 255
}

TEST_F(FillWithPictureColoursTest, PictureOfOtherProportionsIsCentredOnTheBackground)
{
    q().RadioBlack.setChecked(true);
    QImage b(20, 10, QImage::Format_ARGB32);
    b.fill(0xFFFFFFFFu); // fully covered everywhere
    QImage tall(5, 10, QImage::Format_ARGB32);
    tall.fill(0xFF3060C0u);
    // At full height the picture stays 5 wide and leaves about 7 columns on each side, so x = 1
    // and x = 18 lie well clear of its edges. The background is passed without alpha but must come
    // out opaque.
    FillWithPictureColours(q(), b, tall, 0x102030u);
    EXPECT_EQ(b.pixel(10, 5), 0xFF3060C0u); // the picture, 5 wide in the middle
    EXPECT_EQ(b.pixel(1, 5), 0xFF102030u);  // the background beside it
    EXPECT_EQ(b.pixel(18, 5), 0xFF102030u);
}

TEST_F(FillWithPictureColoursTest, BackgroundComesFromTheEducationalPanelInThatLayout)
{
    q().BackgroundColour = 0x112233u;
    q().BackEduPanel.setColour(0x445566u);
    EXPECT_EQ(PictureFillBackground(q()), 0x112233u);
    q().CBEducat.setChecked(true); // enters the educational layout
    // Both colours are set again so that the check holds whatever the switch of layout does to
    // them.
    q().BackgroundColour = 0x112233u;
    q().BackEduPanel.setColour(0x445566u);
    EXPECT_EQ(PictureFillBackground(q()), 0x445566u);
    q().CBEducat.setChecked(false);
    EXPECT_EQ(PictureFillBackground(q()), 0x112233u) << "the normal layout again";
}

TEST(FontSheetTest, SizeAndPositionsOfTenFonts)
{
    EXPECT_EQ(FontSheetHeight(10), 472);
    // Ten fonts fill columns of three rows, column by column.
    EXPECT_EQ(FontSheetPosition(0, 10), QPoint(200, 180));
    EXPECT_EQ(FontSheetPosition(1, 10), QPoint(200, 359));
    // Columns are 1153 pixels apart: index 3 opens the second at 200 + 1153, index 9 the fourth at
    // 200 + 3 * 1153 = 3659.
    EXPECT_EQ(FontSheetPosition(3, 10), QPoint(1353, 180));
    EXPECT_EQ(FontSheetPosition(9, 10), QPoint(3659, 180));
}

TEST(FontSheetTest, NamesAreWrittenInBlackAtTheirPlaces)
{
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names << QStringLiteral("DejaVu Sans");
    const QImage sheet = MakeFontSheet(names, 30);
    ASSERT_EQ(sheet.size(), QSize(4843, 472));
    // Counts the dark pixels of an area. QRect's right and bottom are the last pixels inside it,
    // hence the inclusive loops.
    const auto inkIn = [&sheet](const QRect& r) {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += qGray(sheet.pixel(x, y)) < 128 ? 1 : 0;
        return ink;
    };
    EXPECT_GT(inkIn(QRect(200, 180, 1000, 90)), 200);  // first font, name and sample
    EXPECT_GT(inkIn(QRect(3659, 180, 1000, 90)), 200); // tenth font, alone in column 4
    EXPECT_EQ(inkIn(QRect(3659, 300, 1000, 170)), 0);  // nothing below it
    EXPECT_EQ(inkIn(QRect(0, 0, 4843, 170)), 0);       // nothing above the first row
}

TEST_F(FillWithPictureColoursTest, FontSheetIsSavedThroughTheDialogAsJpeg)
{
    // The answer names a .png, yet the sheet is expected under .jpg: the extension follows the
    // format written.
    host.fileAnswers.push_back(FileChoice{path(QStringLiteral("sheet.png")), 1});
    q().FontBtn.click();
    ASSERT_FALSE(host.dialogRequests.empty());
    EXPECT_EQ(host.dialogRequests.back().fileName, QStringLiteral("FontsMap"));
    const QImage saved(path(QStringLiteral("sheet.jpg")), "JPG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(4843, FontSheetHeight(q().FontsBox.count())));
    // 150 / 0.0254 is about 5905.5 dots per metre, hence the tolerance of 1.
    EXPECT_NEAR(saved.dotsPerMeterX(), 5906, 1); // 150 dpi
}

TEST_F(FillWithPictureColoursTest, FontSheetIntoAMissingFolderShowsTheError)
{
    host.fileAnswers.push_back(FileChoice{path(QStringLiteral("no/such/sheet.jpg")), 1});
    q().FontBtn.click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith(QStringLiteral("ERROR in saving the file.")));
    // A failed save must not create the missing folders either.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("no/such/sheet.jpg"))));
}

} // namespace
} // namespace qm::test
