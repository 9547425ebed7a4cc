// The data that comes with the program, as the first start lays it into the
// data folder from the build's resources.

#include "core/colour/palettes.h"
#include "platform/gif_palette.h"
#include "support/quillmark_fixture.h"

#include <QDir>
#include <QFontDatabase>
#include <QImageReader>

namespace qm::test {
namespace {

using InstalledResourcesTest = QuillmarkFixture;

TEST_F(InstalledResourcesTest, LibraryMasksAreBlackAndWhiteFramePictures)
{
    QStringList masks = QDir(q().folders.MasksFolder).entryList({QStringLiteral("m_*.jpg")}, QDir::Files);
    // The mask editor saves its picture under this name in the same folder. It is not library
    // data, so the checks on shape and size do not apply to it.
    masks.removeAll(QStringLiteral("m_OnTheFly.jpg"));
    ASSERT_GE(masks.size(), 12);
    for (const QString& name : masks) {
        SCOPED_TRACE(name.toStdString());
        const QImage mask(QDir(q().folders.MasksFolder).filePath(name));
        ASSERT_EQ(mask.size(), QSize(725, 513));
        int white = 0;
        for (int y = 0; y < mask.height(); y += 4)
            for (int x = 0; x < mask.width(); x += 4)
                white += qRed(mask.pixel(x, y)) >= 186;
        // Every fourth pixel is sampled: x from 0 to 724 gives 725 / 4 + 1 = 182 columns and y
        // from 0 to 512 gives 129 rows, 23478 samples in all. The + 1 is right because neither
        // side is a multiple of 4.
        const double share = white / double((mask.width() / 4 + 1) * (mask.height() / 4 + 1));
        EXPECT_GT(share, 0.2); // a large shape
        EXPECT_LT(share, 0.9);
        EXPECT_LT(qRed(mask.pixel(0, 0)), 76); // on black
    }
    // The extra one is the editor's own entry, which stands last in the mask list and is not
    // counted in MaskNames.
    EXPECT_EQ(q().MaskCount, int(q().MaskNames.size()) + 1);
}

TEST_F(InstalledResourcesTest, PalettesHoldSeveralColours)
{
    const QStringList palettes = QDir(q().folders.ColoursFolder).entryList({QStringLiteral("*.gif")}, QDir::Files);
    ASSERT_GE(palettes.size(), 8);
    for (const QString& name : palettes) {
        SCOPED_TRACE(name.toStdString());
        // GIFPalette is handed the box, not a file name, so each palette is first selected by its
        // base name.
        q().GifColorBox.setItemIndex(q().GifColorBox.indexOf(QFileInfo(name).completeBaseName()));
        GIFPalette(q(), &q().GifColorBox);
        EXPECT_GE(q().PaletteCount, 5);
        EXPECT_LE(q().PaletteCount, 12);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InstalledResourcesTest, TheFontsFolderHoldsEighteenFamilies)
{
    // A set, since one font file can hold several families and several files can share one.
    QSet<QString> families;
    for (int id : q().FontFileIds)
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            families.insert(family);
    EXPECT_GE(families.size(), 18);
    for (int i = 0; i < 18 && i < q().FontsBox.count(); ++i)
        EXPECT_TRUE(families.contains(q().FontsBox.item(i))) << q().FontsBox.item(i).toStdString();
}

} // namespace
} // namespace qm::test
