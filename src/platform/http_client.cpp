#include "platform/http_client.h"

#include "platform/modules/web/web_module.h"

namespace qm {

HttpResponse httpGet(const QString& url, const HttpGetOptions& options)
{
    HttpResponse response;
    // An address without a scheme is taken as http, as libcurl does.
    const qsizetype colon = url.indexOf(QStringLiteral("://"));
    const QString scheme = colon > 0 ? url.left(colon).toLower() : QStringLiteral("http");
    if (scheme != u"http" && scheme != u"https") {
        response.refusal = HttpResponse::Refusal::Scheme;
        response.error =
            QStringLiteral("addresses beginning with \"%1:\" are not read; only http and https").arg(scheme);
        return response;
    }
    const WebModule* web = LoadedModule<WebModule>(&response.error);
    return web ? web->httpGet(url, options) : response;
}

} // namespace qm
