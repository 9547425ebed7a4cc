/*
 * Checks how the mask and picture thumbnail lists steer the normal mask controls, and how the
 * editor's mask is saved as a file. The fixture writes a small masks folder, points the settings
 * at it and reads the mask list. A test then fills one thumbnail list, selects entries or switches
 * boxes, and reads the result back from the mask box, the editor image or the scroll bars. Prompts
 * are answered from queues in host, so the answers have to be pushed before the call that asks for
 * them.
 */
#include "core/edu/edu_thumbnails.h"
#include "core/mask/mask_frame.h"
#include "core/mask/mask_library.h"
#include "support/quillmark_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace qm::test {
namespace {

// The alpha byte belongs to these values because QImage::pixel returns it too; they serve exact
// comparisons, unlike the loose tests below.
constexpr QRgb kWhitePixel = 0xFFFFFFFFu;
constexpr QRgb kBlackPixel = 0xFF000000u;

// White where `inside` says, black elsewhere: the shape of a mask.
template <typename Inside> QImage shape(QSize size, Inside inside)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, inside(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

// The limits are loose because JPEG saving and scaling shift the tones a little. A mid-grey pixel
// fails both this test and isBlack.
bool isWhite(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}
bool isBlack(QRgb c)
{
    return qRed(c) < 50 && qGreen(c) < 50 && qBlue(c) < 50;
}

// A masks folder of three library masks of different shapes, one own mask,
// and files that are no library mask at all.
class EduThumbnailsTest : public QuillmarkFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because path() and q() belong to it. ReadMaskList comes
        // last, once the folder setting and the mask files are in place.
        QuillmarkFixture::SetUp();
        masks = path(QStringLiteral("masks"));
        pictures = path(QStringLiteral("pictures"));
        QDir().mkpath(masks);
        QDir().mkpath(pictures);
        q().folders.MasksFolder = masks;
        q().folders.PicturesFolder = pictures;
        const QSize size(160, 120);
        saveMask(QStringLiteral("m_a.jpg"), shape(size, [](int x, int) { return x < 80; })); // left half
        saveMask(QStringLiteral("m_b.jpg"), shape(size, [](int, int y) { return y < 60; })); // top half
        // The limit is strict: (80, 21) gives 39 x 39 = 1521 < 1600 and is white, (80, 20) gives
        // exactly 1600 and is black.
        saveMask(QStringLiteral("m_c.jpg"), shape(size, [](int x, int y) {                   // centre disc
                     return (x - 80) * (x - 80) + (y - 60) * (y - 60) < 40 * 40;
                 }));
        // Only the lower right quarter is white. The saving test relies on pixel (5, 5) being
        // black here to tell this file from an all-white replacement.
        saveMask(QStringLiteral("o_mine.jpg"), shape(size, [](int x, int y) { return x > 80 && y > 60; }));
        // This file and the text file must stay out of the list, which leaves four thumbnails:
        // m_a, m_b, m_c and o_mine.
        saveMask(QStringLiteral("x_other.jpg"), shape(size, [](int, int) { return true; }));
        QFile readme(masks + QStringLiteral("/readme.txt"));
        ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
        readme.write("not a mask");
        readme.close();
        ReadMaskList(q());
    }

    void saveMask(const QString& name, const QImage& image)
    {
        // ASSERT_TRUE returns from this helper only, so SetUp goes on after a failed save, with
        // the test already marked as failed.
        ASSERT_TRUE(image.save(masks + u'/' + name, "JPEG", 95));
    }

    // A picture of 200 x 100: red on the left, blue on the right; with
    // `alphaShape` only its centre square is opaque.
    QString savePicture(const QString& name, bool alphaShape)
    {
        QImage image(200, 100, QImage::Format_ARGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                // Columns 50 to 149 over all 100 rows make the 100 x 100 centre square; outside it
                // only the alpha changes, not the colour.
                const bool opaque = !alphaShape || (x >= 50 && x < 150 && y >= 0 && y < 100);
                image.setPixel(x, y, x < 100 ? qRgba(255, 0, 0, opaque ? 255 : 0) : qRgba(0, 0, 255, opaque ? 255 : 0));
            }
        const QString file = pictures + u'/' + name;
        // Without transparency the file has no alpha channel at all.
        EXPECT_TRUE((alphaShape ? image : image.convertToFormat(QImage::Format_RGB32)).save(file, "PNG"));
        // The save is checked with EXPECT_TRUE because ASSERT_TRUE compiles only in functions that
        // return void; the path is returned even after a failed save.
        return file;
    }

    QString masks;
    QString pictures;
};

TEST_F(EduThumbnailsTest, ThumbnailKStandsForMaskListEntryKPlusOne)
{
    FillMaskThumbnails(q());
    ASSERT_EQ(q().MultiMask.count(), 4) << "only the library's masks: "
                                        << q().MultiMask.files().join(' ').toStdString();
    // Entry 0 of the mask box means no mask, hence the shift by one: thumbnail 0 belongs to entry
    // 1, thumbnail 3 to entry 4.
    for (int k = 0; k < q().MultiMask.count(); ++k)
        EXPECT_EQ(QFileInfo(q().MultiMask.file(k)).completeBaseName(), q().MaskBox.items()[k + 1]) << k;
}

