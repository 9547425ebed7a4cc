#include "platform/http_client.h"

#include "platform/modules/web/web_module.h"

namespace qm {

HttpResponse httpGet(const QString& url, const HttpGetOptions& options)
{
    HttpResponse response;
    const WebModule* web = LoadedModule<WebModule>(&response.error);
    return web ? web->httpGet(url, options) : response;
}

} // namespace qm
