/*
 * Runs the project command in two directions: save turns the controls of a session into a project
 * file, show applies a project file to those controls and prints them back. Both work on the one
 * Quillmark object behind session.q(), so show prints what the controls hold after ApplyProject
 * rather than the text of the file. Wrong usage ends with 2, a file that cannot be read or written
 * with 1.
 */
#include "cli/commands/commands.h"
#include "cli/session.h"
#include "core/project/project_file.h"
#include "platform/ini_file.h"

#include <QFileInfo>

namespace qm::cli {

QString projectHelp()
{
    return QStringLiteral(
               "Usage: quillmark-cli project show FILE.mpr\n"
               "       quillmark-cli project save FILE.mpr [--set CONTROL=VALUE]...\n"
               "show prints every control a project file sets, by name and value, in the order\n"
               "of the project's values (reserved entries are left out), then the special-character\n"
               "groups and the selected fonts. save writes the settings of a fresh start, changed\n"
               "by the --set options, as a project file.\n\n")
           + commonOptionsHelp();
}

int runProject(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args);
    if (!session.ok() || !checkNoUnknownOptions(args))
        return 2;
    const QStringList pos = args.positional();
    if (pos.size() == 2 && pos[0] == u"save") {
        // No text has been read in this session, which leaves the amount slider
        // at its smallest range; give it the range and value of a design start.
        session.q().AmountBar.setMax(250);
        // The maximum is set first so that 50 lies inside the range. Both calls come before
        // applySettings, so a --set option can still replace these values.
        session.q().AmountBar.setPosition(50);
        if (!session.applySettings())
            return 2;
        QString path = pos[1];
        // WriteProject gets the path without its ending: "cards.MPR" is passed as "cards", while
        // "cards.txt" is passed as it is.
        if (path.endsWith(QStringLiteral(".mpr"), Qt::CaseInsensitive))
            path.chop(4);
        QString error;
        if (!WriteProject(session.q(), path, &error)) {
            printError(error);
            return 1;
        }
        return 0;
    }
    if (pos.size() != 2 || pos[0] != u"show") {
        printError(QStringLiteral("project takes \"show FILE.mpr\" or \"save FILE.mpr\" (see --help)"));
        return 2;
    }
    if (!QFileInfo(pos[1]).isFile()) {
        printError(QStringLiteral("there is no project file \"%1\"").arg(pos[1]));
        return 1;
    }
    IniFile file;
    QString error;
    if (LoadProjectFile(pos[1], file, &error) != ProjectFileProblem::None) {
        printError(error);
        return 1;
    }
    Quillmark& q = session.q();
    ApplyProject(q, file);
    for (int n = 1; n <= 107; ++n) {
        const QString name = ProjectControlName(n);
        // Number 93 is printed from the FxColour field instead of a control looked up by name, so
        // it is handled before the test for an empty name.
        if (n == 93) {
            printLine(QStringLiteral("Var93 FxColour=%1").arg(q.FxColour));
            continue;
        }
        if (name.isEmpty())
            continue;
        const Control* c = q.findControl(name);
        // Name and value go in with one arg call, so a percent sign in the name is not taken for
        // the value's marker. A name without a control prints an empty value.
        printLine(QStringLiteral("Var%1 %2=%3").arg(n).arg(name, c ? c->valueText() : QString()));
    }
    for (const EditField* group : {&q.Except1, &q.Except2, &q.Except3, &q.Except4})
        printLine(QStringLiteral("%1=%2").arg(group->name(), group->text()));
    printLine(QStringLiteral("Fonts=%1").arg(q.SelFontsList.items().join(u',')));
    return 0;
}

} // namespace qm::cli
