/*
 * Makes a picture from a text, several sources or a list of own words, by setting the controls of
 * the session and clicking its Start button. The command line is taken apart and checked first;
 * then texts, fonts, project, settings and mask go into the shared Quillmark object in a fixed
 * order, because later steps replace what earlier ones set. After the run the optional recolouring
 * comes first, and the picture, word table, vector copies, video and raw data are written from the
 * same object. Each helper prints its own reason and returns false, and the caller turns that into
 * the exit code.
 */
#include "cli/commands/commands.h"
#include "cli/commands/mask_options.h"
#include "cli/commands/own_words_option.h"
#include "cli/commands/project_options.h"
#include "cli/output_check.h"
#include "cli/session.h"
#include "core/engine/generation_run.h"
#include "core/engine/redraw.h"
#include "core/mask/mask_library.h"
#include "core/mask/picture_mask.h"
#include "core/output/picture_export.h"
#include "core/output/vector_export.h"
#include "core/output/video_maker.h"
#include "core/output/video_plan.h"
#include "core/output/video_run.h"
#include "core/text/text_reading.h"
#include "core/type/font_choice.h"
#include "platform/atomic_save.h"

#include <QFileInfo>

#include <vector>

namespace qm::cli {

namespace {

// Red sits in the lowest byte and blue in the third, the reverse of the written order, so the
// bytes are taken from the low end up. Each is padded to two digits: 0xFF8000 has red 00, green 80
// and blue FF and gives "#0080ff". The top byte is ignored.
QString colourText(std::uint32_t rgb)
{
    return QStringLiteral("#%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

bool writePlacedWords(Quillmark& q, const QString& path, QString* error)
{
    // The names in this header stand in the same order as the ten markers of the row below; a
    // column added to one needs its place in the other.
    QString out = QStringLiteral("n\tX\tY\tColor\tText\tFontIndex\tFontName\tFontSize\tAngle\tCount\n");
    // Placed words count from 1, so entry 0 is skipped. The second test keeps the index inside the
    // vector if PlacedCount is larger than the entries held.
    for (int n = 1; n <= q.PlacedCount && n < static_cast<int>(q.PlacedWords.size()); ++n) {
        const TPlaced& e = q.PlacedWords[static_cast<size_t>(n)];
        // Each arg call fills the lowest marker still open, so the calls must stay in column
        // order. Qt reads %10 as marker ten, not as marker one followed by a zero.
        out += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\t%10\n")
                   .arg(n)
                   .arg(e.X)
                   .arg(e.Y)
                   .arg(colourText(e.Color), e.Text)
                   .arg(e.FontIndex)
                   .arg(FontNameAt(q, e.FontIndex))
                   .arg(e.FontSize)
                   .arg(static_cast<double>(e.Angle))
                   .arg(e.Count);
    }
    return writeFileAtomically(path, out.toUtf8(), error);
}

// Chooses the mask: a picture file becomes the editor's mask, any other name a
// library entry. False after printing the reason.
bool selectMask(Quillmark& q, const QString& mask)
{
    const QFileInfo info(mask);
    // A file wins over a library entry: if a file called "heart" lies in the working directory,
    // the library is not searched. A file that fails to load is an error too and does not fall
    // back to the library.
    if (info.isFile()) {
        if (LoadMaskFile(q, mask))
            return true;
        printError(QStringLiteral("cannot read the mask picture \"%1\"").arg(mask));
        return false;
    }
    // A library name with or without its "m_" or "o_" prefix ("heart" finds m_heart).
    int entry = -1;
    // The name as given is tried on the whole list first, then with "m_", then with "o_", so an
    // exact name beats a prefixed one. Once entry is set the inner loop no longer runs. The search
    // leaves out the first and the last item of the list: with 10 items, k runs from 1 to 8.
    for (const QString& name : {mask, QStringLiteral("m_") + mask, QStringLiteral("o_") + mask})
        for (int k = 1; entry < 0 && k < q.MaskBox.count() - 1; ++k)
            if (q.MaskBox.item(k).compare(name, Qt::CaseInsensitive) == 0)
                entry = k;
    if (entry < 0) {
        printError(QStringLiteral("no mask named \"%1\" in the mask library, and no such file").arg(mask));
        return false;
    }
    q.MaskBox.setItemIndex(entry);
    return true;
}

// The vector copies of the finished picture asked for by --emf, --pdf and --svg.
struct VectorOutputs {
    // An empty optional means the option was not given, and that copy is then neither checked nor
    // written.
    std::optional<QString> emf, pdf, svg;

    // The caller's missing flag is shared with the other options, so one test after the last take
    // covers them together.
    void take(Arguments& args, bool* missing)
    {
        emf = args.takeValue(QStringLiteral("--emf"), missing);
        pdf = args.takeValue(QStringLiteral("--pdf"), missing);
        svg = args.takeValue(QStringLiteral("--svg"), missing);
    }

    // Names the files for the check made before the run; write uses the same paths afterwards.
    void addTo(QList<NamedFile>& outputs) const
    {
        if (emf)
            outputs.append({QStringLiteral("--emf"), *emf});
        if (pdf)
            outputs.append({QStringLiteral("--pdf"), *pdf});
        if (svg)
            outputs.append({QStringLiteral("--svg"), *svg});
    }

    // False after printing the reason of the first write that failed.
    bool write(Quillmark& q) const
    {
        using Writer = VectorWrite (*)(Quillmark&, const QString&, QString*);
        // Pairs the address of each path with its writer, so the three formats share one loop. The
        // order is also the writing order: a failing PDF leaves an EMF already written in place
        // and the SVG unwritten.
        const std::pair<const std::optional<QString>*, Writer> outputs[] = {
            {&emf, &WriteMetafile}, {&pdf, &WritePdf}, {&svg, &WriteSvgFile}};
        for (const auto& [path, writer] : outputs) {
            // The pair holds a pointer to an optional, so one star gives the optional to test and
            // two give the path itself.
            if (!*path)
                continue;
            QString error;
            const VectorWrite written = writer(q, **path, &error);
            if (written != VectorWrite::Written) {
                // Only a Failed result uses the writer's error text; any other result that is not
                // Written gets this message.
                const QString notReady = QStringLiteral("no picture to write to \"%1\"").arg(**path);
                printError(written == VectorWrite::Failed ? error : notReady);
                return false;
            }
        }
        return true;
    }
};

// --- video ------------------------------------------------------------------------------
// The video of the finished picture, copied to `path` (its extension made ".avi")
// as "Save video" copies it. The Start command makes the video itself when it
// does so; otherwise it is made here. False after printing the reason.
bool writeVideo(Quillmark& q, const QString& path, int videosBefore)
{
    // This is checked after the run, since the project and the --set options may have changed the
    // box. The picture file is already written by then.
    if (q.CBTest.checked()) {
        printError(QStringLiteral("in test mode no video is written (\" Test mode\" makes frame pictures only)"));
        return false;
    }
    // An unchanged count shows that the Start run made no video. Without this test a video made by
    // that run would be made a second time.
    if (VideoRunOf(q).VideosMade == videosBefore)
        MakeVideo(q);
    // The count is not taken as proof of success: a pending player source is what must be there
    // before the copy.
    if (!VideoRunOf(q).PlayerSource.pending) {
        printError(QStringLiteral("the video was not made"));
        return false;
    }
    // The same extension change is applied when the outputs are checked, so the file checked is
    // the file written: "clip.mp4" becomes "clip.avi" in both places.
    const QString target = changeFileExtension(path, QStringLiteral(".avi"));
    QString error;
    if (!CopyVideoFile(q, target, &error)) {
        printError(error);
        return false;
    }
    printLine(QStringLiteral("video written to %1").arg(target));
    return true;
}

// The recent text files of a multiple-source run, most recent first; the number
// of personal colours follows their number (at most 8).
bool setSources(Quillmark& q, const QString& list)
{
    // Empty parts are dropped, so "a.txt,,b.txt" counts as two files. A file name that contains a
    // comma cannot be given here.
    const QStringList files = list.split(u',', Qt::SkipEmptyParts);
    // The upper limit is read from the slider, so the count set below stays within its range.
    if (files.isEmpty() || files.size() > q.CustomBar.max()) {
        printError(QStringLiteral("--sources needs 1 to %1 text files").arg(q.CustomBar.max()));
        return false;
    }
    // The whole list is tested before anything is stored, so a bad name leaves the recent files
    // and the slider as they were.
    for (const QString& file : files)
        if (!QFileInfo(file).isFile()) {
            printError(QStringLiteral("cannot read the text \"%1\"").arg(file));
            return false;
        }
    q.RecentTextFiles = files;
    // The slider must agree with the list: three files set it to 3.
    q.CustomBar.setPosition(static_cast<int>(files.size()));
    return true;
}

// The selected-fonts list, as the Add button of the font page builds it.
bool selectFonts(Quillmark& q, const QString& list)
{
    const QStringList names = list.split(u',', Qt::SkipEmptyParts);
    // Names are resolved to list positions first. An unknown name then returns before the present
    // selection is cleared.
    std::vector<int> entries;
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        int entry = -1;
        // Letter case is ignored and the first match is kept, since entry is no longer negative
        // after it. Spaces around a name are trimmed, so "Arial, Verdana" finds both if they are
        // listed.
        for (int k = 0; entry < 0 && k < q.FontsSelBox.count(); ++k)
            if (q.FontsSelBox.item(k).compare(name, Qt::CaseInsensitive) == 0)
                entry = k;
        if (entry < 0) {
            printError(QStringLiteral("no font named \"%1\" (see quillmark-cli fonts)").arg(name));
            return false;
        }
        entries.push_back(entry);
    }
    // Reached with no entries when the list is empty or holds only commas.
    if (entries.empty()) {
        printError(QStringLiteral("--fonts needs at least one font name"));
        return false;
    }
    // The two lists are cleared together, and the clicks below build the new selection in the
    // order the names were given. Fonts selected by a project or a setting are replaced, not added
    // to.
    q.SelFontsList.clear();
    q.SelIndexList.clear();
    for (const int entry : entries) {
        // The button has no argument: the entry to add must be the current item before the click.
        q.FontsSelBox.setItemIndex(entry);
        q.AddFontBtn.click();
    }
    return true;
}

// The recolouring of the finished picture: the controls of --recolour-set go
// through their setters (whose handlers may already redraw), then the picture
// is redrawn from its placed words with the colours chosen anew. False after
// printing the reason when a setting does not fit.
bool recolourPicture(Quillmark& q, const QStringList& settings)
{
    for (const QString& s : settings) {
        // Only the first equals sign splits, so "A=b=c" sets A to "b=c". With "=5" the position is
        // 0 and with "abc" it is -1; neither has a name, and both get the message about the form.
        const qsizetype eq = s.indexOf(u'=');
        Control* c = eq > 0 ? q.findControl(s.left(eq)) : nullptr;
        if (!c) {
            printError(eq > 0 ? QStringLiteral("there is no control named \"%1\"").arg(s.left(eq))
                              : QStringLiteral("--recolour-set takes CONTROL=VALUE, not \"%1\"").arg(s));
            return false;
        }
        // Settings are applied one by one, so those before a failing one stay set. The caller ends
        // the command in that case, before the picture is exported.
        if (!c->setValueText(s.mid(eq + 1))) {
            printError(
                QStringLiteral("\"%1\" does not fit %2 %3").arg(s.mid(eq + 1), QLatin1String(c->kind()), c->name()));
            return false;
        }
    }
    // This runs even with no settings, which is how a plain --recolour works.
    RedrawTagloom(q, nullptr);
    return true;
}

} // namespace

QString renderHelp()
{
    return QStringLiteral("Usage: quillmark-cli render --text FILE|--sources FILES|--own-words FILE.tsv\n"
                          "                            [--mask NAME|FILE] --out PICTURE\n"
                          "                            [--format jpg|bmp|png|tpng]\n"
                          "                            [--words-out FILE.tsv] [options]\n"
                          "Makes a Tagloom of a text, as the Start button does, and writes the picture.\n\n"
                          "  --text FILE        the text to read\n"
                          "  --mask NAME|FILE   a mask of the library by name, or a mask picture file\n"
                          "  --out PICTURE      the picture to write (150 dots per inch)\n"
                          "  --format FORMAT    jpg, bmp, png or tpng (a PNG of the words on a transparent\n"
                          "                     background); without it the extension of --out decides\n"
                          "  --words-out FILE   the placed words, tab-separated, with the header\n"
                          "                     n X Y Color Text FontIndex FontName FontSize Angle Count\n"
                          "                     (Color as #rrggbb, X and Y the centre in pixels)\n"
                          "  --emf FILE.emf     also the picture as an enhanced metafile\n"
                          "  --pdf FILE.pdf     also the picture as a one-page PDF document\n"
                          "  --svg FILE.svg     also the picture as an SVG drawing\n"
                          "  --video OUT.avi    also make the video of the picture (\" Activate Video\";\n"
                          "                     the picture is made at the video frame size)\n"
                          "  --picture FILE     open a photograph as \"Open picture\" does, for\n"
                          "                     --set PictureBox=1 (its colours) or --set CBAsMask=1 (its shapes)\n"
                          "  --sources F1,F2,.. the recent text files, most recent first (source 1 first);\n"
                          "                     the number of personal colours follows; with\n"
                          "                     --set CBDual=1 --set CustomBox2=1 each source gets its colour.\n"
                          "                     Without --text the first source is the text\n"
                          "  --fonts N1,N2,..   the selected fonts (names as quillmark-cli fonts lists them)\n"
                          "  --project FILE     apply a project file (.mpr) before the --set options\n"
                          "  --raw OUT.dat      write the raw data of the picture, for the restore command\n"
                          "  --recolour         after the picture is made, recolour it without placing the\n"
                          "                     words again (as a colour change on a finished picture does)\n"
                          "  --recolour-set CONTROL=VALUE\n"
                          "                     a control set after the picture is made, before the\n"
                          "                     recolouring (repeatable, in order; implies --recolour):\n"
                          "                     the words and their places stay, only colours change\n"
                          "  --layered FILE.psd a layered mask (\"Open Layered mask\"): the top layer of the\n"
                          "                     file is the mask, the one below it the picture the words\n"
                          "                     stand on, and the canvas takes the mask layer's proportions\n"
                          "  --mask-draw FILE   strokes drawn on the selected mask in the mask editor\n"
                          "                     before the run (on black without a mask), one a line:\n"
                          "                       draw|erase 1|2 THICKNESS x1,y1 x2,y2 ...\n"
                          "                     band 1 paints white (\"Mask 1\"), band 2 grey (\"Mask 2\");\n"
                          "                     THICKNESS 10 to 100; points in pixels of the editor's\n"
                          "                     725 x 513 picture; lines starting with # are skipped.\n"
                          "                     The run fills the band set by the options (\"Mask 1\"\n"
                          "                     unless --set RBMask2=1)\n"
                          "Ctrl+C stops the placement; the words placed so far still form the picture.\n") +
           ownWordsOptionHelp() + QStringLiteral("\n") + commonOptionsHelp() +
           QStringLiteral("\nExample:\n"
                          "  quillmark-cli render --own-words class.tsv --mask heart --set EduFontSizeBar=20 "
                          "--out class.png\n");
}

int runRender(const QStringList& argList)
{
    Arguments args(argList);
    // Fonts may still be loading once this returns, so code that needs them has to wait for
    // finishFonts further down.
    Session session(args, kStartFontsWhileReading);
    if (!session.ok())
        return 2;
    // One flag gathers the result of the takes below, so the command stops once for a missing
    // value, before any option is acted on.
    bool missing = false;
    const std::optional<QString> text = args.takeValue(QStringLiteral("--text"), &missing);
    const std::optional<QString> mask = args.takeValue(QStringLiteral("--mask"), &missing);
    const std::optional<QString> out = args.takeValue(QStringLiteral("--out"), &missing);
    const std::optional<QString> wordsOut = args.takeValue(QStringLiteral("--words-out"), &missing);
    const QString format = args.takeValue(QStringLiteral("--format"), &missing).value_or(QString());
    VectorOutputs vectorOutputs;
    vectorOutputs.take(args, &missing);
    const std::optional<QString> videoOut = args.takeValue(QStringLiteral("--video"), &missing);
    const std::optional<QString> picture = args.takeValue(QStringLiteral("--picture"), &missing);
    const std::optional<QString> sources = args.takeValue(QStringLiteral("--sources"), &missing);
    const std::optional<QString> fonts = args.takeValue(QStringLiteral("--fonts"), &missing);
    const std::optional<QString> ownWords = args.takeValue(QStringLiteral("--own-words"), &missing);
    // Project and raw data options.
    const std::optional<QString> projectFile = args.takeValue(QStringLiteral("--project"), &missing);
    const std::optional<QString> rawOut = args.takeValue(QStringLiteral("--raw"), &missing);
    const QStringList recolourSettings = args.takeValues(QStringLiteral("--recolour-set"), &missing);
    // The flag is taken before the settings are looked at. With the two sides swapped, the short
    // circuit would leave --recolour among the arguments whenever --recolour-set is given.
    const bool recolour = args.takeFlag(QStringLiteral("--recolour")) || !recolourSettings.isEmpty();
    const std::optional<QString> layered = args.takeValue(QStringLiteral("--layered"), &missing);
    const std::optional<QString> maskDraw = args.takeValue(QStringLiteral("--mask-draw"), &missing);
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    // This has to follow the last take: an option not yet taken would be reported as unknown.
    if (!checkNoUnknownOptions(args))
        return 2;
    // One source of words is enough, and several may be given together. A stray argument without
    // an option name is refused as well.
    if (!args.positional().isEmpty() || (!text && !sources && !ownWords) || !out) {
        printError(QStringLiteral(
            "render needs --text FILE (or --sources FILES, or --own-words FILE.tsv) and --out PICTURE (see --help)"));
        return 2;
    }
    if (layered && mask) {
        printError(QStringLiteral("--layered brings its own mask: leave out --mask"));
        return 2;
    }
    // The value found here is not used further; the call refuses a bad format before the long run.
    // ExportPicture gets the format text again, where an empty one leaves the choice to the
    // extension.
    PictureFormat pictureFormat{};
    if (!pictureFormatNamed(format, *out, pictureFormat)) {
        printError(
            format.isEmpty()
                ? QStringLiteral("cannot tell the picture format from \"%1\": use --format jpg|bmp|png|tpng").arg(*out)
                : QStringLiteral("unknown picture format \"%1\": use jpg, bmp, png or tpng").arg(format));
        return 2;
    }
    // Inputs and outputs, checked before any work is done.
    QList<NamedFile> inputs;
    if (text)
        inputs.append({QStringLiteral("--text"), *text});
    if (sources)
        for (const QString& file : sources->split(u',', Qt::SkipEmptyParts))
            inputs.append({QStringLiteral("--sources"), file});
    // A mask given by library name is no file on the command line, so it is only listed when a
    // file of that name exists.
    if (mask && QFileInfo(*mask).isFile())
        inputs.append({QStringLiteral("--mask"), *mask});
    if (picture)
        inputs.append({QStringLiteral("--picture"), *picture});
    if (projectFile)
        inputs.append({QStringLiteral("--project"), *projectFile});
    if (ownWords)
        inputs.append({QStringLiteral("--own-words"), *ownWords});
    QList<NamedFile> outputs{{QStringLiteral("--out"), *out}};
    if (wordsOut)
        outputs.append({QStringLiteral("--words-out"), *wordsOut});
    vectorOutputs.addTo(outputs);
    if (videoOut)
        outputs.append({QStringLiteral("--video"), changeFileExtension(*videoOut, QStringLiteral(".avi"))});
    if (rawOut)
        outputs.append({QStringLiteral("--raw"), *rawOut});
    // Stopping here means that a refused path costs no placement run. The code returned becomes
    // the exit code.
    if (const int code = checkOutputs(inputs, outputs))
        return code;

    Quillmark& q = session.q();
    // The codec list (it loads the video module) before anything may choose from it.
    if (videoOut || projectFile || session.setsControl(QStringLiteral("CodecBox")))
        FillCodecList(q);
    // This comes before the text is read, because without --text the first entry stored here is
    // the text to read.
    if (sources && !setSources(q, *sources))
        return 1;
    // An explicit --text wins over the first source. With only --own-words this may be empty, but
    // then the test below skips the reading.
    const QString textFile = text ? *text : q.RecentTextFiles.value(0);
    if ((text || sources) && !ReadText(q, textFile)) {
        printError(QStringLiteral("cannot read the text \"%1\"").arg(textFile));
        return 1;
    }
    // Nothing before this uses a font.
    session.finishFonts();
    if (ownWords && !useOwnWordsFile(q, *ownWords))
        return 1;
    if (picture && !OpenPictureFile(q, *picture)) {
        printError(QStringLiteral("cannot read the picture \"%1\"").arg(*picture));
        return 1;
    }
    // The project goes in before the --set options, so a control set by both ends with the value
    // from the command line.
    if (projectFile && !applyProjectFile(q, *projectFile))
        return 1;
    if (!session.applySettings())
        return 2;
    // A selection given by --fonts comes after the project and the settings and so replaces
    // theirs. An unknown font counts as wrong usage and ends with 2.
    if (fonts && !selectFonts(q, *fonts))
        return 2;
    // The mask follows the project and the settings for the same reason: the choice made by name
    // or file is the one that stands.
    if (mask && !selectMask(q, *mask))
        return 1;
    if (layered && !openLayeredMaskOption(q, *layered))
        return 1;
    // Strokes are drawn on the mask that is selected at this point, so this must stay behind both
    // ways of choosing one.
    if (maskDraw && !drawMaskStrokesOption(q, *maskDraw))
        return 1;

    // Set after the --set options, so a video request switches this box on whatever they chose.
    if (videoOut)
        q.CBShuffle.setChecked(true);
    // The count is taken just before the click; writeVideo compares it to learn whether this run
    // made a video.
    const int videosBefore = VideoRunOf(q).VideosMade;
    q.StartBtn.click();
    // A click returns nothing, so the outcome is read from the object: first the error text, then
    // whether a picture is ready. A run can leave no error and still no picture, so both tests are
    // needed.
    if (!q.LastRunError.isEmpty()) {
        printError(QStringLiteral("the picture could not be made: %1").arg(q.LastRunError));
        return 1;
    }
    if (!q.PictureReady) {
        printError(QStringLiteral("no picture was made"));
        return 1;
    }
    // This stands before the export so that the picture file, the word table and the vector copies
    // are written with the new colours.
    if (recolour && !recolourPicture(q, recolourSettings))
        return 2;
    QString error;
    // The main picture is written first. If one of the extra files below fails, the command ends
    // with 1 but this picture stays on disk.
    const WriteResult written = ExportPicture(q, *out, format);
    if (!written.ok()) {
        printError(written.error);
        return 1;
    }
    if (wordsOut && !writePlacedWords(q, *wordsOut, &error)) {
        printError(error);
        return 1;
    }
    if (!vectorOutputs.write(q))
        return 1;
    if (videoOut && !writeVideo(q, *videoOut, videosBefore))
        return 1;
    if (rawOut && !writeRawDataFile(q, *rawOut))
        return 1;
    // Printed only when the requested files were written. The first number is the words placed,
    // the second the amount asked for, and they can differ.
    printLine(
        QStringLiteral("%1 words placed of %2; picture written to %3").arg(q.PlacedCount).arg(q.WordAmount).arg(*out));
    return 0;
}

} // namespace qm::cli
