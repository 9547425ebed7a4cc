/*
 * Saves pictures through SavePicture and ExportPicture, then reads the files back to check format,
 * extension, resolution, alpha and pixels. The dialog tests queue an answer in host.fileAnswers
 * first, call SavePicture, and then look at the dialogs and messages the host recorded; with the
 * queue empty, the save counts as cancelled. The transparent tests build their picture from the
 * placed words instead of the viewer's image, through a painter function that they pass in or set
 * on the program.
 */
#include "core/output/picture_export.h"

#include "core/output/transparent_picture.h"
#include "platform/picture_files.h"
#include "support/quillmark_fixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <unistd.h>

namespace qm {
namespace {

// Starts each test with an opaque 60 x 40 picture in the viewer, so a plain save needs nothing
// more than a queued answer.
class PictureExport : public test::QuillmarkFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below already work on q().
        QuillmarkFixture::SetUp();
        QImage picture(60, 40, QImage::Format_ARGB32);
        // qRgb sets alpha to 255, so the picture is fully opaque although its format has an alpha
        // channel; the plain PNG entry is therefore expected to read back without alpha.
        picture.fill(qRgb(20, 120, 220));
        q().Viewer.setImage(picture);
    }

    // One answer serves one dialog, so queue it before the save it belongs to; entry counts the
    // filter entries from 1.
    void answerSave(const QString& path, int entry) { host.fileAnswers.push_back(FileChoice{path, entry}); }
    QStringList filesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files); }
};

