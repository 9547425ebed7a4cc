#pragma once

// The web update: "Web update" in the Tools menu, and the check shortly after
// start-up. It reads the maker's update page in the web update window, which
// the start-up check keeps hidden unless a newer version is offered; the start
// button downloads the update, and a file whose signature verifies is run and
// the program ends.

#include <QString>

namespace qm {

class Control;
class Quillmark;
struct UpdateDownload;

// Handler of "Web update" (Webupdate1); the start-up check calls it with no
// sender. Offline (no probe has found the internet yet) it only starts a new
// probe and shows nothing.
void ShowWebUpdate(Quillmark& q, Control* Sender);

// The events of reading the page and of the download, as the window shows them.
void AfterGetInfo(Quillmark& q);
void UpdateAvailable(Quillmark& q);
// The start button: downloads the update on offer.
void StartDownload(Quillmark& q);
void BeforeDownload(Quillmark& q, const QString& FileName);
void Download(Quillmark& q, qint64 Total, qint64 Downloaded);
// The file is complete: it is run when its signature verifies; otherwise the
// window says why and the program stays open.
void AfterDownload(Quillmark& q, const UpdateDownload& download);

// The web update window's calls, each on the host. The window opens shown, or
// hidden for a check that shows it only when it finds something.
enum class UpdateWindowShown { Yes, No };
void OpenUpdateWindow(Quillmark& q, const QString& Title, UpdateWindowShown shown = UpdateWindowShown::Yes);
void SetUpdateValues(Quillmark& q, const QString& product, const QString& fileName, const QString& ownVersion,
                     const QString& offeredVersion);
void SetUpdateStatus(Quillmark& q, const QString& line1, const QString& line2);

} // namespace qm
