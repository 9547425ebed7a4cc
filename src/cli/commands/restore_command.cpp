/*
 * Rebuilds a saved picture from its text, its project and its raw data file, without placing words
 * anew. The text is read and the project applied, then the Start routine runs with a flag set that
 * makes it prepare the canvas only. The stored words are read onto that canvas, and the result is
 * exported. The steps share one Quillmark object and depend on this order, since each builds on
 * the state the one before it left.
 */
#include "cli/commands/commands.h"
#include "cli/commands/project_options.h"
#include "cli/output_check.h"
#include "cli/session.h"
#include "core/engine/generation_run.h"
#include "core/output/picture_export.h"
#include "core/project/raw_data_file.h"
#include "core/text/text_reading.h"

namespace qm::cli {

QString restoreHelp()
{
    return QStringLiteral("Usage: quillmark-cli restore --project FILE.mpr --raw FILE.dat --text FILE\n"
                          "                             --out PICTURE [--format jpg|bmp|png|tpng] [options]\n"
                          "Reopens a picture exactly as it was saved: the text is read, the project\n"
                          "applied, the canvas prepared without placing words, and the placed words of\n"
                          "the raw data file drawn again in their stored places and colours.\n\n"
                          "  --project FILE     the project the picture was made with\n"
                          "  --raw FILE         the raw data file of the picture\n"
                          "  --text FILE        the text (for the word list and its counts)\n"
                          "  --out PICTURE      the picture to write\n"
                          "  --format FORMAT    as for render; without it the extension of --out decides\n\n") +
           commonOptionsHelp();
}

int runRestore(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args);
    if (!session.ok())
        return 2;
    bool missing = false;
    const std::optional<QString> project = args.takeValue(QStringLiteral("--project"), &missing);
    const std::optional<QString> raw = args.takeValue(QStringLiteral("--raw"), &missing);
    const std::optional<QString> text = args.takeValue(QStringLiteral("--text"), &missing);
    const std::optional<QString> out = args.takeValue(QStringLiteral("--out"), &missing);
    const QString format = args.takeValue(QStringLiteral("--format"), &missing).value_or(QString());
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    // Runs after the last take, so that what is still left among the options is unknown to this
    // command.
    if (!checkNoUnknownOptions(args))
        return 2;
    // The three inputs and the output are all required here; only --format may be left out.
    if (!args.positional().isEmpty() || !project || !raw || !text || !out) {
        printError(QStringLiteral("restore needs --project, --raw, --text and --out (see --help)"));
        return 2;
    }
    PictureFormat pictureFormat{};
    // Checked early so that a bad format ends the command before anything is read; the export
    // below works from the format text again.
    if (!pictureFormatNamed(format, *out, pictureFormat)) {
        printError(QStringLiteral("cannot tell the picture format of \"%1\": use --format jpg|bmp|png|tpng").arg(*out));
        return 2;
    }
    // The three inputs are passed along with the output, so the check can compare them before a
    // file is touched.
    if (const int code = checkOutputs({{QStringLiteral("--project"), *project},
                                       {QStringLiteral("--raw"), *raw},
                                       {QStringLiteral("--text"), *text}},
                                      {{QStringLiteral("--out"), *out}}))
        return code;
    Quillmark& q = session.q();
    if (!ReadText(q, *text)) {
        printError(QStringLiteral("cannot read the text \"%1\"").arg(*text));
        return 1;
    }
    // The project is applied first and the --set options second, so a value given on the command
    // line replaces the stored one. If the project fails, the short circuit skips the settings.
    if (!applyProjectFile(q, *project) || !session.applySettings())
        return 1;
    // The flag is up only while Starting runs. Left on, it would make a later start in this
    // session skip the placing of words too.
    q.RestoringPicture = true;
    Starting(q, nullptr);
    q.RestoringPicture = false;
    // Tested before the raw data is read, since the stored words need a prepared canvas to be
    // drawn on.
    if (!q.LastRunError.isEmpty()) {
        printError(QStringLiteral("the canvas could not be prepared: %1").arg(q.LastRunError));
        return 1;
    }
    // ReadRawData takes no path and finds the file through this field, just as writeRawDataFile
    // hands its target to WriteRawData.
    q.RawDataFile = *raw;
    if (!ReadRawData(q)) {
        printError(QStringLiteral("the raw data file \"%1\" was refused").arg(*raw));
        return 1;
    }
    const WriteResult written = ExportPicture(q, *out, format);
    if (!written.ok()) {
        printError(written.error);
        return 1;
    }
    // PlacedCount is read after the raw data, so it tells how many words that file brought back.
    printLine(QStringLiteral("%1 words restored; picture written to %2").arg(q.PlacedCount).arg(*out));
    return 0;
}

} // namespace qm::cli
