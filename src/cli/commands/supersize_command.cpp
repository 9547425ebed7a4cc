#include "cli/commands/commands.h"
#include "cli/session.h"

namespace qm::cli {

QString supersizeHelp()
{
    return QStringLiteral("Usage: quillmark-cli supersize FILE\n");
}

int runSupersize(const QStringList& args)
{
    printError(QStringLiteral("the supersize command is not built yet"));
    return 2;
}

} // namespace qm::cli
