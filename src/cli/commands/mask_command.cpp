#include "cli/commands/commands.h"
#include "cli/session.h"
#include "core/mask/picture_mask.h"

#include <QDir>

namespace qm::cli {

QString maskHelp()
{
    return QStringLiteral("Usage: quillmark-cli mask --picture FILE --out DIR [options]\n"
                          "Makes the masks of a photograph as \"Open picture\" does and writes them as\n"
                          "PictureMask.png (its dark areas), EdgeMask.png (its outlines) and\n"
                          "ShapeMask.png (the dark areas without the outlines) into DIR; white is the\n"
                          "area words may fill. --set GrayPointBar=N moves the grey point.\n\n") +
           commonOptionsHelp();
}

int runMask(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args, kStartWithoutCodecs);
    if (!session.ok())
        return 2;
    bool missing = false;
    const std::optional<QString> picture = args.takeValue(QStringLiteral("--picture"), &missing);
    const std::optional<QString> out = args.takeValue(QStringLiteral("--out"), &missing);
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    if (!checkNoUnknownOptions(args))
        return 2;
    if (!args.positional().isEmpty() || !picture || !out) {
        printError(QStringLiteral("mask needs --picture FILE and --out DIR (see --help)"));
        return 2;
    }
    if (!session.applySettings())
        return 2;
    Quillmark& q = session.q();
    if (!QDir().mkpath(*out)) {
        printError(QStringLiteral("cannot make the folder \"%1\"").arg(*out));
        return 1;
    }
    if (!OpenPictureFile(q, *picture)) {
        printError(QStringLiteral("cannot read the picture \"%1\"").arg(*picture));
        return 1;
    }
    const std::pair<const char*, const QImage*> masks[] = {
        {"PictureMask", &q.PictureMask}, {"EdgeMask", &q.EdgeMask}, {"ShapeMask", &q.ShapeMask}};
    for (const auto& [name, image] : masks) {
        const QString path = QDir(*out).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        if (image->isNull() || !image->save(path, "PNG")) {
            printError(QStringLiteral("cannot write \"%1\"").arg(path));
            return 1;
        }
    }
    printLine(QStringLiteral("PictureMask.png, EdgeMask.png and ShapeMask.png written to %1").arg(*out));
    return 0;
}

} // namespace qm::cli
