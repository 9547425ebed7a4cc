/*
 * Checks the way colours travel between GIF palette files, the palette table, the personal colours
 * and the background bar. The fixture points the program's palette folder at the test directory,
 * writes small GIF files there and selects them through the palette list as a user would. Loading
 * fills the table from entry 1 and closes it with white and black, and the background bar holds an
 * index into that table. The later tests create, edit, save and apply personal colours, with
 * dialog answers queued in the host beforehand.
 */
#include "core/colour/palettes.h"
#include "core/colour/personal_colours.h"
#include "platform/gif_palette.h"
#include "support/quillmark_fixture.h"

#include <QDir>
#include <QFile>

namespace qm::test {
namespace {

class PaletteTest : public QuillmarkFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first; the folder is redirected afterwards, so every palette
        // these tests write or list lies in the test directory.
        QuillmarkFixture::SetUp();
        q().folders.ColoursFolder = dir.path();
        q().StartupFinished = true;
    }

    // A GIF palette file whose colour map holds `colours` (one pixel of each).
    void writePalette(const QString& name, const std::vector<QRgb>& colours)
    {
        QImage picture(int(colours.size()), 1, QImage::Format_Indexed8);
        picture.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
        for (int i = 0; i < int(colours.size()); ++i)
            picture.setPixel(i, 0, uint(i));
        QString error;
        // A failing ASSERT leaves only this helper. The calling test records the failure but runs
        // on.
        ASSERT_TRUE(writeGif(path(name + QStringLiteral(".gif")), picture, colours, &error)) << error.toStdString();
    }

    // Reads the folder again so that a file written a moment ago is in the list, then loads it. If
    // the list already stands on the entry, there is no change of index to run the handler, so
    // GIFPalette is called directly.
    void choosePalette(const QString& name)
    {
        ReadPaletteList(q());
        const int entry = q().GifColorBox.indexOf(name);
        if (q().GifColorBox.itemIndex() != entry)
            q().GifColorBox.setItemIndex(entry); // runs GIFPalette
        else
            GIFPalette(q(), &q().GifColorBox);
    }
};

// QRgb keeps red in the high colour byte while the palette table keeps it in the low one, so kRed
// is expected there as 0x0000FF.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);

