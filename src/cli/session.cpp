/*
 * Starts and ends the program core for one command and holds the printing and option helpers the
 * commands share. The Session constructor takes the common options out of the arguments, creates
 * the Quillmark object and starts the core. The --set values are only stored there, so each
 * command picks the moment for applySettings. Fonts scanned in the background are handed over by
 * finishFonts.
 */
#include "cli/session.h"

#include "core/shell/shutdown.h"
#include "core/shell/startup.h"
#include "core/text/exclusions.h"

#include <QGuiApplication>

#include <cstdio>
#include <vector>

namespace qm::cli {

// Goes to stderr, so results redirected from stdout stay free of messages.
void printError(const QString& text)
{
    std::fprintf(stderr, "error: %s\n", text.toLocal8Bit().constData());
}

void printLine(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

QString commonOptionsHelp()
{
    return QStringLiteral("Common options:\n"
                          "  --set CONTROL=VALUE  set a control by its name through its setter, in the order given\n"
                          "                       (check boxes and radio buttons 1 or 0, sliders a number,\n"
                          "                       combo boxes an entry number, edit fields a text)\n"
                          "  --seed N             fix the random generator (the same seed gives the same result)\n"
                          "  --yes, --no          the answer to the program's questions (default: No)\n"
                          "  --no-exclusions      start without the exclusion list that start-up took into use\n"
                          "                       (the common-words list of the program's language)\n"
                          "  --quiet              no progress bar\n");
}

bool checkNoUnknownOptions(const Arguments& args)
{
    const QStringList unknown = args.unknownOptions();
    if (unknown.isEmpty())
        return true;
    printError(QStringLiteral("unknown option %1 (see --help)").arg(unknown.first()));
    return false;
}

// Each early return happens before m_ok is set, so a command has to test ok() before it uses the
// session.
Session::Session(Arguments& args, StartParts parts)
{
    if (args.takeFlag(QStringLiteral("--yes")))
        m_host.setAnswer(TerminalHost::Answer::Yes);
    // Read after --yes, so with both given the answer is No, whatever their order.
    if (args.takeFlag(QStringLiteral("--no")))
        m_host.setAnswer(TerminalHost::Answer::No);
    m_host.setQuiet(args.takeFlag(QStringLiteral("--quiet")));
    const bool noExclusions = args.takeFlag(QStringLiteral("--no-exclusions"));
    bool missing = false;
    m_settings = args.takeValues(QStringLiteral("--set"), &missing);
    const std::optional<QString> seed = args.takeValue(QStringLiteral("--seed"), &missing);
    // One flag serves both calls above. Returning here leaves m_q null, which is why the
    // destructor tests it.
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return;
    }
    m_q = std::make_unique<Quillmark>(m_host);
    if (seed) {
        bool ok = false;
        const uint s = seed->toUInt(&ok);
        if (!ok) {
            printError(QStringLiteral("--seed takes a whole number, not \"%1\"").arg(*seed));
            return;
        }
        // Seeded before StartCore, so random numbers drawn during start-up would repeat as well.
        m_q->rng.fixSeed(s);
    }
    // A command that draws nothing runs under a plain QCoreApplication; the cast then gives null
    // and the font part is dropped, whatever the caller asked for.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        parts.fonts = false; // fonts need the platform's font database
    parts.writeSettings = false;
    QString error;
    if (!StartCore(*m_q, &error, parts)) {
        printError(error);
        return;
    }
    // The thread gets its own copy of the folder name and not the Quillmark object, so the command
    // can go on using that object meanwhile.
    if (parts.fonts && parts.fontsLater)
        m_fonts = std::async(std::launch::async, ScanFonts, m_q->folders.FontsFolder);
    // As "Discard exclusion list" does; the command line writes no settings,
    // so the next start is not changed by it.
    if (noExclusions && m_q->ExclusionsActive)
        OffLoadExclusions(*m_q);
    m_ok = true;
}

Session::~Session()
{
    // The scratch files go now: the program ends with _Exit, which runs no destructors.
    if (m_q)
        EndCommandRun(*m_q);
    // Moved to a static list, the object outlives the session and is not freed here; the _Exit in
    // main then skips freeing it at all.
    static std::vector<std::unique_ptr<Quillmark>> kept;
    kept.push_back(std::move(m_q));
}

void Session::finishFonts()
{
    // get() waits for the scan and empties the future, so a second call, or one without a
    // background scan, does nothing.
    if (m_fonts.valid())
        TakeStartFonts(*m_q, m_fonts.get());
}

bool Session::setsControl(const QString& name) const
{
    // Compares the text before the first "=", ignoring case. An entry without "=" is compared
    // whole.
    for (const QString& s : m_settings)
        if (s.section(u'=', 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Stops at the first entry that fails; the ones before it stay applied.
bool Session::applySettings()
{
    for (const QString& s : m_settings) {
        const qsizetype eq = s.indexOf(u'=');
        // This catches a missing "=" (-1) and an empty name (0). The first "=" splits, so "A=b=c"
        // gives A the value "b=c", and "A=" gives it an empty one.
        if (eq <= 0) {
            printError(QStringLiteral("--set takes CONTROL=VALUE, not \"%1\"").arg(s));
            return false;
        }
        const QString name = s.left(eq);
        const QString value = s.mid(eq + 1);
        Control* c = m_q->findControl(name);
        if (!c) {
            printError(QStringLiteral("there is no control named \"%1\"").arg(name));
            return false;
        }
        if (!c->setValueText(value)) {
            printError(QStringLiteral("\"%1\" does not fit %2 %3").arg(value, QLatin1String(c->kind()), c->name()));
            return false;
        }
    }
    return true;
}

} // namespace qm::cli
