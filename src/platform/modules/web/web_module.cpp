// The table of the web module: the one symbol it exports.

#include "platform/modules/web/web_module.h"
#include "platform/modules/web/curl_get.h"

namespace {

qm::WebModule makeTable()
{
    qm::WebModule table;
    table.httpGet = &qm::CurlGet;
    table.httpGetFollowingRedirects = &qm::CurlGetFollowingRedirects;
    table.httpDownload = &qm::CurlDownload;
    return table;
}

const qm::WebModule kTable = makeTable();

} // namespace

QUILLMARK_MODULE_TABLE(kTable)
