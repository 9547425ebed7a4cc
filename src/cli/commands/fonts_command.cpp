/*
 * Prints the entries of the font box, or writes the sample sheet by pressing the program's own
 * button with the file name queued as the answer to its dialog. The command line is checked
 * completely before the settings are applied, and both forms work on the state those settings
 * leave. Bad arguments return 2, a sheet that was not written returns 1.
 */
#include "cli/commands/commands.h"
#include "cli/output_check.h"
#include "cli/session.h"
#include "core/type/font_sheet.h"

#include <QFileInfo>

namespace qm::cli {

QString fontsHelp()
{
    return QStringLiteral("Usage: quillmark-cli fonts [--sheet OUT.jpg] [options]\n"
                          "Lists the fonts of the font box, one name per line, in their order.\n\n"
                          "  --sheet OUT.jpg    instead, write the font sample sheet (as \"Print font examples\"):\n"
                          "                     every font's name and sample characters, JPEG, 150 dpi\n\n") +
           commonOptionsHelp();
}

int runFonts(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args, kStartWithoutCodecs);
    if (!session.ok())
        return 2;
    bool missing = false;
    const std::optional<QString> sheet = args.takeValue(QStringLiteral("--sheet"), &missing);
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    if (!checkNoUnknownOptions(args))
        return 2;
    if (!args.positional().isEmpty()) {
        printError(QStringLiteral("fonts takes no file names (see --help)"));
        return 2;
    }
    if (!session.applySettings())
        return 2;
    Quillmark& q = session.q();
    if (!sheet) {
        for (int i = 0; i < q.FontsBox.count(); ++i)
            printLine(q.FontsBox.item(i));
        return 0;
    }
    // The name of the file that ends up on disk, needed for the output check and for the test
    // after the click: "a.b.png" becomes "a.b.jpg" in the same folder, while "a.JPG" stays as it
    // is.
    QString written = *sheet;
    if (QFileInfo(written).suffix().compare(QStringLiteral("jpg"), Qt::CaseInsensitive) != 0)
        written = QFileInfo(written).path() + u'/' + QFileInfo(written).completeBaseName() + QStringLiteral(".jpg");
    if (const int code = checkOutputs({}, {{QStringLiteral("--sheet"), written}}))
        return code;
    // The name has to be queued before the click, which runs the dialog that takes it.
    session.host().queueDialogFile(*sheet);
    // Errors may already have been recorded while the session started, so only a growing count
    // marks this sheet as failed.
    const qsizetype errorsBefore = session.host().errors().size();
    q.FontBtn.click();
    // An old sheet left in place by a failed write is no success.
    if (session.host().errors().size() > errorsBefore || !QFileInfo(written).isFile()) {
        printError(QStringLiteral("the font sheet could not be written to \"%1\"").arg(written));
        return 1;
    }
    printLine(QStringLiteral("%1 fonts; sheet written to %2").arg(q.FontsBox.count()).arg(written));
    return 0;
}

} // namespace qm::cli
