#pragma once

#include "platform/http_client.h"

namespace qm {

// httpGet through libcurl.
HttpResponse CurlGet(const QString& url, const HttpGetOptions& options);

} // namespace qm
