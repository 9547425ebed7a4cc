/*
 * Renders the placed words moving between scattered points and their places, stores the frames in
 * an AVI file or, in test mode, as numbered BMP files, and can copy the video elsewhere. MakeVideo
 * plans the timing, scatters a working copy of the words, then renders and stores frame after
 * frame through CanvasBitmap before the player gets the result. In each frame a word's offset
 * comes from one of four paths, and its size, angle and colour may vary too. The run's state lives
 * in VideoRunOf(q), whose two spreads must be set before the words are scattered.
 */
#include "core/output/video_maker.h"

#include "core/colour/word_colour.h"
#include "core/engine/word_drawing.h"
#include "core/output/picture_export.h"
#include "core/output/save_folder.h"
#include "core/output/video_frame_painter.h"
#include "core/output/video_plan.h"
#include "core/output/video_player.h"
#include "core/output/video_player_commands.h"
#include "core/output/video_run.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/type/bent_word.h"
#include "core/type/font_choice.h"
#include "platform/atomic_save.h"
#include "platform/avi_writer.h"
#include "platform/picture_files.h"
#include "platform/rounding.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace qm {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

QString videoFile(const Quillmark& q)
{
    return q.folders.WorkFolder + QStringLiteral("/video.avi");
}

QString frameFile(const Quillmark& q, int k)
{
    return q.folders.WorkFolder + QStringLiteral("/w_frame_%1.bmp").arg(k, 3, 10, QLatin1Char('0'));
}

// f: how far word i is from its place, 1 at the scattered end and 0 at its place.
float pathFactor(const Quillmark& q, int t, int T)
{
    // A T of 0 counts as the end of the run, which avoids a division by zero. At a quarter of the
    // time f is 0.75 with CBImplode checked and 0.25 without, so the words close in or spread out.
    const float share = T > 0 ? static_cast<float>(t) / static_cast<float>(T) : 1.0f;
    return q.CBImplode.checked() ? 1.0f - share : share;
}

int roundF(float x)
{
    return roundEven(static_cast<double>(x));
}

const TPlaced& videoWord(const Quillmark& q, int i)
{
    return VideoRunOf(q).VideoWords[static_cast<std::size_t>(i)];
}

const TPlaced& placedWord(const Quillmark& q, int i)
{
    return q.PlacedWords[static_cast<std::size_t>(i)];
}

float wordPhase(const TPlaced& v)
{
    // Maps the tag onto a full circle, so words with different tags are out of step on the same
    // path; a tag of 51 gives two fifths of pi.
    return static_cast<float>(v.VideoTag) * 2.0f * kPi / 255.0f;
}

// The fonts and sizes of the video's words, made once per video.
VideoWordFaces& wordFaces(const Quillmark& q)
{
    std::shared_ptr<VideoWordFaces>& faces = VideoRunOf(q).Faces;
    if (!faces)
        faces = std::make_shared<VideoWordFaces>();
    return *faces;
}

// The working copy of the placed words with scattered start points.
void buildVideoWords(Quillmark& q)
{
    wordFaces(q).clear();
    // Same length as PlacedWords, entry 0 included, so one index names the same word in both
    // lists.
    VideoRunOf(q).VideoWords.assign(q.PlacedWords.size(), TPlaced{});
    for (std::size_t i = 1; i < q.PlacedWords.size(); ++i) {
        const TPlaced& p = q.PlacedWords[i];
        TPlaced& v = VideoRunOf(q).VideoWords[i];
        v.Color = p.Color;
        v.Text = p.Text;
        v.FontIndex = p.FontIndex;
        v.FontSize = p.FontSize;
        v.Angle = p.Angle;
        v.VideoTag = static_cast<std::uint8_t>(q.Random(255));
        const int sx = q.Random(100) <= 50 ? 1 : -1;
        const int sy = q.Random(100) <= 50 ? 1 : -1;
        // The spreads limit the scatter in pixels. A word placed at x = 400 with a draw of 120 and
        // sx = -1 gets its scattered x at 280.
        v.X = p.X + q.Random(VideoRunOf(q).VideoSX) * sx;
        v.Y = p.Y + q.Random(VideoRunOf(q).VideoSY) * sy;
    }
}