TEST_F(EduThumbnailsTest, TheThirdThumbnailSelectsEntryThreeAndNoShapeKeepsItInTheEditorOnly)
{
    FillMaskThumbnails(q());
    q().MultiMask.select(2);
    EXPECT_EQ(q().MaskBox.itemIndex(), 3);
    EXPECT_EQ(q().MaskBox.text(), "m_c");
    const QImage& editor = q().MaskImgView.image();
    ASSERT_EQ(editor.size(), QSize(kMaskFrameWidth, kMaskFrameHeight));
    EXPECT_TRUE(isWhite(editor.pixel(kMaskFrameWidth / 2, kMaskFrameHeight / 2))) << "the disc";
    EXPECT_TRUE(isBlack(editor.pixel(kMaskFrameWidth / 2, 10)));
    EXPECT_FALSE(q().PictureBox.enabled());
    EXPECT_FALSE(q().PictureBox.checked());

    // From here the mask box and the editor part ways: the box has to stay at 0 while a selected
    // thumbnail still loads its shape into the editor.
    q().EduNoShapeBox.setChecked(true);
    EXPECT_EQ(q().MaskBox.itemIndex(), 0);
    q().MultiMask.select(0);
    EXPECT_EQ(q().MaskBox.itemIndex(), 0) << "no shape while the box is checked";
    const QImage& left = q().MaskImgView.image();
    EXPECT_TRUE(isWhite(left.pixel(100, kMaskFrameHeight / 2))) << "the editor shows the left half";
    EXPECT_TRUE(isBlack(left.pixel(kMaskFrameWidth - 100, kMaskFrameHeight / 2)));

    // The thumbnail selected last counts, not the one chosen before the box was checked: thumbnail
    // 0 gives entry 1, not 3.
    q().EduNoShapeBox.setChecked(false);
    EXPECT_EQ(q().MaskBox.itemIndex(), 1) << "the selected thumbnail's mask comes back";
}

TEST_F(EduThumbnailsTest, NoShapeUncheckedWithoutASelectedThumbnailMeansNoMask)
{
    FillMaskThumbnails(q());
    // Entry 2 is set in the mask box directly, so no thumbnail is selected and there is nothing
    // from which unchecking could restore a mask.
    q().MaskBox.setItemIndex(2);
    q().EduNoShapeBox.setChecked(true);
    q().EduNoShapeBox.setChecked(false);
    EXPECT_EQ(q().MaskBox.itemIndex(), 0);
}

TEST_F(EduThumbnailsTest, SelectingAThumbnailMovesItsBarWithoutScrollingTheList)
{
    FillMaskThumbnails(q());
    // 30 differs from 50, the position the selection gives the bar below, so a list that followed
    // the bar would be noticed.
    q().EduShapeScrollBar.setPosition(30);
    EXPECT_EQ(q().MultiMask.scrollOffset(), 30) << "the bar scrolls the list";
    q().MultiMask.select(2);
    EXPECT_EQ(q().EduShapeScrollBar.position(), 50) << "round(2 / 4 x 100)";
    EXPECT_EQ(q().MultiMask.scrollOffset(), 30);
    EXPECT_TRUE(q().ThumbScrollSync);
}

TEST_F(EduThumbnailsTest, SaveMyShapeAsksBeforeReplacingAndAddsAThumbnail)
{
    FillMaskThumbnails(q());
    const int before = q().MultiMask.count();
    const QString file = masks + QStringLiteral("/o_mine.jpg");
    // The editor holds a white frame: the left half's thumbnail became the editor's mask.
    q().MaskImgView.setImage(shape(QSize(kMaskFrameWidth, kMaskFrameHeight), [](int, int) { return true; }));

    // The typed name answers the name prompt, then No answers the replace question. "mine" leads
    // to o_mine.jpg, which SetUp has already written.
    host.inputAnswers.push_back(QStringLiteral("mine"));
    host.answers.push_back(PressedButton::No);
    SaveEduMask(q());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "File already exists.\r\nDo you want to replace this file?");
    EXPECT_EQ(host.messages[0].kind, MessageKind::Information);
    EXPECT_TRUE(isBlack(QImage(file).pixel(5, 5))) << "No keeps the file";
    EXPECT_EQ(q().MultiMask.count(), before);

    host.inputAnswers.push_back(QStringLiteral("mine"));
    host.answers.push_back(PressedButton::Yes);
    SaveEduMask(q());
    EXPECT_TRUE(isWhite(QImage(file).pixel(5, 5))) << "Yes replaces it";
    ASSERT_EQ(q().MultiMask.count(), before + 1);
    // Positions count from 0, so index `before` is the thumbnail just appended.
    EXPECT_EQ(q().MultiMask.file(before), file) << "a second thumbnail for the same file";

    // No button answer is queued, because a free name raises no question; the two messages counted
    // below come from the two earlier calls.
    host.inputAnswers.push_back(QStringLiteral("Sonne"));
    SaveEduMask(q());
    EXPECT_TRUE(QFileInfo::exists(masks + QStringLiteral("/o_Sonne.jpg")));
    EXPECT_EQ(q().MultiMask.count(), before + 2);
    EXPECT_EQ(host.messages.size(), 2u) << "a new name asks nothing";
}

