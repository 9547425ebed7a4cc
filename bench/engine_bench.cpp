// Speed of the generation engine: a whole Start (word list, canvas, placement)
// for 100, 300 and 1000 words of a long text, into a heart mask and into no
// mask, at canvas sizes 1 (A6), 3 (A4) and 4 (A3) with quality "Best", with
// the settings that fill the shape off (the design) and on (the first start's
// default project); and the floor, the time to draw the same words once
// without searching for their places.
//
// Leaves the pictures of the 300-word runs on canvas size 1 as
// engine_bench_<mask>_<fill>.png in the current folder.
//
// Usage: engine_bench [TEXT_FILE [MASK CANVAS FILL WORDS]]
//   TEXT_FILE  default: resources/sample/sample.txt when present, else a
//              generated Zipf-distributed English-like text
//   MASK CANVAS FILL WORDS  run only the cases that match, each "all" or a
//              value: heart|none, 1|3|4, on|off, 100|300|1000
//
// The placement is timed twice: on the wall clock and in processor time of the
// thread, which stays steady on a machine busy with other work.

#include "bench_sandbox.h"
#include "core/engine/word_drawing.h"
#include "core/mask/paper_sizes.h"
#include "core/quiet_host.h"
#include "core/shell/startup.h"
#include "core/state/quillmark.h"
#include "core/text/exclusions.h"
#include "core/text/text_reading.h"
#include "core/type/font_choice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

// Times the placement: it announces itself with the last detail line and ends
// by closing the progress window.
class TimingHost : public qm::QuietHost {
public:
    void setProgressDetail(const QString&) override
    {
        placementStart = clock.nsecsElapsed();
        cpuStart = threadCpuNs();
    }
    void closeProgress() override
    {
        placementEnd = clock.nsecsElapsed();
        cpuEnd = threadCpuNs();
    }

    static qint64 threadCpuNs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

    QElapsedTimer clock;
    qint64 placementStart = 0;
    qint64 placementEnd = 0;
    qint64 cpuStart = 0;
    qint64 cpuEnd = 0;
};

// True when `value` is what the filter argument `index` asks for.
bool selected(int argc, char** argv, int index, const QString& value)
{
    if (argc <= index)
        return true;
    const QString wanted = QString::fromLocal8Bit(argv[index]);
    return wanted == QLatin1String("all") || wanted == value;
}

// English-like made-up words with Zipf-distributed frequencies.
QStringList zipfText()
{
    static const char* kOnsets[] = {"b", "c", "d", "f", "g", "h", "l", "m", "n", "p", "r", "s", "t", "w", "st", "tr"};
    static const char* kVowels[] = {"a", "e", "i", "o", "u", "ea", "ou"};
    std::mt19937 gen(42);
    QStringList vocabulary;
    while (vocabulary.size() < 3000) {
        QString w;
        const int syllables = 1 + static_cast<int>(gen() % 3);
        for (int s = 0; s < syllables; ++s)
            w += QLatin1String(kOnsets[gen() % 16]) + QLatin1String(kVowels[gen() % 7]);
        w += QLatin1String(kOnsets[gen() % 14]);
        if (!vocabulary.contains(w))
            vocabulary << w;
    }
    std::vector<double> weights;
    for (int k = 1; k <= vocabulary.size(); ++k)
        weights.push_back(1.0 / k);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    QStringList lines;
    for (int line = 0; line < 20000; ++line) {
        QStringList words;
        for (int k = 0; k < 12; ++k)
            words << vocabulary[pick(gen)];
        lines << words.join(u' ');
    }
    return lines;
}

QImage heartMask()
{
    QImage mask(725, 513, QImage::Format_ARGB32);
    mask.fill(0xFF000000u);
    QPainterPath heart;
    heart.moveTo(362, 480);
    heart.cubicTo(80, 300, 90, 40, 250, 40);
    heart.cubicTo(320, 40, 350, 90, 362, 130);
    heart.cubicTo(374, 90, 404, 40, 474, 40);
    heart.cubicTo(634, 40, 644, 300, 362, 480);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(heart, Qt::white);
    return mask;
}

void useMask(qm::Quillmark& q, const QImage& mask)
{
    q.MaskBox.setItems({QStringLiteral("(none)"), QStringLiteral("heart")});
    q.MaskNames.clear();
    q.MaskCount = 1;
    q.MaskImgView.setImage(mask);
    q.MaskImg32.setImage(mask);
    q.MaskBox.setItemIndex(1);
    q.MaskIndex = 1;
}

