#include "core/net/web_update.h"

#include "core/net/internet_probe.h"
#include "core/net/update_download.h"
#include "core/net/update_page.h"
#include "core/shell/messages.h"
#include "core/shell/program_version.h"
#include "core/state/quillmark.h"

#include <QFileInfo>

#include <algorithm>

namespace qm {

namespace {

const QString kWindowTitle = QStringLiteral(" Quillmark web-update ");

// The gauge's range until a download gives it the file's size.
constexpr qint64 kGaugeRange = 100;

bool fromStartupCheck(const Quillmark& q, Control* sender)
{
    return q.CBUpdate.checked() && sender == nullptr;
}

// Closes the window the start-up check kept hidden when it found nothing to
// offer: nobody could press its cancel button, and the flags it set would
// otherwise stay set for the rest of the run.
void closeHiddenWindow(Quillmark& q)
{
    q.ProgressRunning = false;
    q.UpdateWindowOpen = false;
    q.host().closeUpdateWindow();
}

} // namespace

void OpenUpdateWindow(Quillmark& q, const QString& Title, UpdateWindowShown shown)
{
    q.ProgressRunning = true;
    q.host().openUpdateWindow(Title, shown == UpdateWindowShown::Yes, [&q] {
        // The cancel button: a download under way stops at its next step.
        q.ProgressRunning = false;
        q.UpdateWindowOpen = false;
        q.host().closeUpdateWindow();
    });
}

void SetUpdateValues(Quillmark& q, const QString& product, const QString& fileName, const QString& ownVersion,
                     const QString& offeredVersion)
{
    q.host().setUpdateValues({product, fileName, ownVersion, offeredVersion});
}

void SetUpdateStatus(Quillmark& q, const QString& line1, const QString& line2)
{
    q.host().setUpdateStatus(line1, line2);
}

void ShowWebUpdate(Quillmark& q, Control* Sender)
{
    // The download lets window messages run; the command chosen meanwhile must
    // not open a second window under it.
    if (q.UpdateDownloading)
        return;
    if (!InternetAvailable(q)) {
        // A later command finds the new probe's result.
        StartInternetProbe(q);
        return;
    }
    q.UpdateWindowOpen = true;
    // The start-up check keeps the window hidden: it is shown only when an
    // update is found.
    OpenUpdateWindow(q, kWindowTitle, fromStartupCheck(q, Sender) ? UpdateWindowShown::No : UpdateWindowShown::Yes);
    q.host().setUpdateStartHandler([&q] { StartDownload(q); });
    q.host().setUpdateStartEnabled(false);
    SetUpdateStatus(q, QString(), q.lang.temporary(19) + QStringLiteral("..."));
    ProcessMessages(q);

    const bool hidden = fromStartupCheck(q, Sender);
    const UpdatePageRead read = ReadUpdatePage(q, q.UpdatePageUrl);
    if (!read.ok) {
        // What stood in the way is shown in the window, never in a message box.
        SetUpdateStatus(q, read.problem, QString());
        if (hidden)
            closeHiddenWindow(q);
        return;
    }
    q.Offer = read.offer;
    AfterGetInfo(q);
    if (OffersNewerVersion(q.Offer))
        UpdateAvailable(q);
    else if (hidden)
        closeHiddenWindow(q);
}

void AfterGetInfo(Quillmark& q)
{
    q.host().setUpdateGauge(kGaugeRange, 0);
    SetUpdateStatus(q, q.lang.temporary(20), q.lang.temporary(21));
    q.host().setUpdateStartEnabled(false);
    SetUpdateValues(q, q.Offer.product, UpdateFileName(q.Offer), QString::fromLatin1(kProgramVersion),
                    q.Offer.version);
}

void UpdateAvailable(Quillmark& q)
{
    SetUpdateStatus(q, q.lang.temporary(22), q.lang.temporary(15));
    q.host().setUpdateStartEnabled(true);
    q.host().setUpdateWindowVisible(true);
}

void StartDownload(Quillmark& q)
{
    q.host().setUpdateStartEnabled(false);
    UpdateDownloadEvents events;
    events.before = [&q](const QString& path) { BeforeDownload(q, path); };
    events.progress = [&q](qint64 total, qint64 received) {
        Download(q, total, received);
        ProcessMessages(q);
        return q.ProgressRunning; // the cancel button clears it
    };
    q.UpdateDownloading = true;
    const UpdateDownload download = DownloadUpdate(q, q.Offer, events);
    q.UpdateDownloading = false;
    if (download.cancelled)
        return; // the window is closed already
    if (!download.downloaded) {
        SetUpdateStatus(q, download.problem, QString());
        q.host().setUpdateGauge(kGaugeRange, 0);
        q.host().setUpdateStartEnabled(true); // another try may work
        return;
    }
    AfterDownload(q, download);
}

void BeforeDownload(Quillmark& q, const QString& FileName)
{
    SetUpdateStatus(q, QString(), QStringLiteral("%1: %2").arg(q.lang.temporary(24), QFileInfo(FileName).fileName()));
}

void Download(Quillmark& q, qint64 Total, qint64 Downloaded)
{
    // Until the server gives the size (Total -1) the gauge has no maximum.
    q.host().setUpdateGauge(std::max<qint64>(Total, 0), Downloaded);
}

void AfterDownload(Quillmark& q, const UpdateDownload& download)
{
    SetUpdateStatus(q, q.lang.temporary(23), QString());
    q.host().setUpdateGauge(kGaugeRange, 0);
    if (!download.signatureVerified) {
        // Kept where it is for whoever wants to look at it, but never run.
        SetUpdateStatus(q, q.lang.temporary(23), download.problem + QStringLiteral(" It is not run."));
        return;
    }
    QString problem;
    if (!RunUpdate(q, download, q.Offer, &problem)) {
        SetUpdateStatus(q, q.lang.temporary(23), problem);
        return;
    }
    q.host().endProgram();
}

} // namespace qm
