#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace qm {

struct HttpGetOptions {
    QByteArray accept;
    QByteArray userAgent;
    int connectTimeoutMs = 5000;             // to establish the connection
    int totalTimeoutMs = 8000;               // for the whole request, body included
    qint64 maxBodyBytes = 8LL * 1024 * 1024; // a larger body fails the request
};

struct HttpResponse {
    // Why a request failed, where the reason is the program's own rule.
    enum class Refusal {
        None,
        TooLarge,  // the body is over the cap
        Scheme,    // the address is not http(s), or not https where only https is allowed
        Cancelled, // the caller's progress function asked to stop
        Write,     // the caller's sink could not keep the body
    };

    bool completed = false; // a response was received in full (any status)
    long status = 0;        // the HTTP status code when completed
    QByteArray body;
    QString error;                   // why the request failed, when not completed
    Refusal refusal = Refusal::None; // a body over the cap, or an address that is not http(s)
};

// One HTTP or HTTPS GET with cookies enabled and redirects not followed (a 3xx
// status is returned as it is). A connection or transfer that takes longer than
// the time-outs, or a body larger than the cap, is a failed request; so is an
// address with another scheme (file:, ftp:, ...), which is not even tried.
HttpResponse httpGet(const QString& url, const HttpGetOptions& options);

// As httpGet, but redirects are followed (at most 5, and only to http or
// https). Only for asking whether the internet answers at all: a page read for
// its content never follows a redirect.
HttpResponse httpGetFollowingRedirects(const QString& url, const HttpGetOptions& options);

// Where a download's body goes, piece by piece, and how it reports progress.
struct HttpDownloadSink {
    // Gets each piece of the body in order; false stops the transfer (Refusal::Write).
    std::function<bool(QByteArrayView piece)> write;
    // Gets the expected total (-1 while unknown) and the bytes received so far;
    // false stops the transfer (Refusal::Cancelled). May be empty.
    std::function<bool(qint64 total, qint64 received)> progress;
};

// A GET whose body is streamed to `sink` instead of kept, under the same caps
// and time-outs as httpGet (redirects are not followed). Only an address with
// https is fetched, except for the loopback addresses (127.0.0.0/8, ::1,
// "localhost"), which may use http. A status of 400 or more is returned
// completed with that status and nothing is written to the sink; the body of
// the response is empty.
HttpResponse httpDownload(const QString& url, const HttpGetOptions& options, const HttpDownloadSink& sink);

// Whether `url` may be downloaded from: https, or http to a loopback address.
bool isSecureDownloadAddress(const QString& url);

} // namespace qm
