// Speed of the video: a picture of 300 words at 800 x 600, then its video at 24
// frames per second for 5 seconds with both leads (121 drawn frames, 147 in the
// file), once for each installed codec and uncompressed. Prints the frames
// drawn per second of the drawing alone and the time of the whole video.
//
// An argument limits the run to the codecs whose description contains it
// ("video_bench Motion" for Motion JPEG alone).
//
// Leaves the frames 0, 60 and 120 of the imploding video as
// video_bench_frame_000.png, _060.png and _120.png in the current folder.

#include "bench_sandbox.h"
#include "core/engine/word_drawing.h"
#include "core/output/video_maker.h"
#include "core/output/video_plan.h"
#include "core/quiet_host.h"
#include "core/shell/startup.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Made-up words, word k occurring (distinct + 1 - k) times.
QStringList wordText(int distinct)
{
    QStringList lines;
    for (int k = 1; k <= distinct; ++k) {
        const QString word = QStringLiteral("w%1ord%2").arg(QChar(u'a' + k % 26)).arg(k);
        for (int c = 0; c <= distinct - k; c += 10)
            lines << QStringLiteral("%1 %1 %1 %1 %1 %1 %1 %1 %1 %1").arg(word);
    }
    return lines;
}

double drawFramesPerSecond(qm::Quillmark& q, const qm::VideoPlan& plan)
{
    QElapsedTimer t;
    t.start();
    for (int k = 0; k <= plan.lastFrame; ++k)
        qm::RenderVideoFrame(q, qm::VideoFrameTime(k, plan.framesPerSecond, true), plan.totalTime);
    return (plan.lastFrame + 1) / (static_cast<double>(t.nsecsElapsed()) / 1e9);
}

// The same number of frames drawn word by word with DrawWordRotated (a painter
// and the fonts set up anew for every word), as frames were drawn before the
// video kept its words' fonts: the yardstick of the frame painter.
double perWordFramesPerSecond(qm::Quillmark& q, const qm::VideoPlan& plan)
{
    const qm::Antialias antialias = q.AntialiasFlag ? qm::Antialias::On : qm::Antialias::Off;
    QElapsedTimer t;
    t.start();
    for (int k = 0; k <= plan.lastFrame; ++k) {
        q.CanvasBitmap.fill(Qt::white);
        for (int i = 1; i <= q.PlacedCount; ++i) {
            const qm::TPlaced& p = q.PlacedWords[static_cast<size_t>(i)];
            qm::DrawingFont font;
            font.family = qm::FontNameAt(q, p.FontIndex);
            font.sizePt = p.FontSize;
            font.colour = p.Color;
            qm::DrawWordRotated(q.CanvasBitmap, font, p.Text, p.Angle * 10.0f, static_cast<float>(p.X),
                                static_cast<float>(p.Y), antialias);
        }
    }
    return (plan.lastFrame + 1) / (static_cast<double>(t.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char** argv)
{
    const BenchSandbox sandbox;
    QGuiApplication app(argc, argv);

    qm::QuietHost host;
    qm::Quillmark q(host);
    q.rng.fixSeed(1);
    QString error;
    if (!qm::StartCore(q, &error)) {
        std::fprintf(stderr, "error: %s\n", qPrintable(error));
        return 1;
    }
    qm::FillCodecList(q);
    q.SourceLines = wordText(300);
    q.OriginalLines = q.SourceLines;
    q.CBShuffle.setChecked(true);
    q.VideoTypeBox.setItemIndex(0);   // "4:3"
    q.VideoSizesBox.setItemIndex(24); // 800 x 600
    q.AmountBar.setMax(1000);
    q.AmountBar.setPosition(300);
    q.IncreaseAmount.setChecked(true);
    q.StartBtn.click();
    std::printf("picture: %d x %d, %d words placed\n", q.CanvasWidth, q.CanvasHeight, q.PlacedCount);

    const qm::VideoPlan plan = qm::MakeVideoPlan(24, 5, true, true, 0, 0);
    std::printf("%-24s %14s %12s %10s %10s\n", "codec", "drawn frames/s", "video ms", "frames", "file MB");
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (int c = 0; c < q.CodecBox.count(); ++c) {
        if (!q.CodecBox.item(c).contains(only, Qt::CaseInsensitive))
            continue;
        q.CodecBox.setItemIndex(c);
        QElapsedTimer t;
        t.start();
        qm::MakeVideo(q);
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        const double fps = drawFramesPerSecond(q, plan);
        const QFileInfo file(q.folders.WorkFolder + QStringLiteral("/video.avi"));
        std::printf("%-24s %14.1f %12.1f %10d %10.1f\n", qPrintable(q.CodecBox.item(c)), fps, ms, plan.totalFrames(),
                    static_cast<double>(file.size()) / 1e6);
        std::fflush(stdout);
    }
    std::printf("per-word drawing (DrawWordRotated): %.1f frames/s\n", perWordFramesPerSecond(q, plan));
    for (int k : {0, 60, 120}) {
        qm::RenderVideoFrame(q, qm::VideoFrameTime(k, 24, true), plan.totalTime);
        q.CanvasBitmap.save(QStringLiteral("video_bench_frame_%1.png").arg(k, 3, 10, QLatin1Char('0')));
    }
    return 0;
}
