#include "platform/http_client.h"

#include "platform/modules/web/web_module.h"

#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace qm {

namespace {

// The scheme of an address; one without a scheme is taken as http, as libcurl does.
QString schemeOf(const QString& url)
{
    const qsizetype colon = url.indexOf(QStringLiteral("://"));
    return colon > 0 ? url.left(colon).toLower() : QStringLiteral("http");
}

// The web module's table, or null with the response's error set; an address
// that is not http(s) is refused before the module is even loaded.
const WebModule* webFor(const QString& url, HttpResponse* response)
{
    const QString scheme = schemeOf(url);
    if (scheme != u"http" && scheme != u"https") {
        response->refusal = HttpResponse::Refusal::Scheme;
        response->error =
            QStringLiteral("addresses beginning with \"%1:\" are not read; only http and https").arg(scheme);
        return nullptr;
    }
    return LoadedModule<WebModule>(&response->error);
}

// "localhost", an IPv4 address in 127.0.0.0/8 or the IPv6 address ::1 (QUrl
// gives the host without its brackets).
bool isLoopbackHost(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.constData(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

} // namespace

HttpResponse httpGet(const QString& url, const HttpGetOptions& options)
{
    HttpResponse response;
    const WebModule* web = webFor(url, &response);
    return web ? web->httpGet(url, options) : response;
}

HttpResponse httpGetFollowingRedirects(const QString& url, const HttpGetOptions& options)
{
    HttpResponse response;
    const WebModule* web = webFor(url, &response);
    return web ? web->httpGetFollowingRedirects(url, options) : response;
}

bool isSecureDownloadAddress(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    return scheme == u"https" || (scheme == u"http" && isLoopbackHost(parsed.host()));
}

HttpResponse httpDownload(const QString& url, const HttpGetOptions& options, const HttpDownloadSink& sink)
{
    HttpResponse response;
    if (!isSecureDownloadAddress(url)) {
        response.refusal = HttpResponse::Refusal::Scheme;
        response.error = QStringLiteral("\"%1\" is not downloaded: only https addresses are").arg(url);
        return response;
    }
    const WebModule* web = webFor(url, &response);
    return web ? web->httpDownload(url, options, sink) : response;
}

} // namespace qm
