/*
 * Runs the HTTP client against a small server on this machine and judges it by the HttpResponse it
 * returns and by the requests the server recorded. Two fields carry the outcome: `completed` says
 * that an answer arrived, whatever its status, and `refusal` names the cause when the client
 * itself turned the request down or broke it off. Tests take their settings from shortOptions and
 * change a copy where they need another limit. Downloads hand their bytes to an HttpDownloadSink,
 * whose callbacks can end the transfer by returning false.
 */
#include "platform/http_client.h"
#include "support/local_http_server.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::LocalHttpServer;

// One second for each time limit keeps the failing requests short. The body cap of 1 << 20 is
// 1,048,576 bytes, above the 300,000 of the largest body that a test expects to receive whole.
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
    // The line ends on both sides of the search text make it match the whole header line, so a
    // value with something added to it would not pass.
    EXPECT_TRUE(request.contains("\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"));
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
}

// An error status still counts as a completed request: the caller must look at `status` to tell a
// 404 from a page.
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
        // A new server for each case, since it gives one fixed answer. `extra` supplies further
        // header lines, each with its own line end.
        LocalHttpServer server(LocalHttpServer::Mode::Respond, LocalHttpServer::response(c.statusLine, "x", c.extra));
        const HttpResponse r = httpGet(QString::fromLatin1(server.url()), shortOptions());
        ASSERT_TRUE(r.completed) << r.error.toStdString();
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(HttpClient, AServerThatNeverAnswersIsAFailedRequest)
{
    // The request can end here only through a time limit, so this test takes about as long as the
    // limits in shortOptions allow.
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
    // The cause is given as a value too, so callers need not search the message for it.
    EXPECT_EQ(r.refusal, HttpResponse::Refusal::TooLarge);
}

TEST(HttpClient, RefusesOtherSchemesAndUnreachableHosts)
{
    // The first three are turned down for their scheme, and the upper-case FTP shows that case
    // does not matter. The last two fail without such a refusal: nothing is expected to listen on
    // port 1, and "not a url" names no scheme to object to.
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

// Only the probe follows a redirect; a page read for its text gets the 3xx itself.
TEST(HttpClient, OnlyTheProbesGetFollowsRedirects)
{
    // The Location is a bare path, so the client has to resolve it against the address it asked
    // for.
    LocalHttpServer server({{"/moved", LocalHttpServer::response("HTTP/1.1 302 Found", "",
                                                                   "Location: /here\r\n")},
                            {"/here", LocalHttpServer::response("HTTP/1.1 200 OK", "arrived")}});
    const QString moved = QString::fromLatin1(server.url("/moved"));
    const HttpResponse followed = httpGetFollowingRedirects(moved, shortOptions());
    ASSERT_TRUE(followed.completed) << followed.error.toStdString();
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, QByteArray("arrived"));
    const HttpResponse returned = httpGet(moved, shortOptions());
    ASSERT_TRUE(returned.completed) << returned.error.toStdString();
    EXPECT_EQ(returned.status, 302);
    // The first call asks for both paths, the second for "/moved" alone. Another "/here" at the
    // end would mean that httpGet had followed the redirect.
    EXPECT_EQ(server.requestedPaths(), (QList<QByteArray>{"/moved", "/here", "/moved"}));
}

TEST(HttpClient, DownloadsComeOnlyFromHttpsOrThisMachine)
{
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://quillmark.example/setup.bin", true},
        {"HTTPS://quillmark.example/setup.bin", true},
        {"http://127.0.0.1:8080/setup.bin", true},
        {"http://127.1.2.3/setup.bin", true},
        {"http://localhost/setup.bin", true},
        {"http://[::1]:8080/setup.bin", true},
        {"http://quillmark.example/setup.bin", false},
        {"http://128.0.0.1/setup.bin", false},
        {"http://127.0.0.1.example/setup.bin", false},
        {"http://localhost.example/setup.bin", false},
        {"http://[::2]/setup.bin", false},
        {"ftp://127.0.0.1/setup.bin", false},
        {"file:///tmp/setup.bin", false},
        {"quillmark.example/setup.bin", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(isSecureDownloadAddress(QString::fromLatin1(c.url)), c.allowed);
    }
    // A refused address is not even asked for.
    HttpDownloadSink sink;
    sink.write = [](QByteArrayView) { return true; };
    const HttpResponse refused = httpDownload(QStringLiteral("http://quillmark.example/setup.bin"), shortOptions(), sink);
    EXPECT_FALSE(refused.completed);
    // Refusal::Scheme also covers plain http to a remote host, though httpGet accepts that scheme.
    EXPECT_EQ(refused.refusal, HttpResponse::Refusal::Scheme);
}