TEST_F(PictureExport, EachFilterEntryWritesItsFormatWithItsExtension)
{
    // The chosen entry decides the format, not the typed name: "photo.png" with entry 2 becomes
    // photo.bmp, and entry 5, all files, ends as JPEG.
    struct Case {
        int entry;
        const char* typed;
        const char* written;
        PictureKind kind;
    } cases[] = {
        {1, "photo.jpeg", "photo.jpg", PictureKind::Jpeg}, {2, "photo.png", "photo.bmp", PictureKind::Bmp},
        {3, "pic.jpeg", "pic.png", PictureKind::Png},      {4, "clear", "clear.png", PictureKind::Png},
        {5, "any.thing", "any.jpg", PictureKind::Jpeg},    {3, "my.holiday.jpg", "my.holiday.png", PictureKind::Png},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        answerSave(path(c.typed), c.entry);
        SavePicture(q(), &q().Savepicture1);
        // Each typed name differs from its written one, so a file here would mean that the typed
        // name was used unchanged.
        EXPECT_FALSE(QFile::exists(path(c.typed)));
        const PictureData read = readPicture(path(c.written));
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        QFile file(path(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The leading bytes tell the real format; a JPEG stored under a .png name would pass the
        // checks on names but fail here.
        EXPECT_EQ(sniffPicture(file.read(16)), c.kind);
        EXPECT_EQ(read.dpiX, kPictureResolution);
        if (c.entry != 4) { // the transparent picture has the canvas size
            EXPECT_EQ(read.image.size(), QSize(60, 40));
        }
        EXPECT_EQ(read.hasAlpha, c.entry == 4);
    }
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("; ").toStdString();
}

TEST_F(PictureExport, PictureDialogAsksWithTheFiveEntryFilterAndProposesTheLastName)
{
    // One answer for two saves: the second finds the queue empty, but its dialog request is still
    // recorded and shows the proposed name.
    answerSave(path("first.jpg"), 1);
    SavePicture(q(), nullptr);
    SavePicture(q(), nullptr); // cancelled
    ASSERT_EQ(host.dialogRequests.size(), 2u);
    const FileDialogRequest& request = host.dialogRequests[0];
    EXPECT_EQ(request.title, "Save file");
    EXPECT_EQ(request.filter, "Compressed bitmap (*.jpg, *jpeg)|*.jpg;*.jpeg|Bitmap (*.bmp)|*.bmp|Portable Network "
                              "Graphics (*.png)|*.png|Transparent PNG (*.png)|*.png|All (*.*)|*.*");
    EXPECT_EQ(request.initialFolder, q().folders.MyPicturesFolder);
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(host.dialogRequests[1].fileName, path("first.jpg"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{"first.jpg"});
}

TEST_F(PictureExport, JpegPictureIsWrittenAtFullQuality)
{
    // Fine detail survives quality 100 almost unchanged.
    QImage detail(64, 64, QImage::Format_ARGB32);
    // Neighbouring pixels alternate, (0, 0) black and (1, 0) white, which is the kind of detail
    // that JPEG loses first when the quality drops.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            detail.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    q().Viewer.setImage(detail);
    answerSave(path("fine.jpg"), 1);
    SavePicture(q(), &q().Savepicture1);
    const PictureData read = readPicture(path("fine.jpg"));
    ASSERT_TRUE(read.ok());
    int worst = 0;
    // The source has equal red, green and blue, so red alone is compared; worst ends as the
    // largest error of a single pixel, out of 255.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            worst = std::max(worst, std::abs(qRed(read.image.pixel(x, y)) - qRed(detail.pixel(x, y))));
    EXPECT_LT(worst, 40);
}

TEST_F(PictureExport, CancelWritesNothing)
{
    // No answer is queued, so the dialog is cancelled, which must be silent: neither a file nor a
    // message.
    SavePicture(q(), &q().Savepicture1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

TEST_F(PictureExport, MissingFolderShowsTheSaveFolderMessageAndWritesNothing)
{
    answerSave(path("nowhere/pic.jpg"), 1);
    SavePicture(q(), &q().Savepicture1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              q().lang.educational(21) + " " + q().lang.educational(22) + "\r" + q().lang.educational(23));
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::Ok);
    // The save must not create the missing folder on its way to the error.
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
}

TEST_F(PictureExport, UnwritableFolderShowsTheWriterMessageAndKeepsTheOldFile)
{
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray old("the old file");
    QFile file(folder + "/pic.png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    // Without write permission on the folder, entries cannot be created, renamed or removed in it,
    // but pic.png itself stays writable. The expected failure rests on the writer needing a new
    // entry rather than overwriting the old file in place.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // access returns 0 when writing is allowed, which the superuser gets in spite of the mode
    // bits.
    const bool permissionsBind = ::access(folder.toLocal8Bit().constData(), W_OK) != 0;
    // Where permissions do not bind (the superuser), /proc stands in: it takes no new files.
    const QString target = permissionsBind ? folder + "/pic.png" : QStringLiteral("/proc/pic.png");
    answerSave(target, 3);
    SavePicture(q(), &q().Savepicture1);
    // Write permission comes back before an ASSERT can leave the test, so the folder can be
    // cleaned up whatever the outcome.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("\"" + target + "\"")) << host.messages[0].text.toStdString();
    // The object still names pic.png in the locked folder, even when the save was sent to /proc.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // A temporary file left beside the old one would show up in this list.
    EXPECT_EQ(filesIn(folder), QStringList{"pic.png"});
}

TEST_F(PictureExport, MaskSaveWritesTheEditorPictureAsJpegAndSelectsIt)
{
    // The size differs from the viewer's 60 x 40, so the size check below proves which view the
    // picture came from.
    QImage mask(725, 513, QImage::Format_ARGB32);
    mask.fill(qRgb(255, 255, 255));
    q().MaskImgView.setImage(mask);
    const QString folder = q().folders.MasksFolder;
    // Whatever the list held, the saved mask must end up listed and selected.
    q().MaskNames = QStringList{"m_MyMask"};
    q().MaskBox.setItems({"none", "m_MyMask", "editor"});
    answerSave(folder + "/m_MyMask", 3); // the entry is ignored: a mask is always JPEG

    // The sender makes this a mask save, with its own filter, folder and proposed name.
    SavePicture(q(), &q().Savemask1);

    ASSERT_EQ(host.dialogRequests.size(), 1u);
    EXPECT_EQ(host.dialogRequests[0].filter, "Compressed bitmap (*.jpg)|*.jpg");
    EXPECT_EQ(host.dialogRequests[0].fileName, "m_MyMask");
    EXPECT_EQ(host.dialogRequests[0].initialFolder, folder);
    const PictureData read = readPicture(folder + "/m_MyMask.jpg");
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.image.size(), QSize(725, 513));
    EXPECT_EQ(q().MaskBox.text(), "m_MyMask");
    EXPECT_TRUE(host.messages.empty());
}

// Draws a word as a soft-edged disc of radius FontSize around (X, Y).
void discPainter(QImage& bitmap, const TPlaced& word, QRgb colour)
{
    QPainter painter(&bitmap);
    // Antialiasing gives the rim its partly transparent pixels, which the soft-edge count below
    // depends on.
    painter.setRenderHint(QPainter::Antialiasing);
    // The default pen would add a black outline and spoil the rim colours.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(colour));
    painter.drawEllipse(QPointF(word.X, word.Y), word.FontSize, word.FontSize);
}

// Slot 0 stays unused: words run from 1 to PlacedCount, so two words need three slots. Color keeps
// red in its lowest byte, which is why 0x0000FF must come out as qRgba(255, 0, 0, 255).
void placeTwoWords(Quillmark& q)
{
    q.CanvasBitmap = QImage(100, 80, QImage::Format_ARGB32);
    q.CanvasBitmap.fill(qRgb(0, 0, 90)); // a background the transparent picture must not show
    q.PlacedWords.assign(3, TPlaced{});
    q.PlacedWords[1].X = 25, q.PlacedWords[1].Y = 30, q.PlacedWords[1].FontSize = 12;
    q.PlacedWords[1].Color = 0x0000FF; // RGB value: red
    q.PlacedWords[2].X = 70, q.PlacedWords[2].Y = 50, q.PlacedWords[2].FontSize = 15;
    q.PlacedWords[2].Color = 0x00FF00; // green
    q.PlacedCount = 2;
}

TEST_F(PictureExport, TransparentPictureHoldsTheWordsAlone)
{
    placeTwoWords(q());
    const QImage picture = MakeTransparentPicture(q(), discPainter);
    ASSERT_EQ(picture.size(), QSize(100, 80));
    ASSERT_EQ(picture.format(), QImage::Format_ARGB32);
    // Both points lie outside the discs: (2, 2) is about 36 from the first centre, radius 12, and
    // (50, 70) about 28 from the second, radius 15.
    EXPECT_EQ(qAlpha(picture.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(50, 70)), 0);
    EXPECT_EQ(picture.pixel(25, 30), qRgba(255, 0, 0, 255));
    EXPECT_EQ(picture.pixel(70, 50), qRgba(0, 255, 0, 255));
    int softEdges = 0;
    // Row 30 leaves the first disc at x = 25 + 12 = 37, inside the scanned range; the second disc
    // starts at y = 35 and cannot interfere.
    for (int x = 25; x < 45; ++x) {
        const QRgb p = picture.pixel(x, 30);
        if (qAlpha(p) > 0 && qAlpha(p) < 255) {
            ++softEdges;
            EXPECT_GT(qGreen(p), 0) << x; // the edge colour blends toward white
        }
    }
    // Without this count the loop would also pass if no soft pixel existed at all.
    EXPECT_GT(softEdges, 0);
}

TEST_F(PictureExport, TransparentEntryUsesTheProgramPainterAndKeepsAlphaInTheFile)
{
    placeTwoWords(q());
    q().PaintPlacedWord = discPainter;
    answerSave(path("words"), 4);
    SavePicture(q(), &q().Savepicture1);
    const PictureData read = readPicture(path("words.png"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_TRUE(read.hasAlpha);
    // PNG is lossless, so the file must match a freshly made picture pixel for pixel, alpha
    // included.
    EXPECT_EQ(read.image, MakeTransparentPicture(q(), discPainter));
}

TEST_F(PictureExport, StandInPainterDrawsStraightWords)
{
    q().FontsBox.setItems({"DejaVu Sans"});
    placeTwoWords(q());
    q().PlacedWords[1].Text = "Wide";
    q().PlacedWords[2].Text = "Tall";
    q().PlacedWords[2].Angle = 90;
    const QImage picture = MakeTransparentPicture(q(), placedWordPainter(q()));
    int inked = 0;
    // The comparison adds 1 for each pixel more than half opaque, so faint rims do not count as
    // ink.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += qAlpha(picture.pixel(x, y)) > 128;
    EXPECT_GT(inked, 30);
    EXPECT_EQ(qAlpha(picture.pixel(0, 79)), 0);
}

TEST_F(PictureExport, CommandLineExportTakesTheFormatFromTheNameOrTheExtension)
{
    // An empty format means the extension decides, in either letter case; a given format wins over
    // it, so e.png with "bmp" holds a BMP. The file name is kept as given.
    struct Case {
        const char* file;
        const char* format;
        PictureKind kind;
    } cases[] = {
        {"a.png", "", PictureKind::Png},     {"b.JPEG", "", PictureKind::Jpeg},  {"c.bmp", "", PictureKind::Bmp},
        {"d.out", "jpg", PictureKind::Jpeg}, {"e.png", "bmp", PictureKind::Bmp}, {"f.png", "tpng", PictureKind::Png},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const WriteResult result = ExportPicture(q(), path(c.file), c.format);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        QFile file(path(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(sniffPicture(file.read(16)), c.kind);
        EXPECT_EQ(readPicture(path(c.file)).dpiX, kPictureResolution);
    }
    // A refused format is reported in the result, and no file may be left behind.
    const WriteResult unknown = ExportPicture(q(), path("g.tiff"), "");
    EXPECT_FALSE(unknown.ok());
    EXPECT_TRUE(unknown.error.contains("unknown picture format \"tiff\"")) << unknown.error.toStdString();
    EXPECT_FALSE(QFile::exists(path("g.tiff")));
}

TEST(PictureExportNames, ChangeFileExtensionReplacesOnlyTheLastExtensionOfTheFilePart)
{
    // Only a dot after the last slash starts an extension: "/a.b/photo" gains .jpg and its folder
    // keeps the dot, while "x.tar.gz" loses just .gz.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/photo.jpeg", "/a/photo.jpg"},
        {"/a/photo", "/a/photo.jpg"},
        {"/a.b/photo", "/a.b/photo.jpg"},
        {"/a/x.tar.gz", "/a/x.tar.jpg"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(changeFileExtension(in, ".jpg"), out) << in;
}

} // namespace
} // namespace qm
