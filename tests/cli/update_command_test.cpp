// quillmark-cli update: what the update page offers, and a download whose
// signature (made by the OpenSSL command line) is checked but never run.

#include "support/cli_runner.h"
#include "support/local_http_server.h"
#include "support/signing_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::LocalHttpServer;

// Builds the answer of an update page offering the given version. The default download address
// serves tests that only check the version; the download test passes the address of its own local
// server.
QByteArray page(const char* version, const QByteArray& download = "https://quillmark.example/setup.run")
{
    return LocalHttpServer::response("HTTP/1.1 200 OK",
                                     QByteArray("<mxProduct>Quillmark</mxProduct><mxVersion>") + version
                                         + "</mxVersion><mxDownload>" + download
                                         + "</mxDownload><mxClientSideName>setup.run</mxClientSideName>"
                                           "<mxRunParameters>--quiet</mxRunParameters>");
}

class UpdateCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The downloads folder has to exist before a test passes it with --folder.
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("downloads"))));
        environment.insert(QStringLiteral("QUILLMARK_DATA"), dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("QUILLMARK_WORK"), dir.filePath(QStringLiteral("work")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    // Each run gets the environment prepared in SetUp, so data and work folders stay inside dir
    // and Qt needs no display.
    test::Result run(const QStringList& args) { return test::runCli(args, environment); }

    QTemporaryDir dir;
    // Starts as a copy of the test's own environment; SetUp then overrides single entries, and the
    // test process itself is not changed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(UpdateCommand, CheckTellsWhatThePageOffers)
{
    // The running version is 5.0.0.146. The last case needs a comparison by number: 99 is below
    // 146, although as text "99" sorts after "146".
    const struct {
        const char* version;
        const char* verdict;
    } cases[] = {{"5.0.0.147", "newer version available"},
                 {"5.0.0.146", "up to date"},
                 {"5.0.0.99", "up to date"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // A new server is started for each case, because the page it serves is fixed when it is
        // built.
        LocalHttpServer server({{"/update.html", page(c.version)}});
        const test::Result r = run({"update", "--check", "--page", QString::fromLatin1(server.url("/update.html"))});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QStringLiteral("product: Quillmark\nthis version: 5.0.0.146\nversion on offer: %1\n%2\n")
                             .arg(QLatin1String(c.version), QLatin1String(c.verdict)));
    }
}

TEST_F(UpdateCommand, APageWithoutAnOfferOrBadOptionsAreErrors)
{
    // Only /empty.html has a route; /missing.html is requested from the same server to get its
    // status 404.
    LocalHttpServer server({{"/empty.html", LocalHttpServer::response("HTTP/1.1 200 OK", "<p>nothing</p>")}});
    const QString empty = QString::fromLatin1(server.url("/empty.html"));
    const QString missing = QString::fromLatin1(server.url("/missing.html"));
    // Code 1 stands for a page that gives no usable offer, code 2 for options that are wrong in
    // themselves. Giving neither or both of --check and --download is the same error.
    const struct {
        QStringList args;
        int exitCode;
        const char* error;
    } cases[] = {
        {{"update", "--check", "--page", empty}, 1, "names no version"},
        {{"update", "--check", "--page", missing}, 1, "status 404"},
        {{"update", "--page", empty}, 2, "either --check or --download"},
        {{"update", "--check", "--download", "--page", empty}, 2, "either --check or --download"},
        {{"update", "--check", "--page"}, 2, "missing its value"},
        {{"update", "--check", "--frobnicate"}, 2, "--frobnicate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const test::Result r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.error))) << r.err.toStdString();
        // Errors go to the error stream alone, so a caller reading the output gets nothing to
        // misread.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

TEST_F(UpdateCommand, DownloadChecksTheSignatureAndNeverRunsTheFile)
{
    // Two separate key pairs: key is the one the program is told to check against, other makes a
    // well-formed signature that must still be refused.
    const test::SigningKey key = test::MakeSigningKey(dir.path(), QStringLiteral("maker"), test::KeyKind::RsaPss);
    const test::SigningKey other = test::MakeSigningKey(dir.path(), QStringLiteral("other"), test::KeyKind::RsaPss);
    // A fatal failure inside a helper ends only that helper, so it is asked for here before the
    // keys are used.
    ASSERT_FALSE(HasFatalFailure());
    // A file that would leave a mark if it ever ran.
    const QString mark = dir.filePath(QStringLiteral("it-ran"));
    const QByteArray file = "#!/bin/sh\ntouch '" + mark.toUtf8() + "'\n";
    // All cases download to this one path, so the second and third run find the file of the run
    // before and must still end with the same name and contents.
    const QString target = dir.filePath(QStringLiteral("downloads/setup.run"));
    const struct {
        const char* what;
        QByteArray signature;
        int exitCode;
        const char* verdict;
    } cases[] = {
        {"good", test::SignWith(key, file, dir.path()), 0, "signature verified"},
        {"another maker's", test::SignWith(other, file, dir.path()), 1, "signature NOT verified"},
        {"none", QByteArray(), 1, "signature NOT verified"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<QByteArray, QByteArray> routes{{"/setup.run", LocalHttpServer::response("HTTP/1.1 200 OK", file)}};
        // The page names no signature; it is served at the download address with .sig appended. In
        // the case "none" the route is left out, so that request finds nothing.
        if (!c.signature.isEmpty())
            routes["/setup.run.sig"] = LocalHttpServer::response("HTTP/1.1 200 OK", c.signature);
        // This server has to be up before the page is built, because the page contains its
        // address.
        LocalHttpServer files(routes);
        LocalHttpServer pages({{"/update.html", page("5.1", files.url("/setup.run"))}});
        const test::Result r = run({"update", "--download", "--quiet", "--page",
                                    QString::fromLatin1(pages.url("/update.html")), "--key", key.publicPath,
                                    "--folder", dir.filePath(QStringLiteral("downloads"))});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        // The path is printed before the verdict in each case, also when the signature is refused
        // and the exit code is 1.
        EXPECT_EQ(r.out, target + u'\n' + QLatin1String(c.verdict) + u'\n');
        QFile downloaded(target);
        ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
        // The file stays in the folder unchanged even without a valid signature; only the verdict
        // and exit code differ.
        EXPECT_EQ(downloaded.readAll(), file);
        // The script creates this file when it runs, so its absence shows that downloading did not
        // start it.
        EXPECT_FALSE(QFileInfo::exists(mark));
    }
}

TEST_F(UpdateCommand, IsListedWithItsHelp)
{
    const test::Result usage = run({"--help"});
    EXPECT_TRUE(usage.out.contains(QStringLiteral("  update "))) << usage.out.toStdString();
    const test::Result help = run({"update", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("quillmark-cli update --check [--page URL]")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--key PUBLIC.pem")));
}

} // namespace
} // namespace qm