QPoint linearOffset(const Quillmark& q, int i, float f)
{
    const TPlaced& v = videoWord(q, i);
    const TPlaced& p = placedWord(q, i);
    return {roundF(static_cast<float>(v.X - p.X) * f), roundF(static_cast<float>(v.Y - p.Y) * f)};
}

QPoint pathOffset(const Quillmark& q, int i, int t, int T)
{
    if (q.RBPath2.checked())
        return SpiralOffset(q, i, t, T);
    if (q.RBPath3.checked())
        return WaveOffset(q, i, t, T);
    if (q.RBPath4.checked())
        return CurveOffset(q, i, t, T);
    return linearOffset(q, i, pathFactor(q, t, T));
}

// Draws word i of the video at time t: straight words with the frame's painter,
// bent words letter by letter (`painter` is null then: a frame has one painter).
void drawVideoWord(Quillmark& q, int i, int t, int T, DrawingFont& font, VideoFramePainter* painter,
                   Antialias antialias)
{
    const TPlaced& v = videoWord(q, i);
    const TPlaced& p = placedWord(q, i);
    // Unlike pathFactor, this share is not reversed by CBImplode: it runs from 0 to 1 in either
    // direction.
    const double share = T > 0 ? static_cast<double>(t) / T : 1.0;
    // Without CBSyncSize the rate grows with the index, up to 2 when i equals PlacedCount, so the
    // words pulse out of step. The caller's loop bounds keep PlacedCount at 1 or more here.
    const double g = q.CBSyncSize.checked() ? 1.0 : 1.0 + static_cast<double>(i) / q.PlacedCount;
    const double tagShare = 2.0 * v.VideoTag / 255.0 - 1.0;
    font.family = FontNameAt(q, v.FontIndex);
    const std::uint32_t colour = q.CBVidCol.checked() ? ChooseWordColour(q, i) : v.Color;
    font.sizePt = v.FontSize;
    if (q.CBVidSize.checked()) {
        const double cycles = 2.0 * q.CycleEdit.value();
        // The sine's argument reaches 0 at t = T, so the run ends at the stored size. With
        // SizeVarBar at 20 a sine peak gives 0.5, which takes size 30 to 45. Rounding to whole
        // sizes also lets the face cache find repeats.
        const double pulse = std::sin((1.0 - share) * cycles * std::numbers::pi * g) * q.SizeVarBar.position() / 40.0;
        font.sizePt = roundEven((pulse + 1.0) * v.FontSize);
    }
    float angle = v.Angle;
    if (q.CBVidRot.checked()) {
        // The added turn is 0 at the end where the word is in place, leaving its stored angle in
        // whole degrees. Halfway, with tagShare 1 and RotVarBar at 9, it adds 45 degrees.
        const double k = q.CBImplode.checked() ? T - t : t;
        const double turn = T > 0 ? k / T : 0.0;
        angle = static_cast<float>(roundEven(turn * tagShare * 10.0 * q.RotVarBar.position() + v.Angle));
    }
    const QPoint d = pathOffset(q, i, t, T);
    // Bent letters take their colour from the font and the angle in degrees; the painter takes the
    // colour separately and the angle in tenths.
    if (!painter) {
        font.colour = colour;
        DrawBentLetters(q, q.CanvasBitmap, font, p.X + d.x(), p.Y + d.y(), v.Text, angle);
        return;
    }
    const VideoWordFaces::Face& face = wordFaces(q).face(i, font, v.Text, antialias);
    painter->drawWord(face, v.Text, colour, angle * 10.0f, static_cast<float>(p.X + d.x()),
                      static_cast<float>(p.Y + d.y()));
}