TEST_F(PaletteTest, BlackAndWhiteAreDroppedAndCloseTheTable)
{
    writePalette(QStringLiteral("four"), {kBlack, kWhite, kRed, kGreen});
    choosePalette(QStringLiteral("four"));
    // Of the four colours in the file, red and green remain as entries 1 and 2. White then follows
    // at count + 1 = 3 and black at count + 2 = 4, which is also the end of the background bar.
    EXPECT_EQ(q().PaletteCount, 2);
    EXPECT_EQ(q().PaletteColours[1], 0x0000FFu); // red, as an RGB colour value
    EXPECT_EQ(q().PaletteColours[2], 0x00FF00u);
    EXPECT_EQ(q().PaletteColours[3], 0xFFFFFFu);
    EXPECT_EQ(q().PaletteColours[4], 0x000000u);
    EXPECT_EQ(q().PaletteColours[0], kButtonFaceColour);
    EXPECT_EQ(q().BackColorBar.max(), 4);
    EXPECT_EQ(q().BackColorBar.position(), 4); // a black background stays black
    EXPECT_EQ(q().EditImg.image().width(), 20 * 2 + 40);
    const QImage& strip = q().PaletteImg32.image();
    ASSERT_EQ(strip.size(), QSize(224, 21));
    EXPECT_EQ(strip.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(strip.pixel(200, 10), qRgb(0, 255, 0));
}

TEST_F(PaletteTest, AWhiteBackgroundStaysWhiteOnAnotherPalette)
{
    writePalette(QStringLiteral("a"), {kRed, kGreen});
    writePalette(QStringLiteral("b"), {kRed, kGreen, qRgb(0, 0, 255)});
    choosePalette(QStringLiteral("a"));
    // Palette a has two colours, so white is entry 3; in b, with three, it is entry 4. The bar has
    // to move from 3 to 4 to keep the background white, as entry 3 of b is blue.
    q().BackColorBar.setPosition(3); // the white entry
    EXPECT_EQ(q().BackPanel.colour(), 0xFFFFFFu);
    choosePalette(QStringLiteral("b"));
    EXPECT_EQ(q().BackColorBar.position(), 4);
    EXPECT_EQ(q().BackPanel.colour(), 0xFFFFFFu);
    // Entry 1 is an ordinary colour, which is not carried over to the next palette: the background
    // falls back to black, entry 2 + 2 = 4 of a.
    q().BackColorBar.setPosition(1);
    choosePalette(QStringLiteral("a"));
    EXPECT_EQ(q().BackColorBar.position(), 4);
    EXPECT_EQ(q().BackPanel.colour(), 0x000000u);
}

TEST_F(PaletteTest, AFileThatIsNotAGifLeavesTheTableAlone)
{
    writePalette(QStringLiteral("good"), {kRed, kGreen});
    // The name sorts behind "good". Reading the list selects entry 0, so a broken file in first
    // place would be opened there too and add messages to the one expected.
    writeFile(QStringLiteral("zbroken.gif"), QByteArray("this is no picture"));
    choosePalette(QStringLiteral("good"));
    const auto before = q().PaletteColours;
    choosePalette(QStringLiteral("zbroken"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("zbroken.gif")));
    EXPECT_EQ(q().PaletteCount, 2);
    EXPECT_EQ(q().PaletteColours, before);
}

TEST_F(PaletteTest, TheListIsSortedByName)
{
    // Written out of order, so the sorted result cannot come from the order of creation. The text
    // file below must be left out of the list.
    for (const char* name : {"zebra", "apple", "mango"})
        writePalette(QString::fromLatin1(name), {kRed});
    writeFile(QStringLiteral("notes.txt"), QByteArray("x"));
    ReadPaletteList(q());
    EXPECT_EQ(q().PaletteNames, (QStringList{"apple", "mango", "zebra"}));
    EXPECT_EQ(q().GifColorBox.items(), q().PaletteNames);
    EXPECT_EQ(q().GifColorBox.itemIndex(), 0);
    EXPECT_EQ(q().PaletteCount, 1); // selecting entry 0 read it
}

TEST_F(PaletteTest, PersonalColoursNeverHoldAFullChannel)
{
    q().CustomBar.setPosition(8);
    for (int round = 0; round < 50; ++round) {
        CreateCustomColors(q());
        // The shifts pick red, green and blue in turn. Loading a palette file drops pure white, so
        // a personal colour with every channel below 255 cannot get lost that way.
        for (int i = 1; i <= 8; ++i)
            for (int shift : {0, 8, 16})
                ASSERT_NE((q().PersonalColours[std::size_t(i)] >> shift) & 0xFF, 0xFFu);
    }
    EXPECT_TRUE(q().Label14.text().endsWith(QStringLiteral(": 8")));
}

TEST_F(PaletteTest, APressSelectsTheCellBetweenItsBorders)
{
    q().CustomBar.setPosition(3); // cells of round(231 / 3) = 77 pixels
    const auto before = q().PersonalColours;
    // A single answer is queued. It is still there after the press on the border, which proves
    // that no dialog was opened, and the press at 78 then uses it for cell 2.
    host.colourAnswers = {0xFFFFFFu};
    ModifyColors(q(), 77); // on a border: nothing, no dialog
    EXPECT_EQ(host.colourAnswers.size(), 1u);
    EXPECT_EQ(q().PersonalColours, before);
    ModifyColors(q(), 78);
    EXPECT_EQ(q().PersonalColours[2], 0xFEFEFEu); // pure white is kept off the palette's white
    EXPECT_EQ(q().PersonalColours[1], before[1]);
    EXPECT_EQ(q().CustomImg24.image().pixel(100, 10), qRgb(254, 254, 254));
}

TEST_F(PaletteTest, ASavedPersonalPaletteReadsBackAsThePersonalColours)
{
    q().CustomBar.setPosition(3);
    CreateCustomColors(q());
    // One name for each of the two saves. The first finds no such file and stays silent; the
    // second meets the file just written and is turned down by the No below.
    host.inputAnswers = {QStringLiteral("MyColourSet"), QStringLiteral("MyColourSet")};
    ASSERT_TRUE(SaveCustomPalette(q()));
    EXPECT_TRUE(host.messages.empty());
    host.answers = {PressedButton::No};
    EXPECT_FALSE(SaveCustomPalette(q())); // the second save asks first
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("\"MyColourSet\"")));

    const auto personal = q().PersonalColours;
    choosePalette(QStringLiteral("MyColourSet"));
    // A count of 3 shows that no saved colour was dropped on reading, and the loop shows that the
    // order was kept.
    ASSERT_EQ(q().PaletteCount, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(q().PaletteColours[std::size_t(i)], personal[std::size_t(i)]);
}

TEST_F(PaletteTest, APaletteNameMustBeAFileName)
{
    // The first name would lead out of the palette folder and is refused with an error. The empty
    // optional stands for a cancelled dialog, which adds no message.
    host.inputAnswers = {QStringLiteral("../elsewhere"), std::nullopt};
    EXPECT_FALSE(SaveCustomPalette(q()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    EXPECT_FALSE(SaveCustomPalette(q())); // cancelled
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.gif")}).isEmpty());
}

TEST_F(PaletteTest, ApplyCustomColorsCopiesThemIntoTheTable)
{
    q().CustomBar.setPosition(2);
    CreateCustomColors(q());
    // Choosing a palette may move the background bar; applying personal colours must leave it
    // where it stood, although the table is rewritten.
    const int position = q().BackColorBar.position();
    ApplyCustomColors(q());
    EXPECT_EQ(q().PaletteCount, 2);
    EXPECT_EQ(q().PaletteColours[1], q().PersonalColours[1]);
    EXPECT_EQ(q().PaletteColours[2], q().PersonalColours[2]);
    EXPECT_EQ(q().PaletteColours[3], 0xFFFFFFu);
    EXPECT_EQ(q().PaletteColours[4], 0x000000u);
    EXPECT_EQ(q().BackColorBar.position(), position);
}

} // namespace
} // namespace qm::test
