// Layered masks: a Photoshop file whose top layer is the mask and the layer
// below it the picture the words stand on.

#include "core/engine/engine_fixture.h"
#include "core/mask/layered_mask.h"
#include "core/mask/mask_library.h"
#include "support/psd_writer.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <set>

namespace qm::test {
namespace {

constexpr QRgb kOrange = 0xFFE6781Eu;
constexpr QRgb kBlue = 0xFF2850C8u;
const QSize kLayerCanvas(300, 200);
constexpr int kDiscRadius = 80; // the mask's white disc, in the middle of the layer canvas

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The picture layer: orange on the left half, blue on the right.
QImage twoColourPicture()
{
    QImage picture = filled(kLayerCanvas, kOrange);
    QPainter(&picture).fillRect(QRect(150, 0, 150, 200), QColor::fromRgb(kBlue));
    return picture;
}

// The mask layer: a white disc on transparency (no words where it is transparent).
QImage discLayer()
{
    QImage layer = filled(kLayerCanvas, 0u);
    QPainter p(&layer);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(150, 100), kDiscRadius, kDiscRadius);
    return layer;
}

class LayeredMaskTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        q().folders.MasksFolder = dir.path();
        ReadMaskList(q());
        setText(zipfText(40));
    }

    // Four layers, bottom first: red and green (to be dropped), the picture, the mask.
    QString writeFourLayers()
    {
        return writeFile(QStringLiteral("four.psd"),
                         writeTestPsd(kLayerCanvas, {{filled(kLayerCanvas, 0xFFFF0000u), {}, false},
                                                     {filled(kLayerCanvas, 0xFF00FF00u), {}, false},
                                                     {twoColourPicture(), {}, false},
                                                     {discLayer(), {}, true}}));
    }

    // Every canvas pixel that some placed word covers.
    std::set<int> coveredPixels() const
    {
        std::set<int> covered;
        for (int n = 1; n <= const_cast<LayeredMaskTest*>(this)->q().PlacedCount; ++n)
            for (const int p : inkPixels(n))
                covered.insert(p);
        return covered;
    }

    // The ink farther from the disc's centre than its radius plus `margin` canvas pixels.
    int inkOutsideTheDisc(const std::set<int>& covered, double margin)
    {
        const int w = q().CanvasBitmap.width();
        const double scale = double(q().CanvasWidth) / kLayerCanvas.width();
        const QPointF centre(150 * scale, 100 * double(q().CanvasHeight) / kLayerCanvas.height());
        int outside = 0;
        for (const int p : covered)
            outside += std::hypot(p % w - centre.x(), p / w - centre.y()) > kDiscRadius * scale + margin ? 1 : 0;
        return outside;
    }
};

TEST_F(LayeredMaskTest, AFourLayerFileGivesTheTopTwoLayers)
{
    host.fileAnswers.push_back(FileChoice{writeFourLayers()});
    q().OpenLayerMask.click();
    ASSERT_TRUE(host.messages.empty()) << host.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(host.dialogRequests.size(), 1u);
    EXPECT_EQ(host.dialogRequests[0].initialFolder, q().folders.MyPicturesFolder);
    EXPECT_TRUE(host.dialogRequests[0].filter.endsWith(QStringLiteral("(*.psd)|*.psd")));
    EXPECT_TRUE(q().LayeredMaskOn);
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount);
    EXPECT_EQ(q().MaskIndex, q().MaskCount);
    // The fourth layer is the mask, on black where it was transparent.
    const QImage& editor = q().MaskImgView.image();
    ASSERT_EQ(editor.size(), kLayerCanvas);
    EXPECT_EQ(editor.pixel(150, 100), 0xFFFFFFFFu);
    EXPECT_EQ(editor.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(q().LayerMask.size(), kLayerCanvas);
    EXPECT_TRUE(QFileInfo::exists(OnTheFlyMaskPath(q())));
    // The third layer is the picture.
    const QImage& picture = q().PictureImg.image();
    ASSERT_EQ(picture.size(), kLayerCanvas);
    EXPECT_EQ(picture.pixel(10, 10), kOrange);
    EXPECT_EQ(picture.pixel(290, 190), kBlue);
}

