/*
 * Performs blocking HTTP GETs with libcurl, each on a handle of its own. The three public
 * functions differ only in the Sink they prepare and in whether redirects are followed; perform()
 * does the rest. While curl_easy_perform runs, libcurl calls back into writeBody and
 * reportProgress, which can stop the transfer and leave the cause as a flag in the Sink. perform()
 * reads those flags afterwards to turn libcurl's code into a refusal and a message.
 */
#include "platform/modules/web/curl_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace qm {

namespace {

// The probe follows a site's move to its https address or to a country page;
// more hops than this is a loop, not a site.
constexpr long kMaxRedirects = 5;

struct CurlEasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct CurlListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Where the body goes: kept in `body`, or handed to a download sink.
struct Sink {
    QByteArray body;
    qint64 cap = 0;
    // Counts downloaded bytes as well, for which `body` stays empty, so the cap holds in both
    // cases.
    qint64 received = 0;
    bool overflow = false;
    bool writeFailed = false;
    bool cancelled = false;
    const HttpDownloadSink* download = nullptr;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Checked before the piece is stored: with a cap of 10 and 6 received, a piece of 4 still
    // fits, while one of 5 is refused whole.
    if (sink->received + qint64(n) > sink->cap) {
        sink->overflow = true;
        return 0; // makes libcurl stop with a write error
    }
    sink->received += qint64(n);
    if (!sink->download) {
        sink->body.append(data, qsizetype(n));
        return n;
    }
    if (!sink->download->write(QByteArrayView(data, qsizetype(n)))) {
        sink->writeFailed = true;
        return 0;
    }
    return n;
}

int reportProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto* sink = static_cast<Sink*>(user);
    if (!sink->download || !sink->download->progress)
        return 0;
    // libcurl gives a total of 0 while the size is unknown; the callback gets -1 instead, so that
    // it can tell this from a real size.
    if (!sink->download->progress(total > 0 ? qint64(total) : -1, qint64(now))) {
        sink->cancelled = true;
        return 1; // makes libcurl stop with CURLE_ABORTED_BY_CALLBACK
    }
    return 0;
}

void initialiseCurlOnce()
{
    // curl_easy_init would do the global set-up by itself, but that is not thread-safe in every
    // libcurl build; call_once lets simultaneous first requests wait for one set-up.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// With Returned, a 301 comes back as a completed response with that status; with Followed, the
// response is that of the last hop.
enum class Redirects { Returned, Followed };

// One GET: the body into `sink`, redirects as asked, the options' caps and time-outs.
HttpResponse perform(const QString& url, const HttpGetOptions& options, Redirects redirects, Sink& sink)
{
    initialiseCurlOnce();
    HttpResponse response;
    std::unique_ptr<CURL, CurlEasyDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = QStringLiteral("the HTTP client could not be started");
        return response;
    }
    curl_slist* raw = nullptr;
    if (!options.accept.isEmpty())
        raw = curl_slist_append(raw, ("Accept: " + options.accept).constData());
    std::unique_ptr<curl_slist, CurlListDeleter> headers(raw);
    sink.cap = options.maxBodyBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray address = url.toUtf8();
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    // libcurl speaks other protocols too, such as FILE and FTP. An address using one fails with
    // CURLE_UNSUPPORTED_PROTOCOL, reported below as Scheme.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    if (redirects == Redirects::Followed) {
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    } else {
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    }
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, ""); // cookies kept for this request only
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (!options.userAgent.isEmpty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, options.userAgent.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(options.totalTimeoutMs));
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    if (sink.download) {
        // An error page is not the file: it is reported by its status, never written.
        curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
        // Progress reports are off by default; without this line the callback below would not run
        // and a download could not be cancelled through it.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
    }
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode code = curl_easy_perform(c);
    // Arises only with FAILONERROR, for a status of 400 or more. The server did answer, so a 404
    // counts as completed, with its status and no body.
    if (code == CURLE_HTTP_RETURNED_ERROR) {
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
        response.completed = true;
        return response;
    }
    if (code != CURLE_OK) {
        // The flags are needed because a full sink and a failed write both end in the same libcurl
        // write error.
        if (sink.overflow)
            response.refusal = HttpResponse::Refusal::TooLarge;
        else if (sink.cancelled)
            response.refusal = HttpResponse::Refusal::Cancelled;
        else if (sink.writeFailed)
            response.refusal = HttpResponse::Refusal::Write;
        else if (code == CURLE_UNSUPPORTED_PROTOCOL)
            response.refusal = HttpResponse::Refusal::Scheme;
        // The buffer starts zeroed and libcurl may leave it empty, in which case the general text
        // for the code is used.
        response.error = sink.overflow ? QStringLiteral("the page is larger than %1 bytes").arg(options.maxBodyBytes)
                         : sink.cancelled   ? QStringLiteral("the transfer was cancelled")
                                            : QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        return response;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.completed = true;
    response.body = std::move(sink.body);
    return response;
}

} // namespace

HttpResponse CurlGet(const QString& url, const HttpGetOptions& options)
{
    Sink sink;
    return perform(url, options, Redirects::Returned, sink);
}

HttpResponse CurlGetFollowingRedirects(const QString& url, const HttpGetOptions& options)
{
    Sink sink;
    return perform(url, options, Redirects::Followed, sink);
}

// The sink is only pointed to, which is enough because the transfer ends before this returns.
HttpResponse CurlDownload(const QString& url, const HttpGetOptions& options, const HttpDownloadSink& download)
{
    Sink sink;
    sink.download = &download;
    return perform(url, options, Redirects::Returned, sink);
}

} // namespace qm
