/*
 * Rebuilds a finished picture from its project and raw data and reports the word under one point.
 * The arguments are checked first; then the optional text, the project and the raw data are loaded
 * in that order into the session's program object, and only after that is the point held against
 * the canvas and looked up. Mistakes in the command line return 2, files that cannot be reopened
 * return 1.
 */
#include "cli/commands/commands.h"
#include "cli/commands/project_options.h"
#include "cli/session.h"
#include "core/engine/generation_run.h"
#include "core/engine/word_inspection.h"
#include "core/project/raw_data_file.h"
#include "core/text/text_reading.h"

namespace qm::cli {

namespace {

// "X,Y" as two whole or decimal numbers of picture pixels.
std::optional<QPointF> parsePoint(const QString& text)
{
    // Exactly one comma is accepted, with spaces around the numbers allowed: "12.5, 40" gives
    // (12.5, 40). A decimal comma makes a third part, so "12,5,40" is refused.
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    bool okX = false;
    bool okY = false;
    const double x = parts[0].trimmed().toDouble(&okX);
    const double y = parts[1].trimmed().toDouble(&okY);
    if (!okX || !okY)
        return std::nullopt;
    return QPointF(x, y);
}

// Reopens the picture of a raw data file as the restore command does; with no
// text the canvas is prepared by the raw data reader alone. False after
// printing the reason.
bool reopenPicture(Quillmark& q, const QString& project, const QString& raw, const std::optional<QString>& text)
{
    // Without a text this step and the canvas preparation below are both skipped; the project and
    // the raw data are read in either case.
    if (text && !ReadText(q, *text)) {
        printError(QStringLiteral("cannot read the text \"%1\"").arg(*text));
        return false;
    }
    if (!applyProjectFile(q, project))
        return false;
    if (text) {
        // The flag is raised for this one call only. Left on, it would mark later work on the same
        // object as a restore too.
        q.RestoringPicture = true;
        Starting(q, nullptr);
        q.RestoringPicture = false;
        // Whether the preparation failed is read from LastRunError; an empty text means the raw
        // data can be read onto the canvas.
        if (!q.LastRunError.isEmpty()) {
            printError(QStringLiteral("the canvas could not be prepared: %1").arg(q.LastRunError));
            return false;
        }
    }
    // The reader is given no path, only the program object, so the file name has to be stored
    // there first.
    q.RawDataFile = raw;
    if (!ReadRawData(q)) {
        printError(QStringLiteral("the raw data file \"%1\" was refused").arg(raw));
        return false;
    }
    return true;
}

} // namespace

QString inspectHelp()
{
    return QStringLiteral("Usage: quillmark-cli inspect --raw FILE.dat --project FILE.mpr [--text FILE] --at X,Y\n"
                          "Reopens a picture from its project and raw data file and names the word under\n"
                          "a point of the picture, as the inspection box of the viewer shows it (Alt held).\n\n"
                          "  --raw FILE         the raw data file of the picture\n"
                          "  --project FILE     the project the picture was made with\n"
                          "  --text FILE        the text of the picture (for its word list; optional)\n"
                          "  --at X,Y           the point in picture pixels, from the top-left corner\n\n"
                          "Prints the box's text (\"  SIZE pt: WORD    \", or \"   . . .    \" where no\n"
                          "word is), then \"word N\" with the word's number in the placed-words list\n"
                          "(0 where none is).\n\n") +
           commonOptionsHelp();
}

int runInspect(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args);
    if (!session.ok())
        return 2;
    bool missing = false;
    const std::optional<QString> raw = args.takeValue(QStringLiteral("--raw"), &missing);
    const std::optional<QString> project = args.takeValue(QStringLiteral("--project"), &missing);
    const std::optional<QString> text = args.takeValue(QStringLiteral("--text"), &missing);
    const std::optional<QString> at = args.takeValue(QStringLiteral("--at"), &missing);
    // The four calls above share one flag that is only ever set, so a single test covers them all,
    // whichever option lacked its value.
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    if (!checkNoUnknownOptions(args))
        return 2;
    if (!args.positional().isEmpty() || !raw || !project || !at) {
        printError(QStringLiteral("inspect needs --raw, --project and --at (see --help)"));
        return 2;
    }
    // The form of the point is checked before the slow reopening; its range has to wait until the
    // canvas size is known.
    const std::optional<QPointF> point = parsePoint(*at);
    if (!point) {
        printError(QStringLiteral("--at takes X,Y in picture pixels, not \"%1\"").arg(*at));
        return 2;
    }
    Quillmark& q = session.q();
    // The order counts: the picture is reopened first, and the settings are applied on top of it
    // only if that succeeded.
    if (!reopenPicture(q, *project, *raw, text) || !session.applySettings())
        return 1;
    // Zero belongs to the picture, the width and height do not: on a canvas 800 pixels wide, x =
    // 799.5 is accepted and x = 800 is refused.
    if (point->x() < 0 || point->y() < 0 || point->x() >= q.CanvasWidth || point->y() >= q.CanvasHeight) {
        printError(QStringLiteral("the point %1 lies outside the picture of %2 x %3 pixels")
                       .arg(*at)
                       .arg(q.CanvasWidth)
                       .arg(q.CanvasHeight));
        return 2;
    }
    // The box is shown as while Alt is held, so the word is also picked.
    q.FactBox.setVisible(true);
    const Inspection seen = InspectWordAt(q, point->x(), point->y());
    // A picture without words shows the empty box.
    printLine(seen.done ? seen.label : QStringLiteral("   . . .    "));
    // Numbers outside the placed-words list print as 0: with 120 placed words, 120 prints "word
    // 120" and 121 prints "word 0".
    printLine(QStringLiteral("word %1").arg(seen.word >= 1 && seen.word <= q.PlacedCount ? seen.word : 0));
    return 0;
}

} // namespace qm::cli