TEST_F(LayeredMaskTest, WordsStandOnThePictureInsideTheMask)
{
    ASSERT_TRUE(OpenLayeredMaskFile(q(), writeFourLayers()));
    start();
    ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
    ASSERT_GT(q().PlacedCount, 10);
    // The canvas keeps its width and takes the mask layer's proportions.
    EXPECT_EQ(q().CanvasWidth, 877);
    EXPECT_EQ(q().CanvasHeight, 585); // round(200 / 300 x 877)

    const std::set<int> covered = coveredPixels();
    // A word's ink may stand up to about one grid cell off its cells.
    EXPECT_EQ(inkOutsideTheDisc(covered, 2.0 * q().CellSize + 2), 0);
    // Where no word stands, the picture layer shows: orange left, blue right
    // (the columns where the bilinear scaling blends the halves are left out).
    const QImage& canvas = q().CanvasBitmap;
    int wrong = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            if (covered.count(y * canvas.width() + x) || std::abs(x - canvas.width() / 2) < 6)
                continue;
            wrong += canvas.pixel(x, y) != (x < canvas.width() / 2 ? kOrange : kBlue) ? 1 : 0;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(LayeredMaskTest, AfterRemovingItRunsStartOnThePlainBackgroundWithTheMaskLayer)
{
    ASSERT_TRUE(OpenLayeredMaskFile(q(), writeFourLayers()));
    q().CloseLayerMask.click();
    EXPECT_FALSE(q().LayeredMaskOn);
    EXPECT_TRUE(q().PictureImg.image().isNull());
    EXPECT_EQ(q().MaskIndex, q().MaskCount) << "the mask layer stays the selected mask";
    start();
    ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
    const std::set<int> covered = coveredPixels();
    EXPECT_EQ(inkOutsideTheDisc(covered, 2.0 * q().CellSize + 2), 0);
    const QImage& canvas = q().CanvasBitmap;
    const QRgb background = canvas.pixel(0, 0);
    EXPECT_NE(background, kOrange);
    int wrong = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (!covered.count(y * canvas.width() + x))
                wrong += canvas.pixel(x, y) != background ? 1 : 0;
    EXPECT_EQ(wrong, 0);
}

TEST_F(LayeredMaskTest, CancellingTheDialogSwitchesTheLayeredMaskOff)
{
    ASSERT_TRUE(OpenLayeredMaskFile(q(), writeFourLayers()));
    host.fileAnswers.push_back(std::nullopt);
    q().OpenLayerMask.click();
    EXPECT_FALSE(q().LayeredMaskOn);
    EXPECT_FALSE(q().PictureImg.image().isNull()) << "the picture view still shows the picture layer";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LayeredMaskTest, AFileThatCannotServeIsRefusedWithItsReason)
{
    const QImage picture = twoColourPicture();
    TestPsdOptions cmyk;
    cmyk.mode = 4;
    const struct {
        const char* what;
        QByteArray bytes;
        int reason; // language text interface
    } kCases[] = {
        {"a JPEG", QByteArray("\xFF\xD8\xFF\xE0") + " not a layered file", 101},
        {"one layer", writeTestPsd(kLayerCanvas, {{picture, {}, false}}), 107},
        {"CMYK", writeTestPsd(kLayerCanvas, {{picture, {}, false}, {picture, {}, false}}, cmyk), 103},
    };
    q().MaskImgView.setImage(filled(QSize(725, 513), 0xFF808080u));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        host.messages.clear();
        EXPECT_FALSE(OpenLayeredMaskFile(q(), writeFile(QStringLiteral("bad.psd"), c.bytes)));
        ASSERT_EQ(host.messages.size(), 1u);
        const QString text = host.messages[0].text;
        EXPECT_TRUE(text.startsWith(q().lang.interface(100))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"bad.psd\"")));
        EXPECT_TRUE(text.endsWith(q().lang.interface(c.reason))) << text.toStdString();
        EXPECT_FALSE(q().LayeredMaskOn);
        EXPECT_EQ(q().MaskImgView.image().pixel(5, 5), 0xFF808080u) << "the editor keeps its picture";
    }
    EXPECT_FALSE(q().lang.interface(107).isEmpty());
}

} // namespace
} // namespace qm::test