// Appends the drawn frame `copies` times (held frames are the same picture
// again). On a writer failure closes the progress window and the file and says why.
bool writeFrame(Quillmark& q, AviWriter& avi, int copies)
{
    QString error;
    for (int c = 0; c < copies; ++c)
        if (!avi.writeFrame(q.CanvasBitmap, &error)) {
            // The progress window and the file are closed before the message appears, so a caller
            // that gets false has only to return.
            CloseProgress(q);
            avi.close();
            MessageDlg(q, QStringLiteral("The video could not be written: %1").arg(error), MessageKind::Error,
                       MessageButtons::Ok);
            return false;
        }
    return true;
}

bool openVideoFile(Quillmark& q, AviWriter& avi, int framesPerSecond)
{
    if (q.CodecEncoders.isEmpty())
        FillCodecList(q); // started without it (a command that meant to make no video)
    const int codec = q.CodecBox.itemIndex();
    AviWriter::Options options;
    options.path = videoFile(q);
    options.encoder = q.CodecEncoders.value(codec);
    options.fourcc = q.CodecFourccs.value(codec);
    // The compressed formats keep colour at half resolution and need even sides.
    options.width = options.encoder.isEmpty() ? q.CanvasWidth : std::max(2, q.CanvasWidth & ~1);
    // Clearing the lowest bit turns 601 into 600, and the floor of 2 keeps a one-pixel side from
    // becoming 0.
    options.height = options.encoder.isEmpty() ? q.CanvasHeight : std::max(2, q.CanvasHeight & ~1);
    options.framesPerSecond = framesPerSecond;
    QString error;
    if (avi.open(options, &error))
        return true;
    CloseProgress(q);
    MessageDlg(q, QStringLiteral("The video could not be written: %1").arg(error), MessageKind::Error,
               MessageButtons::Ok);
    return false;
}

// Loads the finished video into the player and records that the player's tab
// has something new to show.
void recordPlayerSource(Quillmark& q, bool testMode, int lastFrame)
{
    if (!LoadVideoIntoPlayer(q, lastFrame))
        return;
    VideoPlayerSource& s = VideoRunOf(q).PlayerSource;
    s.videoFile = testMode ? QString() : videoFile(q);
    s.firstFrame = testMode ? frameFile(q, 0) : QString();
    s.barMaximum = PlayerOf(q).barMaximum();
    s.pending = true;
}

} // namespace

QPoint SpiralOffset(const Quillmark& q, int i, int t, int T)
{
    const float f = pathFactor(q, t, T);
    const float r = static_cast<float>(std::min(VideoRunOf(q).VideoSX, VideoRunOf(q).VideoSY)) * f;
    // The path makes two full turns while the radius follows f, so f = 0 is the placed point
    // whatever the phase. With a smaller spread of 150, f = 0.5 and phase 0, the offset is (0,
    // 75).
    const float theta = 4.0f * kPi * f + wordPhase(videoWord(q, i));
    return {roundF(r * std::sin(theta)), roundF(r * std::cos(theta))};
}

QPoint WaveOffset(const Quillmark& q, int i, int t, int T)
{
    const TPlaced& v = videoWord(q, i);
    const TPlaced& p = placedWord(q, i);
    const float f = pathFactor(q, t, T);
    // The swing is a tenth of the larger spread: spreads of 240 and 160 give 24 pixels.
    const float a = static_cast<float>(roundEven(std::max(VideoRunOf(q).VideoSX, VideoRunOf(q).VideoSY) / 10.0));
    const float omega = 4.0f * kPi + (q.CBSyncSize.checked() ? 1.0f : wordPhase(v));
    return {roundF(a * std::sin(omega * f) - f * static_cast<float>(v.X - p.X)),
            roundF(a * std::cos(omega * f) - f * static_cast<float>(v.Y - p.Y))};
}

