#include "platform/http_client.h"
#include "support/local_http_server.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::LocalHttpServer;

HttpGetOptions shortOptions()
{
    HttpGetOptions o;
    o.accept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
    o.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
    o.connectTimeoutMs = 1000;
    o.totalTimeoutMs = 1000;
    o.maxBodyBytes = 1 << 20;
    return o;
}

TEST(HttpClient, ReturnsBodyAndStatusAndSendsTheHeaders)
{
    LocalHttpServer server(LocalHttpServer::Mode::Respond,
                           LocalHttpServer::response("HTTP/1.1 200 OK", "<p>hello</p>"));
    const HttpResponse r = httpGet(QString::fromLatin1(server.url("/page")), shortOptions());
    ASSERT_TRUE(r.completed) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, QByteArray("<p>hello</p>"));
    const QByteArray request = server.lastRequest();
    EXPECT_TRUE(request.startsWith("GET /page HTTP/1.1\r\n"));
    EXPECT_TRUE(request.contains("\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"));
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
}

TEST(HttpClient, ReportsOtherStatusesAsTheyAre)
{
    struct Case {
        const char* statusLine;
        long status;
        QByteArray extra;
    };
    const Case cases[] = {
        {"HTTP/1.1 404 Not Found", 404, {}},
        {"HTTP/1.1 500 Internal Server Error", 500, {}},
        // A redirect is not followed: the 302 itself is the answer.
        {"HTTP/1.1 302 Found", 302, "Location: http://127.0.0.1:1/elsewhere\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusLine);
        LocalHttpServer server(LocalHttpServer::Mode::Respond, LocalHttpServer::response(c.statusLine, "x", c.extra));
        const HttpResponse r = httpGet(QString::fromLatin1(server.url()), shortOptions());
        ASSERT_TRUE(r.completed) << r.error.toStdString();
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(HttpClient, AServerThatNeverAnswersIsAFailedRequest)
{
    LocalHttpServer server(LocalHttpServer::Mode::NeverAnswer);
    const HttpResponse r = httpGet(QString::fromLatin1(server.url()), shortOptions());
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(HttpClient, ABodyPastTheCapIsAFailedRequest)
{
    LocalHttpServer server(LocalHttpServer::Mode::EndlessBody);
    HttpGetOptions o = shortOptions();
    o.totalTimeoutMs = 5000; // the cap, not the clock, must end this one
    const HttpResponse r = httpGet(QString::fromLatin1(server.url()), o);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.error.contains(QStringLiteral("larger"))) << r.error.toStdString();
    EXPECT_EQ(r.refusal, HttpResponse::Refusal::TooLarge);
}

TEST(HttpClient, RefusesOtherSchemesAndUnreachableHosts)
{
    const struct {
        const char* url;
        HttpResponse::Refusal refusal;
    } cases[] = {
        {"file:///etc/passwd", HttpResponse::Refusal::Scheme},
        {"FTP://127.0.0.1/", HttpResponse::Refusal::Scheme},
        {"gopher://127.0.0.1/", HttpResponse::Refusal::Scheme},
        {"http://127.0.0.1:1/", HttpResponse::Refusal::None},
        {"not a url", HttpResponse::Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResponse r = httpGet(QString::fromLatin1(c.url), shortOptions());
        EXPECT_FALSE(r.completed);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_EQ(r.refusal, c.refusal);
    }
}

} // namespace
} // namespace qm
