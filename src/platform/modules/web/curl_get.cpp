#include "platform/modules/web/curl_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace qm {

namespace {

struct CurlEasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct CurlListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct Sink {
    QByteArray body;
    qint64 cap = 0;
    bool overflow = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->body.size() + qint64(n) > sink->cap) {
        sink->overflow = true;
        return 0; // makes libcurl stop with a write error
    }
    sink->body.append(data, qsizetype(n));
    return n;
}

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpResponse CurlGet(const QString& url, const HttpGetOptions& options)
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
    Sink sink;
    sink.cap = options.maxBodyBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray address = url.toUtf8();
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, ""); // cookies kept for this request only
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (!options.userAgent.isEmpty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, options.userAgent.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(options.totalTimeoutMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        if (sink.overflow)
            response.refusal = HttpResponse::Refusal::TooLarge;
        else if (code == CURLE_UNSUPPORTED_PROTOCOL)
            response.refusal = HttpResponse::Refusal::Scheme;
        response.error = sink.overflow ? QStringLiteral("the page is larger than %1 bytes").arg(options.maxBodyBytes)
                                       : QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        return response;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.completed = true;
    response.body = std::move(sink.body);
    return response;
}

} // namespace qm
