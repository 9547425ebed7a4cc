#include "cli/commands/commands.h"
#include "cli/session.h"

namespace qm::cli {

QString wordsHelp()
{
    return QStringLiteral("Usage: quillmark-cli words FILE [options]\n");
}

int runWords(const QStringList& args)
{
    printError(QStringLiteral("the words command is not built yet"));
    return 2;
}

} // namespace qm::cli