TEST(HttpClient, ADownloadStreamsTheBodyAndReportsItsProgress)
{
    QByteArray file;
    // The pattern repeats after 251 bytes, so a piece that is lost, doubled or out of place shifts
    // it and shows in the comparison, unless the shift is a multiple of 251.
    for (int k = 0; k < 300000; ++k)
        file.append(char(k * 7 % 251));
    LocalHttpServer server({{"/setup.bin", LocalHttpServer::response("HTTP/1.1 200 OK", file)}});
    QByteArray received;
    qint64 lastTotal = 0;
    qint64 lastReceived = 0;
    int pieces = 0;
    HttpDownloadSink sink;
    sink.write = [&](QByteArrayView piece) {
        received.append(piece);
        ++pieces;
        return true;
    };
    // The total comes first, then the bytes received so far. Only the last total is compared with
    // the file size, so earlier calls may report another value.
    sink.progress = [&](qint64 total, qint64 now) {
        EXPECT_GE(now, lastReceived);
        lastTotal = total;
        lastReceived = now;
        return true;
    };
    const HttpResponse r = httpDownload(QString::fromLatin1(server.url("/setup.bin")), shortOptions(), sink);
    ASSERT_TRUE(r.completed) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);
    // The bytes went to the sink, so the response does not hold them a second time.
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(received, file);
    // More than one piece shows that the body was passed on as it came and not collected first.
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(lastTotal, file.size());
    EXPECT_EQ(lastReceived, file.size());
}

TEST(HttpClient, ADownloadStopsAtAnErrorStatusTheCapACancelOrAFailedWrite)
{
    LocalHttpServer server({{"/setup.bin", LocalHttpServer::response("HTTP/1.1 200 OK", QByteArray(200000, 'x'))}});
    const QString url = QString::fromLatin1(server.url("/setup.bin"));
    const QString missing = QString::fromLatin1(server.url("/gone.bin"));
    struct Case {
        const char* what;
        QString url;
        qint64 cap;
        bool writeWorks;
        bool progressGoesOn;
        bool completed;
        long status;
        HttpResponse::Refusal refusal;
    };
    // With a cap of 1000 the 200,000 bytes are too many; the other cases have room and stop for
    // their own reason. A download broken off reports status 0 although the server answered 200,
    // while the 404 completes and keeps its status.
    const Case cases[] = {
        {"404", missing, 1 << 20, true, true, true, 404, HttpResponse::Refusal::None},
        {"cap", url, 1000, true, true, false, 0, HttpResponse::Refusal::TooLarge},
        {"cancel", url, 1 << 20, true, false, false, 0, HttpResponse::Refusal::Cancelled},
        {"write", url, 1 << 20, false, true, false, 0, HttpResponse::Refusal::Write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qint64 written = 0;
        HttpDownloadSink sink;
        // Counts the piece before reporting failure, so the failed write adds its bytes to
        // `written` and the check below asks only for less than the whole file.
        sink.write = [&](QByteArrayView piece) {
            written += piece.size();
            return c.writeWorks;
        };
        // In the cancel case this agrees while nothing has been received, so the stop comes in the
        // middle of the transfer and not before it starts.
        sink.progress = [&](qint64, qint64 now) { return c.progressGoesOn || now == 0; };
        HttpGetOptions o = shortOptions();
        o.maxBodyBytes = c.cap;
        const HttpResponse r = httpDownload(c.url, o, sink);
        EXPECT_EQ(r.completed, c.completed) << r.error.toStdString();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.refusal, c.refusal);
        if (c.status == 404) {
            EXPECT_EQ(written, 0); // the error page is never the file
        }
        if (c.refusal == HttpResponse::Refusal::TooLarge) {
            EXPECT_LE(written, c.cap);
        }
        if (c.refusal == HttpResponse::Refusal::Write) {
            EXPECT_LT(written, 200000); // nothing more after the first piece failed
        }
    }
}

} // namespace
} // namespace qm
