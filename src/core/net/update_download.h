#pragma once

// Downloading an update safely: only from https (or this machine), within a
// size cap and a time-out, to a temporary name that becomes the file only when
// it is complete, with its detached signature FILE.sig beside it. Whether it may
// run is the signature's check against the program's key.

#include "core/net/net_state.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qm {

class Quillmark;

// What the download reports while it runs.
struct UpdateDownloadEvents {
    // Before the transfer starts, with the path the file will have.
    std::function<void(const QString& path)> before;
    // The expected total (-1 while unknown) and the bytes received; false cancels.
    std::function<bool(qint64 total, qint64 received)> progress;
};

struct UpdateDownload {
    bool downloaded = false;        // the file is complete at `path`
    bool cancelled = false;         // the progress function asked to stop
    QString path;                   // where the file is (or would have been)
    QString signaturePath;          // path + ".sig"
    bool signatureVerified = false; // the signature matches the program's key
    QString problem;                // why it was not downloaded, or why it does not verify
};

// The folder updates are saved in: the setting "DownloadFolder", else the
// user's download folder, else the work folder.
QString UpdateDownloadFolder(const Quillmark& q);

// The file's name on this machine: the page's client-side name without any
// folder, else the last part of the download address. Empty when neither gives
// a usable name.
QString UpdateFileName(const UpdateOffer& offer);

// Downloads what `offer` names to UpdateDownloadFolder, then its signature
// from the same address with ".sig" appended, and checks one against the other.
// An existing file of that name is replaced only by a complete download. A file
// whose signature is missing or does not verify is kept (not run, not removed).
UpdateDownload DownloadUpdate(Quillmark& q, const UpdateOffer& offer, const UpdateDownloadEvents& events);

// The arguments an update is run with: the page's run parameters split as a
// command line is (blanks separate, double quotes group), never given to a shell.
QStringList UpdateRunArguments(const UpdateOffer& offer);

// Runs a downloaded and verified update as a program of its own. The file is
// made executable for its owner first. False with the reason in *problem when
// it could not be started.
bool RunUpdate(Quillmark& q, const UpdateDownload& download, const UpdateOffer& offer, QString* problem);

} // namespace qm