// Draws the placed words once on a fresh canvas: the cost without the search.
double drawFloorMs(qm::Quillmark& q)
{
    QElapsedTimer t;
    t.start();
    QImage canvas(q.CanvasBitmap.size(), QImage::Format_ARGB32);
    canvas.fill(0xFFFFFFFFu);
    for (int n = 1; n <= q.PlacedCount; ++n) {
        const qm::TPlaced& e = q.PlacedWords[static_cast<size_t>(n)];
        qm::DrawingFont f;
        f.family = qm::FontNameAt(q, e.FontIndex);
        f.sizePt = e.FontSize;
        f.colour = e.Color;
        qm::DrawWordRotated(canvas, f, e.Text, 10.0f * e.Angle, static_cast<float>(e.X), static_cast<float>(e.Y),
                            q.AntialiasFlag ? qm::Antialias::On : qm::Antialias::Off);
    }
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchSandbox sandbox;
    QGuiApplication app(argc, argv);

    TimingHost host;
    host.clock.start();
    qm::Quillmark q(host);
    q.rng.fixSeed(1);
    QString error;
    if (!qm::StartCore(q, &error)) {
        std::fprintf(stderr, "error: %s\n", qPrintable(error));
        return 1;
    }
    // The engine alone: every chosen word of the text, common words included.
    qm::OffLoadExclusions(q);
    const QString textFile = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/sample/sample.txt");
    QString source = QStringLiteral("generated Zipf text");
    if (QFile::exists(textFile) && qm::ReadText(q, textFile)) {
        source = textFile;
    } else {
        q.SourceLines = zipfText();
        q.OriginalLines = q.SourceLines;
    }
    const QImage heart = heartMask();
    std::printf("text: %s; quality Best; times in ms: start = the whole Start (word list, canvas, placement), place = "
                "the placement alone\n",
                qPrintable(source));
    std::printf("%-6s %-6s %-4s %6s %8s %10s %10s %10s %10s %10s\n", "mask", "canvas", "fill", "words", "placed",
                "start ms", "place ms", "place cpu", "floor ms", "place/word");
    for (const char* mask : {"heart", "none"}) {
        for (int canvas : {1, 3, 4}) {
            for (bool fill : {false, true}) {
                for (int words : {100, 300, 1000}) {
                    if (!selected(argc, argv, 2, QLatin1String(mask)) ||
                        !selected(argc, argv, 3, QString::number(canvas)) ||
                        !selected(argc, argv, 4, fill ? QStringLiteral("on") : QStringLiteral("off")) ||
                        !selected(argc, argv, 5, QString::number(words)))
                        continue;
                    if (QLatin1String(mask) == QLatin1String("heart"))
                        useMask(q, heart);
                    else
                        q.MaskBox.setItemIndex(0), q.MaskIndex = 0;
                    q.CanvasSizeBar.setPosition(canvas);
                    q.QualityBox.setItemIndex(4);
                    q.AmountBar.setMax(1000);
                    q.AmountBar.setPosition(words);
                    q.IncreaseAmount.setChecked(true);
                    q.CBFitShape.setChecked(fill);
                    q.CBWholeShape.setChecked(fill);
                    q.CBShrinkFit.setChecked(fill);
                    QElapsedTimer t;
                    t.start();
                    q.StartBtn.click();
                    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
                    const double placeMs = static_cast<double>(host.placementEnd - host.placementStart) / 1e6;
                    const double placeCpuMs = static_cast<double>(host.cpuEnd - host.cpuStart) / 1e6;
                    std::printf("%-6s %-6s %-4s %6d %8d %10.1f %10.1f %10.1f %10.1f %10.3f\n", mask,
                                qPrintable(qm::PaperAt(qm::PaperUnit::Metric, canvas).name), fill ? "on" : "off",
                                q.WordAmount, q.PlacedCount, ms, placeMs, placeCpuMs, drawFloorMs(q),
                                placeMs / std::max(1, q.WordAmount));
                    std::fflush(stdout);
                    if (canvas == 1 && words == 300)
                        q.CanvasBitmap.save(
                            QStringLiteral("engine_bench_%1_%2.png")
                                .arg(QLatin1String(mask), fill ? QStringLiteral("fill") : QStringLiteral("design")));
                }
            }
        }
    }
    return 0;
}
