#pragma once

#include "platform/http_client.h"

namespace qm {

// httpGet through libcurl.
HttpResponse CurlGet(const QString& url, const HttpGetOptions& options);

// httpGetFollowingRedirects through libcurl.
HttpResponse CurlGetFollowingRedirects(const QString& url, const HttpGetOptions& options);

// httpDownload through libcurl (the address was checked by the caller).
HttpResponse CurlDownload(const QString& url, const HttpGetOptions& options, const HttpDownloadSink& sink);

} // namespace qm
