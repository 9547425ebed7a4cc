#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace qm {

// The result of the internet probes, shared with their threads: a probe thread
// keeps it alive, so a probe that ends after the program state is gone still
// writes to memory of its own.
struct InternetProbeState {
    // Written by the probe threads, read by the window's thread without a lock.
    std::atomic<bool> InternetAvailable{false};
    std::atomic<int> probesStarted{0};

    std::mutex mutex;
    std::condition_variable probeEnded;
    int probesRunning = 0; // guarded by `mutex`
};

// What an update page offers, from its tags.
struct UpdateOffer {
    QString product;        // mxProduct
    QString version;        // mxVersion
    QString download;       // mxDownload: the address of the file
    QString clientSideName; // mxClientSideName: the file's name on this machine
    QString runParameters;  // mxRunParameters: the arguments it is run with
    QString redirection;    // mxRedirection: the page that holds the facts instead
    QString author;         // mxAuthor
    QString email;          // mxEmail
};

// The addresses the program uses until an installation sets its own: placeholders
// until the program has a home on the web.
inline constexpr char kDefaultUpdatePage[] = "https://quillmark.example/update.html";
inline constexpr char kDefaultProbePage[] = "https://quillmark.example/";

// The internet probe and the web update: their settings and what they found.
struct NetState {
    std::shared_ptr<InternetProbeState> Internet = std::make_shared<InternetProbeState>();

    // Settings "UpdatePage", "ProbePage", "DownloadFolder" and "UpdateKey".
    QString UpdatePageUrl = QString::fromLatin1(kDefaultUpdatePage);
    QString ProbePageUrl = QString::fromLatin1(kDefaultProbePage);
    QString DownloadFolder;   // empty: the user's download folder
    QString UpdateKeyFile;    // a PEM public key file; empty: the key the program carries
    int ProbeTimeoutMs = 8000;                    // a probe that takes longer finds no internet
    int DownloadTimeoutMs = 10 * 60 * 1000;       // a download that takes longer fails
    qint64 DownloadMaxBytes = 512LL * 1024 * 1024; // a larger download fails

    bool UpdateWindowOpen = false; // the web update window is open (shown or hidden)
    bool UpdateDownloading = false; // a download runs; "Web update" waits for it to end
    UpdateOffer Offer;             // what the update page offered when it was last read
};

} // namespace qm
