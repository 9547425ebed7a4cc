#pragma once

#include <QByteArray>
#include <QString>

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
    enum class Refusal { None, TooLarge, Scheme };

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

} // namespace qm
