/*
 * Works out the numbers and texts of a video before it is made: frame sizes, frame counts, the
 * time of a drawn frame and the size estimate. The calculations take plain values, while the
 * handlers read the controls of `q` and write back captions, lists and the chosen size.
 * SelectVideoType fills the size list from the same table that SelectVideoSize later looks up by
 * index, so both depend on its order.
 */
#include "core/output/video_plan.h"

#include "core/state/quillmark.h"
#include "platform/avi_writer.h"
#include "platform/rounding.h"

#include <cmath>

namespace qm {

std::vector<QSize> VideoFrameSizes(int videoType)
{
    std::vector<QSize> sizes;
    // The widths listed below all give whole heights, so the rounding never bends a ratio: 272 at
    // 3/4 gives 204, 1360 at 9/16 gives 765.
    auto add = [&sizes](int w, int num, int den) { sizes.emplace_back(w, roundEven(w * double(num) / den)); };
    switch (videoType) {
    case 0:
        for (int w = 272; w <= 640; w += 16)
            add(w, 3, 4);
        for (int w : {800, 1024, 1152, 1280, 1400, 1600})
            add(w, 3, 4);
        break;
    case 1:
        for (int w = 320; w <= 1280; w += 64)
            add(w, 9, 16);
        for (int w : {1360, 1600, 1920, 2048, 2560})
            add(w, 9, 16);
        break;
    case 2:
        for (int w : {1280, 1440, 1680, 1920, 2560})
            add(w, 10, 16);
        break;
    case 3:
        // Written out because 768 lines do not follow from the ratio: 1360 × 9 / 16 would be 765.
        sizes = {{1360, 768}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}};
        break;
    default:
        break;
    }
    return sizes;
}

VideoPlan MakeVideoPlan(int framesPerSecond, int seconds, bool leadIn, bool leadOut, int inSeconds, int outSeconds)
{
    VideoPlan plan;
    plan.framesPerSecond = framesPerSecond;
    // At 24 frames per second, 10 seconds give N = 240 and T = 4800, so 241 drawn frames; a lead
    // in of 2 seconds adds 48 + 7 copies of the first.
    plan.lastFrame = framesPerSecond * seconds;
    plan.totalTime = 20 * plan.lastFrame;
    if (leadIn)
        plan.firstFrameCopies = roundEven(framesPerSecond * double(inSeconds)) + roundEven(framesPerSecond * 0.3);
    if (leadOut)
        plan.lastFrameCopies = roundEven(framesPerSecond * 0.8) + roundEven(framesPerSecond * double(outSeconds));
    return plan;
}

int VideoFrameTime(int k, int framesPerSecond, bool leadIn)
{
    if (!leadIn)
        return 20 * k;
    // The factor is one half at frame c, two seconds in. At 24 frames per second c = 48 and d =
    // 10, so frame 48 gets time 480 instead of 960, while frame 240 has caught up at 4800.
    const double c = 2.0 * framesPerSecond;
    const double d = roundEven(2.0 * framesPerSecond / 5);
    return roundEven(20.0 * k / (1 + std::exp(-(k - c) / d)));
}

QString VideoSizeEstimate(int width, int height, int framesPerSecond, int seconds, bool leadIn, bool leadOut)
{
    const int extra =
        (leadIn ? roundEven(framesPerSecond * 0.3) : 0) + (leadOut ? roundEven(framesPerSecond * 0.8) : 0);
    // The upper figure counts three bytes a pixel: 1600 x 900 at 24 frames per second for 10
    // seconds without leads gives 989, and the lower one is 989 / 75 = 13.2.
    const int megabytes =
        roundEven(width / 1024.0 * height / 1024.0 * 3 * (extra + seconds * framesPerSecond));
    return QStringLiteral(" Estimated video size: %1 - %2 MB").arg(megabytes / 75.0, 3, 'f', 1).arg(megabytes);
}

