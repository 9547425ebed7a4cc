#include "cli/commands/commands.h"
#include "cli/commands/project_options.h"
#include "cli/session.h"
#include "core/engine/generation_run.h"
#include "core/mask/mask_library.h"
#include "core/output/picture_export.h"
#include "core/text/text_reading.h"
#include "core/type/font_choice.h"

#include <QFileInfo>
#include <QSaveFile>

namespace qm::cli {

namespace {

QString colourText(std::uint32_t rgb)
{
    return QStringLiteral("#%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

bool writePlacedWords(Quillmark& q, const QString& path, QString* error)
{
    QString out = QStringLiteral("n\tX\tY\tColor\tText\tFontIndex\tFontName\tFontSize\tAngle\tCount\n");
    for (int n = 1; n <= q.PlacedCount && n < static_cast<int>(q.PlacedWords.size()); ++n) {
        const TPlaced& e = q.PlacedWords[static_cast<size_t>(n)];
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit()) {
        *error = QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Chooses the mask: a picture file becomes the editor's mask, any other name a
// library entry. False after printing the reason.
bool selectMask(Quillmark& q, const QString& mask)
{
    const QFileInfo info(mask);
    if (info.isFile()) {
        if (LoadMaskFile(q, mask))
            return true;
        printError(QStringLiteral("cannot read the mask picture \"%1\"").arg(mask));
        return false;
    }
    // A library name with or without its "m_" or "o_" prefix ("heart" finds m_heart).
    int entry = -1;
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

} // namespace

QString renderHelp()
{
    return QStringLiteral("Usage: quillmark-cli render --text FILE [--mask NAME|FILE] --out PICTURE\n"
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
                          "  --project FILE     apply a project file (.mpr) before the --set options\n"
                          "  --raw OUT.dat      write the raw data of the picture, for the restore command\n"
                          "Ctrl+C stops the placement; the words placed so far still form the picture.\n\n") +
           commonOptionsHelp();
}

int runRender(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args);
    if (!session.ok())
        return 2;
    bool missing = false;
    const std::optional<QString> text = args.takeValue(QStringLiteral("--text"), &missing);
    const std::optional<QString> mask = args.takeValue(QStringLiteral("--mask"), &missing);
    const std::optional<QString> out = args.takeValue(QStringLiteral("--out"), &missing);
    const std::optional<QString> wordsOut = args.takeValue(QStringLiteral("--words-out"), &missing);
    const QString format = args.takeValue(QStringLiteral("--format"), &missing).value_or(QString());
    // Project and raw data options.
    const std::optional<QString> projectFile = args.takeValue(QStringLiteral("--project"), &missing);
    const std::optional<QString> rawOut = args.takeValue(QStringLiteral("--raw"), &missing);
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    if (!checkNoUnknownOptions(args))
        return 2;
    if (!args.positional().isEmpty() || !text || !out) {
        printError(QStringLiteral("render needs --text FILE and --out PICTURE (see --help)"));
        return 2;
    }
    PictureFormat pictureFormat{};
    if (!pictureFormatNamed(format, *out, pictureFormat)) {
        printError(format.isEmpty()
                       ? QStringLiteral("cannot tell the picture format from \"%1\": use --format jpg|bmp|png|tpng").arg(*out)
                       : QStringLiteral("unknown picture format \"%1\": use jpg, bmp, png or tpng").arg(format));
        return 2;
    }
    Quillmark& q = session.q();
    if (!ReadText(q, *text)) {
        printError(QStringLiteral("cannot read the text \"%1\"").arg(*text));
        return 1;
    }
    if (projectFile && !applyProjectFile(q, *projectFile))
        return 1;
    if (!session.applySettings())
        return 2;
    if (mask && !selectMask(q, *mask))
        return 1;

    q.StartBtn.click();
    if (!q.LastRunError.isEmpty()) {
        printError(QStringLiteral("the picture could not be made: %1").arg(q.LastRunError));
        return 1;
    }
    if (!q.PictureReady) {
        printError(QStringLiteral("no picture was made"));
        return 1;
    }
    QString error;
    const WriteResult written = ExportPicture(q, *out, format);
    if (!written.ok()) {
        printError(written.error);
        return 1;
    }
    if (wordsOut && !writePlacedWords(q, *wordsOut, &error)) {
        printError(error);
        return 1;
    }
    if (rawOut && !writeRawDataFile(q, *rawOut))
        return 1;
    printLine(
        QStringLiteral("%1 words placed of %2; picture written to %3").arg(q.PlacedCount).arg(q.WordAmount).arg(*out));
    return 0;
}

} // namespace qm::cli