QPoint CurveOffset(const Quillmark& q, int i, int t, int T)
{
    const float f = pathFactor(q, t, T);
    const float phi = wordPhase(videoWord(q, i));
    // The direction swings by at most 22.5 degrees around -phi while f scales the distance, so the
    // offset lies on an ellipse with half axes VideoSX * f and VideoSY * f.
    const float psi = (kPi / 8.0f) * std::sin(2.0f * kPi * f + phi) - phi;
    return {roundF(static_cast<float>(VideoRunOf(q).VideoSX) * f * std::cos(psi)),
            roundF(static_cast<float>(VideoRunOf(q).VideoSY) * f * std::sin(psi))};
}

void RenderVideoFrame(Quillmark& q, int t, int T)
{
    if (!q.PictureReady || q.RedrawBusy)
        return;
    // There is no early exit between here and the reset at the end; one added in between would
    // block later frames and the vector exports.
    q.RedrawBusy = true;
    // The frame buffer is kept between frames; only a new size makes a new one.
    if (q.CanvasBitmap.width() != q.CanvasWidth || q.CanvasBitmap.height() != q.CanvasHeight ||
        q.CanvasBitmap.format() != QImage::Format_ARGB32)
        q.CanvasBitmap = QImage(q.CanvasWidth, q.CanvasHeight, QImage::Format_ARGB32);
    // The kept buffer still holds the previous frame, so all of it is painted over first.
    q.CanvasBitmap.fill(ToArgb(q.BackgroundColour));
    DrawingFont font;
    font.bold = q.BoldFlag != 0;
    font.italic = q.ItalicFlag != 0;
    const Antialias antialias = q.AntialiasFlag ? Antialias::On : Antialias::Off;
    // The smallest of the three keeps i valid in both lists; an empty list gives -1 and draws
    // nothing.
    const int last = std::min({q.PlacedCount, static_cast<int>(q.PlacedWords.size()) - 1,
                               static_cast<int>(VideoRunOf(q).VideoWords.size()) - 1});
    if (q.BendBox.checked()) {
        for (int i = 1; i <= last; ++i)
            drawVideoWord(q, i, t, T, font, nullptr, antialias);
    } else {
        // The painter is destroyed at the end of this block, so painting on CanvasBitmap is
        // finished before the caller stores the frame.
        VideoFramePainter painter(q.CanvasBitmap, antialias);
        for (int i = 1; i <= last; ++i)
            drawVideoWord(q, i, t, T, font, &painter, antialias);
    }
    q.RedrawBusy = false;
}

