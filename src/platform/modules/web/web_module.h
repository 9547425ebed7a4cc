#pragma once

#include "platform/http_client.h"
#include "platform/module_loader.h"

namespace qm {

// The web module (libcurl): what the program does over the network.
//
// To add a function: append a member to this table (a plain function pointer
// whose types are the program's own), raise kRevision, set the member in
// web_module.cpp, and give the program a forwarding function beside httpGet in
// http_client.cpp that takes the table from LoadedModule<WebModule>() and
// reports its error when the module is missing.
struct WebModule : ModuleTable<WebModule> {
    static constexpr const char* kName = "quillmark_web";
    static constexpr const char* kPurpose = "web";
    static constexpr int kRevision = 2;

    // One HTTP or HTTPS GET as httpGet describes it.
    HttpResponse (*httpGet)(const QString& url, const HttpGetOptions& options) = nullptr;
    // The same GET following redirects, as httpGetFollowingRedirects describes it.
    HttpResponse (*httpGetFollowingRedirects)(const QString& url, const HttpGetOptions& options) = nullptr;
    // A GET streamed to a sink, as httpDownload describes it.
    HttpResponse (*httpDownload)(const QString& url, const HttpGetOptions& options,
                                 const HttpDownloadSink& sink) = nullptr;
};

} // namespace qm
