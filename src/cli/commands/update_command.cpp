/*
 * Reads the update page and either reports the version on offer or downloads the file and reports
 * on its signature. runUpdate parses the options, applies the settings, reads the page once and
 * passes the offer to one of two helpers. A wrong command line or setting ends with 2; a page,
 * download or signature that fails ends with 1.
 */
#include "cli/commands/commands.h"
#include "cli/session.h"
#include "core/net/update_download.h"
#include "core/net/update_page.h"
#include "core/shell/messages.h"
#include "core/shell/program_version.h"

namespace qm::cli {

QString updateHelp()
{
    return QStringLiteral(
               "Usage: quillmark-cli update --check [--page URL]\n"
               "       quillmark-cli update --download [--page URL] [--key PUBLIC.pem] [--folder DIR]\n"
               "Reads the update page and tells what it offers, or downloads the file it offers\n"
               "with its signature (the same address with \".sig\" appended) and checks the\n"
               "signature. A downloaded file is never run from the command line.\n\n"
               "  --check          print the product, this version, the version on offer and\n"
               "                   \"newer version available\" or \"up to date\"\n"
               "  --download       download the file on offer; print its path and\n"
               "                   \"signature verified\" or \"signature NOT verified\" (exit code 1)\n"
               "  --page URL       the update page (default: the setting \"UpdatePage\")\n"
               "  --key PUBLIC.pem the public key, Ed25519 or RSA, the signature is checked\n"
               "                   against (default: the key the program carries)\n"
               "  --folder DIR     where the file goes (default: the setting \"DownloadFolder\",\n"
               "                   else the download folder)\n\n")
           + commonOptionsHelp();
}

namespace {

// Both answers return 0, so a script has to read the last line to tell a newer version from an
// up-to-date one.
int printCheck(const UpdateOffer& offer)
{
    printLine(QStringLiteral("product: %1").arg(offer.product));
    printLine(QStringLiteral("this version: %1").arg(QString::fromLatin1(kProgramVersion)));
    printLine(QStringLiteral("version on offer: %1").arg(offer.version));
    printLine(OffersNewerVersion(offer) ? QStringLiteral("newer version available") : QStringLiteral("up to date"));
    return 0;
}

// Runs the download with a gauge driven by two callbacks, which use q by reference and so must not
// outlive this call. A file that arrived but failed its signature check still has its path
// printed, followed by the verdict on stdout, the reason on stderr and exit code 1.
int download(Quillmark& q, const UpdateOffer& offer)
{
    UpdateDownloadEvents events;
    events.before = [&q](const QString& path) { OpenProgress(q, QStringLiteral("Downloading %1").arg(path), 100); };
    events.progress = [&q](qint64 total, qint64 received) {
        // A total of zero would divide by zero, so the gauge then stays where it is. The product
        // is formed in qint64 before the division: 300 of 1200 bytes gives 30000 / 1200 = 25.
        if (total > 0)
            SetGauge(q, int(received * 100 / total));
        // Messages go first, so a stop request handled here already counts in the value returned
        // below.
        ProcessMessages(q);
        return q.ProgressRunning; // Ctrl+C clears it
    };
    const UpdateDownload result = DownloadUpdate(q, offer, events);
    // Closed on success and failure alike, before any result line is printed.
    CloseProgress(q);
    if (!result.downloaded) {
        printError(result.problem);
        return 1;
    }
    printLine(result.path);
    if (!result.signatureVerified) {
        printLine(QStringLiteral("signature NOT verified"));
        printError(result.problem);
        return 1;
    }
    printLine(QStringLiteral("signature verified"));
    return 0;
}

} // namespace

int runUpdate(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args, kStartWithoutCodecs);
    if (!session.ok())
        return 2;
    const bool check = args.takeFlag(QStringLiteral("--check"));
    const bool fetch = args.takeFlag(QStringLiteral("--download"));
    bool missing = false;
    const std::optional<QString> page = args.takeValue(QStringLiteral("--page"), &missing);
    const std::optional<QString> key = args.takeValue(QStringLiteral("--key"), &missing);
    const std::optional<QString> folder = args.takeValue(QStringLiteral("--folder"), &missing);
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    if (!checkNoUnknownOptions(args))
        return 2;
    // Equal flags mean that both or neither were given; exactly one has to be set.
    if (check == fetch || !args.positional().isEmpty()) {
        printError(QStringLiteral("update takes either --check or --download and no file names (see --help)"));
        return 2;
    }
    if (!session.applySettings())
        return 2;
    Quillmark& q = session.q();
    // Written after applySettings, so these two options have the last word.
    if (key)
        q.UpdateKeyFile = *key;
    if (folder)
        q.DownloadFolder = *folder;
    const UpdatePageRead read = ReadUpdatePage(q, page.value_or(q.UpdatePageUrl));
    if (!read.ok) {
        printError(read.problem);
        return 1;
    }
    return check ? printCheck(read.offer) : download(q, read.offer);
}

} // namespace qm::cli