void MakeVideo(Quillmark& q)
{
    const bool testMode = q.CBTest.checked();
    const VideoPlan plan = MakeVideoPlan(VideoFramesPerSecond(q), q.VidBar.position(), q.CBLeadIn.checked(),
                                         q.CBLeadOut.checked(), q.InLen.value(), q.OutLen.value());
    const int fps = plan.framesPerSecond;
    const int n = plan.lastFrame;
    if (q.PictureBox.checked()) {
        MessageDlg(q, q.lang.messages(22), MessageKind::Information, MessageButtons::Ok);
        return;
    }
    ++VideoRunOf(q).VideosMade;
    OpenProgress(q, q.lang.messages(10), n);
    SetProgressDetail(q, q.lang.interface(140) + QStringLiteral("..."));
    SetGauge(q, 0);
    q.rng.seedFromClock();
    // A higher bar value gives a smaller divisor and a wider scatter: at 10, a 1200 by 800 canvas
    // gets spreads of 300 and 200. The bar has to stay below 30, where the divisor would reach 0.
    const int spread = 30 - q.VidExplBar.position();
    VideoRunOf(q).VideoSX = roundEven(static_cast<double>(q.CanvasWidth) * 5 / spread);
    VideoRunOf(q).VideoSY = roundEven(static_cast<double>(q.CanvasHeight) * 5 / spread);
    // Draws random numbers within the new spreads, so it must follow both the seeding and the two
    // assignments above.
    buildVideoWords(q);
    // The player lets go of the old video before the new one is written in its place.
    VideoRunOf(q).PlayerSource = VideoPlayerSource{};
    PlayerOf(q).close();
    AviWriter avi;
    if (!openVideoFile(q, avi, fps))
        return;
    for (int k = 0; k <= n; ++k) {
        RenderVideoFrame(q, VideoFrameTime(k, fps, q.CBLeadIn.checked()), plan.totalTime);
        if (testMode) {
            const WriteResult written = writeBmpFile(frameFile(q, k), q.CanvasBitmap, BmpOptions{});
            if (!written.ok()) {
                CloseProgress(q);
                MessageDlg(q, written.error, MessageKind::Error, MessageButtons::Ok);
                return;
            }
        } else {
            // Held copies are added to the ordinary single one. When n is 0 the same frame is
            // first and last and gets both: holds of 10 and 5 give 16 copies.
            int copies = 1;
            if (k == 0)
                copies += plan.firstFrameCopies;
            if (k == n)
                copies += plan.lastFrameCopies;
            if (!writeFrame(q, avi, copies))
                return;
        }
        SetGauge(q, k);
        // Handling pending input here gives ProgressRunning a chance to be cleared before the test
        // below. A stopped run closes the file and never reaches the player.
        ProcessMessages(q);
        if (!q.ProgressRunning) {
            CloseProgress(q);
            avi.close();
            q.StatusPanel.setText(q.lang.interface(61));
            return;
        }
    }
    QString error;
    // Closing can fail too, so the player gets the video only after this has succeeded.
    if (!avi.close(&error)) {
        CloseProgress(q);
        MessageDlg(q, QStringLiteral("The video could not be written: %1").arg(error), MessageKind::Error,
                   MessageButtons::Ok);
        return;
    }
    CloseProgress(q);
    recordPlayerSource(q, testMode, n);
}

// Gives a writable reference even from a const Quillmark, which lets wordFaces create the cache
// while the helpers take q as const.
VideoRun& VideoRunOf(const Quillmark& q)
{
    return q.VideoWork;
}

bool CopyVideoFile(const Quillmark& q, const QString& path, QString* error)
{
    QFile source(videoFile(q));
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("there is no video to save");
        return false;
    }
    // The copy is streamed: a video can be larger than the memory wants to hold.
    constexpr qint64 kPieceBytes = 4 << 20;
    AtomicFile target(path);
    bool ok = target.open();
    // A 10 MiB video is read in pieces of 4, 4 and 2 MiB. A failed write clears ok and ends the
    // loop, and commit is then skipped.
    while (ok && !source.atEnd()) {
        const QByteArray piece = source.read(kPieceBytes);
        if (piece.isEmpty() && source.error() != QFileDevice::NoError) {
            if (error)
                *error = QStringLiteral("cannot read \"%1\": %2").arg(source.fileName(), source.errorString());
            return false;
        }
        ok = target.write(piece);
    }
    ok = ok && target.commit();
    if (!ok && error)
        *error = target.errorString();
    return ok;
}

void SaveVideoFile(Quillmark& q, Control*)
{
    // Test mode puts its frames in BMP files and none in the AVI, so there is no video to save.
    if (q.CBTest.checked())
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Save file");
    request.filter = QStringLiteral("Video files|*.avi");
    request.initialFolder = q.folders.MyDocumentsFolder;
    request.confirmOverwrite = true;
    const std::optional<FileChoice> choice = q.host().saveFileDialog(request);
    if (!choice)
        return;
    QString fileName = changeFileExtension(choice->path, QStringLiteral(".avi"));
    if (!CheckSaveFolder(q, fileName, q.lang.educational(21) + u' ' + q.lang.educational(22), q.lang.educational(23)))
        return;
    if (!QFileInfo::exists(videoFile(q)))
        return; // no video made yet: nothing to copy and nothing to say
    QString error;
    if (!CopyVideoFile(q, fileName, &error))
        MessageDlg(q, q.lang.messages(38) + u'\r' + error + u'\r' + q.lang.messages(39), MessageKind::Warning,
                   MessageButtons::Ok);
}

} // namespace qm
