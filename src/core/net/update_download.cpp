/*
 * Turns an update offer into a file on disk with a verdict on its signature, and starts such a
 * file as a separate program. The file and its signature go through the same atomic download, one
 * after the other, and are then checked against the key from UpdatePublicKey. Each stage that
 * fails returns early with its reason in the result. Being downloaded and being verified are
 * recorded separately, so a complete file can still be unverified. RunUpdate works from the
 * result's path alone, so signatureVerified has to be consulted before it is called.
 */
#include "core/net/update_download.h"

#include "core/net/update_key.h"
#include "core/state/quillmark.h"
#include "platform/atomic_save.h"
#include "platform/http_client.h"
#include "platform/signature_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qm {

namespace {

// A signature is a few hundred bytes.
constexpr qint64 kMaxSignatureBytes = 64 * 1024;

// Keeps only the last path component, so "../../tmp/setup.exe" becomes "setup.exe" and the page
// cannot choose the folder. A name ending in a slash gives an empty string, as do the two dot
// names, which would stand for folders.
QString usableName(const QString& name)
{
    const QString file = QFileInfo(name.trimmed()).fileName();
    return file == u"." || file == u".." ? QString() : file;
}

// Connecting has the short time-out of ordinary web reads, while the transfer as a whole gets the
// longer download limit. The cap is a parameter because a signature is allowed far less than an
// update.
HttpGetOptions downloadOptions(const Quillmark& q, qint64 cap)
{
    HttpGetOptions options;
    options.connectTimeoutMs = q.WebTimeoutMs;
    options.totalTimeoutMs = q.DownloadTimeoutMs;
    options.maxBodyBytes = cap;
    return options;
}

// A completed response reaches this point only with a status other than 200, so the status is the
// reason; otherwise the transfer itself failed and its error text is used.
QString transferProblem(const QString& url, const HttpResponse& response)
{
    if (response.completed)
        return QStringLiteral("%1 answers with status %2").arg(url).arg(response.status);
    return QStringLiteral("%1 cannot be downloaded: %2").arg(url, response.error);
}

// Downloads `url` into `path` through an atomic save; empty when it worked, else why not.
QString downloadToFile(const Quillmark& q, const QString& url, const QString& path, qint64 cap,
                       const std::function<bool(qint64, qint64)>& progress, bool* cancelled)
{
    AtomicFile file(path);
    if (!file.open())
        return file.errorString();
    HttpDownloadSink sink;
    sink.write = [&file](QByteArrayView piece) { return file.write(piece); };
    sink.progress = progress;
    const HttpResponse response = httpDownload(url, downloadOptions(q, cap), sink);
    // When the sink refuses a piece, the cause is on the disk side, so the message comes from the
    // file and not from the response.
    if (response.refusal == HttpResponse::Refusal::Write)
        return file.errorString();
    // Returning before the commit leaves whatever already stood at the path untouched. An error
    // page with another status ends here too and never becomes the file.
    if (!response.completed || response.status != 200) {
        *cancelled = response.refusal == HttpResponse::Refusal::Cancelled;
        return transferProblem(url, response);
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace

QString UpdateDownloadFolder(const Quillmark& q)
{
    if (!q.DownloadFolder.isEmpty())
        return q.DownloadFolder;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // The system may name a download folder that does not exist, hence the directory test before
    // the work folder is taken instead.
    return !downloads.isEmpty() && QFileInfo(downloads).isDir() ? downloads : q.folders.WorkFolder;
}

QString UpdateFileName(const UpdateOffer& offer)
{
    const QString own = usableName(offer.clientSideName);
    // Only the path of the address is used, so a query does not end up in the name:
    // "/files/setup.exe?id=3" gives "setup.exe".
    return !own.isEmpty() ? own : usableName(QUrl(offer.download).path());
}

UpdateDownload DownloadUpdate(Quillmark& q, const UpdateOffer& offer, const UpdateDownloadEvents& events)
{
    UpdateDownload result;
    const QString name = UpdateFileName(offer);
    if (offer.download.isEmpty() || name.isEmpty()) {
        result.problem = QStringLiteral("The update page names no file to download.");
        return result;
    }
    // Checked before the folder is worked out or events.before is called, so a refused address
    // leaves no path in the result.
    if (!isSecureDownloadAddress(offer.download)) {
        result.problem = QStringLiteral("%1 is not downloaded: updates come only from https addresses.")
                             .arg(offer.download);
        return result;
    }
    result.path = QDir(UpdateDownloadFolder(q)).filePath(name);
    result.signaturePath = result.path + QStringLiteral(".sig");
    if (events.before)
        events.before(result.path);
    result.problem = downloadToFile(q, offer.download, result.path, q.DownloadMaxBytes, events.progress,
                                    &result.cancelled);
    if (!result.problem.isEmpty())
        return result;
    result.downloaded = true;

    const QString signatureUrl = offer.download + QStringLiteral(".sig");
    // The signature transfer has no progress function, so result.cancelled speaks only of the
    // update file.
    bool ignored = false;
    const QString signatureProblem =
        downloadToFile(q, signatureUrl, result.signaturePath, kMaxSignatureBytes, {}, &ignored);
    if (!signatureProblem.isEmpty()) {
        // A signature left from an earlier download is no signature of this file.
        QFile::remove(result.signaturePath);
        result.problem = QStringLiteral("No signature: %1.").arg(signatureProblem);
        return result;
    }
    QString keyProblem;
    const QByteArray key = UpdatePublicKey(q, &keyProblem);
    if (key.isEmpty()) {
        result.problem = QStringLiteral("The signature cannot be checked: %1.").arg(keyProblem);
        return result;
    }
    const SignatureCheck check = verifyFileSignature(result.path, result.signaturePath, key);
    result.signatureVerified = check.verified;
    if (!check.verified)
        result.problem = QStringLiteral("The signature does not verify: %1.").arg(check.reason);
    return result;
}

QStringList UpdateRunArguments(const UpdateOffer& offer)
{
    return QProcess::splitCommand(offer.runParameters);
}

bool RunUpdate(Quillmark& q, const UpdateDownload& download, const UpdateOffer& offer, QString* problem)
{
    QFile file(download.path);
    // The new rights are added to the present ones, so none that the file already has are lost.
    if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner)) {
        *problem = QStringLiteral("\"%1\" cannot be made executable: %2").arg(download.path, file.errorString());
        return false;
    }
    if (!q.host().startDetachedProgram(download.path, UpdateRunArguments(offer))) {
        *problem = QStringLiteral("\"%1\" could not be started.").arg(download.path);
        return false;
    }
    return true;
}

} // namespace qm
