/*
 * Writes masks as PNG files into a folder, either the three made from a photograph or the two
 * layers taken from a Photoshop file. Both ways share the argument checks, the making of the
 * folder and the check of the output names against the input; then they part. The photograph's
 * masks are left in the program object by opening the picture, while the layers come back as a
 * value. Files are written one after another, so a failure leaves the earlier ones in place.
 */
#include "cli/commands/commands.h"
#include "cli/output_check.h"
#include "cli/session.h"
#include "core/mask/layered_mask.h"
#include "core/mask/picture_mask.h"
#include "platform/picture_files.h"

#include <QDir>

namespace qm::cli {

QString maskHelp()
{
    return QStringLiteral("Usage: quillmark-cli mask --picture FILE --out DIR [options]\n"
                          "       quillmark-cli mask --psd FILE.psd --out DIR [options]\n"
                          "Makes the masks of a photograph as \"Open picture\" does and writes them as\n"
                          "PictureMask.png (its dark areas), EdgeMask.png (its outlines) and\n"
                          "ShapeMask.png (the dark areas without the outlines) into DIR; white is the\n"
                          "area words may fill. --set GrayPointBar=N moves the grey point.\n"
                          "With --psd, writes the two layers a layered mask takes from a Photoshop file:\n"
                          "picture.png (the layer below the top one, with its transparency) and mask.png\n"
                          "(the top layer on black).\n\n") +
           commonOptionsHelp();
}

namespace {

// The layers a layered mask takes from `psd`, as picture.png and mask.png in `out`.
int writeLayers(Quillmark& q, const QString& psd, const QString& out)
{
    // A failure is told by the message alone; an empty one means that both layers can be written.
    const LayeredMaskLayers layers = ReadLayeredMask(q, psd);
    if (!layers.message.isEmpty()) {
        // Carriage returns in the message would break up the line on a terminal, so they become
        // spaces.
        printError(QString(layers.message).replace(u'\r', u' '));
        return 1;
    }
    // The table points into `layers` rather than copying the images, so `layers` has to live until
    // the loop is done.
    const std::pair<const char*, const QImage*> files[] = {{"picture.png", &layers.picture},
                                                           {"mask.png", &layers.mask}};
    for (const auto& [name, image] : files) {
        const WriteResult written =
            writePngFile(QDir(out).filePath(QString::fromLatin1(name)), *image, PngOptions{PngAlpha::Keep, 0});
        if (!written.ok()) {
            printError(written.error);
            return 1;
        }
    }
    printLine(QStringLiteral("picture.png and mask.png written to %1").arg(out));
    return 0;
}

} // namespace

int runMask(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args, kStartWithoutCodecs);
    if (!session.ok())
        return 2;
    bool missing = false;
    const std::optional<QString> picture = args.takeValue(QStringLiteral("--picture"), &missing);
    const std::optional<QString> psd = args.takeValue(QStringLiteral("--psd"), &missing);
    const std::optional<QString> out = args.takeValue(QStringLiteral("--out"), &missing);
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    if (!checkNoUnknownOptions(args))
        return 2;
    // The two negations are equal when both inputs are given and also when neither is, so exactly
    // one of --picture and --psd gets through.
    if (!args.positional().isEmpty() || !picture == !psd || !out) {
        printError(QStringLiteral("mask needs --picture FILE or --psd FILE, and --out DIR (see --help)"));
        return 2;
    }
    // The settings must be in place before the picture is opened below, because the masks are made
    // then: a grey point given with --set would otherwise come too late.
    if (!session.applySettings())
        return 2;
    Quillmark& q = session.q();
    // A folder that already exists counts as success. It is made before the output check, so it
    // remains even when that check refuses the run.
    if (!QDir().mkpath(*out)) {
        printError(QStringLiteral("cannot make the folder \"%1\"").arg(*out));
        return 1;
    }
    // The files a run writes must not be the file it reads.
    const QString input = psd ? *psd : *picture;
    // These names repeat the ones used in writeLayers and in the loop at the end. A file added or
    // renamed there has to be changed here too, or it would be written without having been checked
    // against the input.
    const QStringList names = psd ? QStringList{QStringLiteral("picture.png"), QStringLiteral("mask.png")}
                                  : QStringList{QStringLiteral("PictureMask.png"), QStringLiteral("EdgeMask.png"),
                                                QStringLiteral("ShapeMask.png")};
    QList<NamedFile> outputs;
    for (const QString& name : names)
        outputs.append({QStringLiteral("--out"), QDir(*out).filePath(name)});
    // Zero means that the outputs may be written; any other value is the exit code to return.
    if (const int code = checkOutputs({{psd ? QStringLiteral("--psd") : QStringLiteral("--picture"), input}}, outputs))
        return code;
    if (psd)
        return writeLayers(q, *psd, *out);
    if (!OpenPictureFile(q, *picture)) {
        printError(QStringLiteral("cannot read the picture \"%1\"").arg(*picture));
        return 1;
    }
    // The masks belong to the program object and are filled by the call above, so this table is of
    // use only after that call has succeeded.
    const std::pair<const char*, const QImage*> masks[] = {
        {"PictureMask", &q.PictureMask}, {"EdgeMask", &q.EdgeMask}, {"ShapeMask", &q.ShapeMask}};
    for (const auto& [name, image] : masks) {
        const QString path = QDir(*out).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        // A mask that was not made is turned into a failed result here, so it takes the same error
        // path as a failed write and never reaches the PNG writer.
        const WriteResult written = image->isNull() ? WriteResult{writeError(path, QStringLiteral("no mask was made"))}
                                                    : writePngFile(path, *image, PngOptions{PngAlpha::Keep});
        if (!written.ok()) {
            printError(written.error);
            return 1;
        }
    }
    printLine(QStringLiteral("PictureMask.png, EdgeMask.png and ShapeMask.png written to %1").arg(*out));
    return 0;
}

} // namespace qm::cli