TEST_F(EduThumbnailsTest, SaveMyShapeRefusesANameThatLeavesTheMasksFolder)
{
    FillMaskThumbnails(q());
    const int before = q().MultiMask.count();
    // The files one level above the masks folder are listed before and after, so a mask written
    // there would show up as a difference.
    const QStringList entries = QDir(path(QString())).entryList(QDir::Files);
    for (const QString& name : {QStringLiteral("../escape"), QStringLiteral("a/b"), QStringLiteral("  ")}) {
        host.messages.clear();
        host.inputAnswers.push_back(name);
        SaveEduMask(q());
        EXPECT_EQ(host.messages.size(), 1u) << name.toStdString();
    }
    host.inputAnswers.push_back(std::nullopt); // cancelled
    SaveEduMask(q());
    EXPECT_EQ(q().MultiMask.count(), before);
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files), entries);
    EXPECT_FALSE(QFileInfo::exists(masks + QStringLiteral("/o_.jpg")));
}

TEST_F(EduThumbnailsTest, ThePictureListHoldsTheReadablePicturesByName)
{
    // Written in reverse order of their names, so a list in order of creation would fail.
    savePicture(QStringLiteral("b_plain.png"), false);
    savePicture(QStringLiteral("a_cut.png"), true);
    QFile notes(pictures + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("hello");
    notes.close();
    // A folder whose name ends in .png must be left out, so going by the extension alone is not
    // enough.
    QDir().mkpath(pictures + QStringLiteral("/sub.png"));
    FillPictureThumbnails(q());
    ASSERT_EQ(q().MultiPict.count(), 2) << q().MultiPict.files().join(' ').toStdString();
    EXPECT_TRUE(q().MultiPict.file(0).endsWith(QStringLiteral("a_cut.png")));
    EXPECT_TRUE(q().MultiPict.file(1).endsWith(QStringLiteral("b_plain.png")));
}

TEST_F(EduThumbnailsTest, APictureWithTransparencyAlsoBecomesTheMask)
{
    savePicture(QStringLiteral("a_cut.png"), true);
    savePicture(QStringLiteral("b_plain.png"), false);
    FillPictureThumbnails(q());
    // A known entry other than 0 and the editor's own, so both leaving it alone and replacing it
    // can be seen.
    q().MaskBox.setItemIndex(1);

    q().MultiPict.select(1); // the plain picture
    EXPECT_TRUE(q().PictureBox.checked());
    EXPECT_EQ(q().PictureHolder.size(), QSize(kMaskFrameWidth, kMaskFrameHeight));
    EXPECT_EQ(q().PictureWidth, kMaskFrameWidth);
    EXPECT_EQ(q().MaskBox.itemIndex(), 1) << "an opaque picture leaves the mask alone";
    // Thumbnail 1 of 2 gives 1 / 2 x 100 = 50; thumbnail 0 below gives 0.
    EXPECT_EQ(q().EduPictScrollbar.position(), 50);

    q().MultiPict.select(0); // the centre square is opaque
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount) << "the editor's entry";
    EXPECT_EQ(q().MaskIndex, q().MaskCount);
    const QImage& editor = q().MaskImgView.image();
    ASSERT_EQ(editor.size(), QSize(kMaskFrameWidth, kMaskFrameHeight));
    EXPECT_EQ(editor.pixel(kMaskFrameWidth / 2, kMaskFrameHeight / 2), kWhitePixel);
    EXPECT_EQ(editor.pixel(20, kMaskFrameHeight / 2), kBlackPixel) << "the transparent side";
    EXPECT_EQ(q().PictureHolder.size(), QSize(kMaskFrameWidth, kMaskFrameHeight));
    EXPECT_EQ(q().EduPictScrollbar.position(), 0);
}

TEST_F(EduThumbnailsTest, APictureThatCannotBeReadIsSaidAndChangesNothing)
{
    QFile broken(pictures + QStringLiteral("/broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The eight bytes of the PNG signature let the file into the list, but what follows cannot be
    // decoded, so the failure comes only on selecting it.
    broken.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x'));
    broken.close();
    FillPictureThumbnails(q());
    ASSERT_EQ(q().MultiPict.count(), 1);
    q().PictureBox.setChecked(false);
    q().MultiPict.select(0);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(q().PictureBox.checked());
    EXPECT_TRUE(q().PictureHolder.isNull());
}

} // namespace
} // namespace qm::test