QString VideoTimeText(qint64 position)
{
    // The divisions cut off rather than round, and minutes wrap at 60, so a full hour reads
    // 00.00,00 again.
    const qint64 hundredths = position / 100000;
    const qint64 seconds = hundredths / 100;
    const qint64 minutes = seconds / 60;
    return QStringLiteral("%1.%2,%3")
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

int VideoFramesPerSecond(const Quillmark& q)
{
    if (q.CBTest.checked())
        return 4;
    if (q.CB25.checked())
        return 25;
    if (q.CB30.checked())
        return 30;
    return 24;
}

void ShowVideoSize(Quillmark& q)
{
    if (!q.CBShuffle.checked())
        return;
    // Test mode's rate of 4 is left out here, so checking it does not change the estimate.
    const int fps = q.CB25.checked() ? 25 : q.CB30.checked() ? 30 : 24;
    q.DataPanel.setText(VideoSizeEstimate(q.VideoWidth, q.VideoHeight, fps, q.VidBar.position(),
                                          q.CBLeadIn.checked(), q.CBLeadOut.checked()));
}

void SelectVideoSize(Quillmark& q, Control*)
{
    const std::vector<QSize> sizes = VideoFrameSizes(q.VideoTypeBox.itemIndex());
    const int i = q.VideoSizesBox.itemIndex();
    // An index outside the list keeps the previous size; the estimate is refreshed either way.
    if (i >= 0 && i < static_cast<int>(sizes.size())) {
        q.VideoWidth = sizes[static_cast<size_t>(i)].width();
        q.VideoHeight = sizes[static_cast<size_t>(i)].height();
    }
    ShowVideoSize(q);
}

void SelectVideoType(Quillmark& q, Control*)
{
    QStringList items;
    const std::vector<QSize> sizes = VideoFrameSizes(q.VideoTypeBox.itemIndex());
    for (const QSize& s : sizes)
        items.append(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()));
    q.VideoSizesBox.setItems(items);
    // Preselects an entry about four fifths down the list: 21 sizes give index 17, which is 1600 x
    // 900, and 5 sizes give the last one.
    q.VideoSizesBox.setItemIndex(roundEven(0.8 * static_cast<double>(items.size())));
    ShowVideoSize(q);
}

void VidBarChange(Quillmark& q, Control*)
{
    q.VidBarLbl.setText(q.lang.interface(126) + QStringLiteral(": %1").arg(q.VidBar.position()));
    // The bar's position 4 reads as 0, so lower positions show negative values.
    q.VidExplLbl.setText(q.lang.interface(127) + QStringLiteral(": %1").arg(q.VidExplBar.position() - 4));
    q.CBVidRot.setCaption(q.lang.interface(119) + QStringLiteral(": %1").arg(q.RotVarBar.position()));
    q.CBVidSize.setCaption(q.lang.interface(120) + QStringLiteral(": %1").arg(q.SizeVarBar.position()));
    ShowVideoSize(q);
}

void SetVideoPath(Quillmark& q, Control*)
{
    q.CBSyncSize.setEnabled(q.RBPath3.checked() || q.RBPath4.checked());
}

void FillCodecList(Quillmark& q)
{
    QStringList descriptions;
    q.CodecFourccs.clear();
    q.CodecEncoders.clear();
    for (const AviCodec& c : InstalledAviCodecs()) {
        descriptions.append(c.description);
        q.CodecFourccs.append(c.fourcc);
        q.CodecEncoders.append(c.encoder);
    }
    descriptions.append(QStringLiteral("Uncompressed"));
    q.CodecFourccs.append(QString());
    q.CodecEncoders.append(QString());
    q.CodecBox.setItems(descriptions);
    // "Uncompressed" is added on every call, so the list has at least one entry and the clamp's
    // upper bound cannot fall below 0. A remembered index of 3 becomes 0 when no encoder is
    // installed.
    q.CodecBox.setItemIndex(std::clamp(q.CodecIndex, 0, static_cast<int>(descriptions.size()) - 1));
}

} // namespace qm
