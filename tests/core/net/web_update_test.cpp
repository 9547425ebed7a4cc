// "Web update" and the start-up check against an update page on this machine:
// what the window shows for each page, that nothing is seen unless something
// newer is offered when the check runs by itself, and that a download runs only
// when its signature, made by the OpenSSL command line, verifies.

#include "core/net/internet_probe.h"
#include "core/net/web_update.h"
#include "core/shell/activation.h"
#include "core/shell/update_timer.h"
#include "support/local_http_server.h"
#include "support/quillmark_fixture.h"
#include "support/signing_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qm {
namespace {

using test::LocalHttpServer;

// The texts of the English language file, as the window shows them.
const QString kReading = QStringLiteral("Reading the update information...");
const QString kInfoRead = QStringLiteral("The update information has been read.");
const QString kNoNewer = QStringLiteral("No newer version is on offer.");
const QString kNewer = QStringLiteral("A newer version of Quillmark is available.");
const QString kClickDownload = QStringLiteral("Click Download to install the new version.");
const QString kComplete = QStringLiteral("The download is complete.");

QByteArray updatePage(const QString& version, const QByteArray& download)
{
    return "<html><body><p>Quillmark updates</p>"
           "<mxProduct>Quillmark</mxProduct><mxVersion>"
           + version.toLatin1() + "</mxVersion><mxDownload>" + download
           + "</mxDownload><mxClientSideName>quillmark-setup.run</mxClientSideName>"
             "<mxRunParameters>--quiet --dir \"/opt/Quill mark\"</mxRunParameters></body></html>";
}

QByteArray ok(const QByteArray& body)
{
    return LocalHttpServer::response("HTTP/1.1 200 OK", body);
}

class WebUpdateTest : public test::QuillmarkFixture {
protected:
    void SetUp() override
    {
        QuillmarkFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // What a finished probe that found the internet leaves behind.
        q().Internet->InternetAvailable = true;
        q().WebTimeoutMs = 2000;
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("downloads"))));
        q().DownloadFolder = path(QStringLiteral("downloads"));
        // " Check for update at start" ticked (the installed settings have it
        // off): the menu command must show its window all the same.
        q().CBUpdate.setChecked(true);
    }
    void TearDown() override { EXPECT_TRUE(WaitForInternetProbes(q(), 60000)); }

    // "Web update" chosen in the menu.
    void chooseWebUpdate() { q().Webupdate1.click(); }
    // The update timer's one check, well after start-up.
    void runStartupCheck()
    {
        q().UpdateTimerEnabled = true;
        ASSERT_TRUE(UpdateTimerTick(q(), q().StartTime.addSecs(10)));
    }
    QString downloaded() const { return path(QStringLiteral("downloads/quillmark-setup.run")); }
};

TEST_F(WebUpdateTest, TheWindowShowsWhatThePageOffersAndOffersTheDownloadOnlyWhenNewer)
{
    const struct {
        const char* version;
        bool newer;
    } cases[] = {{"5.0.0.147", true}, {"5.1", true}, {"5.0.0.146", false}, {"5.0.0.99", false}, {"4.9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        LocalHttpServer server({{"/update.html", ok(updatePage(QLatin1String(c.version), "https://x.example/a"))}});
        q().UpdatePageUrl = QString::fromLatin1(server.url("/update.html"));
        chooseWebUpdate();
        const auto& w = host.updateWindow;
        EXPECT_TRUE(w.open);
        EXPECT_TRUE(w.visible); // chosen in the menu: shown whatever the page says
        EXPECT_EQ(w.title, QStringLiteral(" Quillmark web-update "));
        EXPECT_EQ(w.statusLog.value(0), QStringLiteral(" | ") + kReading);
        EXPECT_EQ(w.values, (QStringList{QStringLiteral("Quillmark"), QStringLiteral("quillmark-setup.run"),
                                         QStringLiteral("5.0.0.146"), QLatin1String(c.version)}));
        const QStringList expected = c.newer ? QStringList{kNewer, kClickDownload} : QStringList{kInfoRead, kNoNewer};
        EXPECT_EQ(w.status, expected);
        EXPECT_EQ(w.startEnabled, c.newer);
        EXPECT_EQ(w.gaugeValue, 0);
        EXPECT_TRUE(q().ProgressRunning);
        EXPECT_TRUE(host.messages.empty());
        host.pressUpdateCancel();
        EXPECT_FALSE(w.open);
        EXPECT_FALSE(q().ProgressRunning);
        EXPECT_FALSE(q().UpdateWindowOpen);
    }
}

TEST_F(WebUpdateTest, TheStartupCheckShowsTheWindowOnlyWhenANewerVersionIsOffered)
{
    for (const char* version : {"5.0.0.146", "5.0.0.100", "5.0.0.147"}) {
        SCOPED_TRACE(version);
        const bool newer = QLatin1String(version) == u"5.0.0.147";
        LocalHttpServer server({{"/update.html", ok(updatePage(QLatin1String(version), "https://x.example/a"))}});
        q().UpdatePageUrl = QString::fromLatin1(server.url("/update.html"));
        runStartupCheck();
        EXPECT_EQ(server.requestedPaths(), QList<QByteArray>{"/update.html"});
        EXPECT_EQ(host.updateWindow.everShown, newer);
        EXPECT_EQ(host.updateWindow.visible, newer);
        EXPECT_EQ(host.updateWindow.startEnabled, newer);
        // Nothing left behind that would block other commands.
        EXPECT_EQ(q().ProgressRunning, newer);
        EXPECT_EQ(q().UpdateWindowOpen, newer);
        EXPECT_TRUE(host.messages.empty());
        host.pressUpdateCancel();
    }
}

TEST_F(WebUpdateTest, WithoutTheCheckAtStartTheTimerReadsNothing)
{
    LocalHttpServer server({{"/update.html", ok(updatePage(QStringLiteral("9.0"), "https://x.example/a"))}});
    q().UpdatePageUrl = QString::fromLatin1(server.url("/update.html"));
    q().CBUpdate.setChecked(false);
    runStartupCheck();
    EXPECT_EQ(host.updateWindow.openCount, 0);
    EXPECT_TRUE(server.requestedPaths().isEmpty());
    EXPECT_FALSE(q().UpdateTimerEnabled);
}

TEST_F(WebUpdateTest, APageThatCannotBeReadIsReportedInTheWindowNeverInAMessageBox)
{
    LocalHttpServer pages({{"/no-tags.html", ok("<html><body>Nothing to see.</body></html>")}});
    LocalHttpServer silent(LocalHttpServer::Mode::NeverAnswer);
    q().WebTimeoutMs = 300; // the page that never answers is given up soon
    const struct {
        const char* what;
        QString url;
        const char* reported;
    } cases[] = {
        {"no tags", QString::fromLatin1(pages.url("/no-tags.html")), "names no version"},
        {"404", QString::fromLatin1(pages.url("/missing.html")), "status 404"},
        {"never answers", QString::fromLatin1(silent.url("/update.html")), "cannot be read"},
        {"nobody listens", QStringLiteral("http://127.0.0.1:1/update.html"), "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        q().UpdatePageUrl = c.url;
        chooseWebUpdate();
        const auto& w = host.updateWindow;
        EXPECT_TRUE(w.visible);
        EXPECT_TRUE(w.status.value(0).contains(QLatin1String(c.reported))) << w.status.value(0).toStdString();
        EXPECT_TRUE(w.status.value(0).contains(c.url)) << w.status.value(0).toStdString();
        EXPECT_FALSE(w.startEnabled);
        EXPECT_TRUE(host.messages.empty());
        host.pressUpdateCancel();

        // The start-up check meets the same page and shows nothing at all.
        runStartupCheck();
        EXPECT_FALSE(host.updateWindow.everShown);
        EXPECT_FALSE(q().ProgressRunning);
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(WebUpdateTest, OfflineTheCommandOnlyStartsAnotherProbe)
{
    // Probes of a server that never answers: none ends before the commands below.
    LocalHttpServer silent(LocalHttpServer::Mode::NeverAnswer);
    LocalHttpServer pages({{"/update.html", ok(updatePage(QStringLiteral("9.0"), "https://x.example/a"))}});
    q().Internet->InternetAvailable = false;
    q().ProbePageUrl = QString::fromLatin1(silent.url("/"));
    q().ProbeTimeoutMs = 1500;
    q().UpdatePageUrl = QString::fromLatin1(pages.url("/update.html"));

    ASSERT_TRUE(FormActivate(q())); // the first probe
    EXPECT_EQ(q().Internet->probesStarted, 1);
    chooseWebUpdate(); // before the first probe has ended
    chooseWebUpdate();
    runStartupCheck();
    EXPECT_EQ(q().Internet->probesStarted, 4);
    EXPECT_EQ(host.updateWindow.openCount, 0);
    EXPECT_TRUE(pages.requestedPaths().isEmpty());
    EXPECT_TRUE(host.messages.empty());
    ASSERT_TRUE(WaitForInternetProbes(q(), 60000));
    EXPECT_FALSE(InternetAvailable(q()));
}

// A test server with an update on offer: the page, the file and, as given, its signature.
class DownloadTest : public WebUpdateTest {
protected:
    void SetUp() override
    {
        WebUpdateTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        key = test::MakeSigningKey(dir.path(), QStringLiteral("maker"), test::KeyKind::Ed25519);
        other = test::MakeSigningKey(dir.path(), QStringLiteral("other"), test::KeyKind::Ed25519);
        ASSERT_FALSE(HasFatalFailure());
        q().UpdateKeyFile = key.publicPath;
        for (int k = 0; k < 40000; ++k)
            file.append("#!/bin/sh\n# the new Quillmark, line " + QByteArray::number(k) + "\n");
    }

    // Serves the page, the file and `signature` (none when empty); chooses
    // "Web update" and presses the start button.
    void download(const QByteArray& signature)
    {
        std::map<QByteArray, QByteArray> routes{{"/setup.run", ok(file)}};
        if (!signature.isEmpty())
            routes["/setup.run.sig"] = ok(signature);
        server = std::make_unique<LocalHttpServer>(routes);
        const QByteArray address = server->url("/setup.run");
        // The page is served by a second server, as a maker's site may do.
        pageServer = std::make_unique<LocalHttpServer>(
            std::map<QByteArray, QByteArray>{{"/update.html", ok(updatePage(QStringLiteral("5.2"), address))}});
        q().UpdatePageUrl = QString::fromLatin1(pageServer->url("/update.html"));
        chooseWebUpdate();
        ASSERT_TRUE(host.updateWindow.startEnabled);
        host.pressUpdateStart();
    }

    QByteArray readDownloaded() const
    {
        QFile f(downloaded());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::SigningKey key;
    test::SigningKey other;
    QByteArray file;
    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<LocalHttpServer> pageServer;
};

TEST_F(DownloadTest, ASignedUpdateIsRunWithItsParametersAndTheProgramEnds)
{
    download(test::SignWith(key, file, dir.path()));
    ASSERT_EQ(host.startedPrograms.size(), 1u) << host.updateWindow.status.join(u'|').toStdString();
    EXPECT_EQ(host.startedPrograms[0].program, downloaded());
    // Split as a command line is, with no shell in between.
    EXPECT_EQ(host.startedPrograms[0].arguments,
              (QStringList{QStringLiteral("--quiet"), QStringLiteral("--dir"), QStringLiteral("/opt/Quill mark")}));
    EXPECT_EQ(host.endProgramCalls, 1);
    EXPECT_EQ(readDownloaded(), file);
    EXPECT_TRUE(QFileInfo(downloaded()).permissions() & QFileDevice::ExeOwner);
    // BeforeDownload names the file, Download moves the gauge to the whole size,
    // AfterDownload says it is complete and empties the gauge.
    EXPECT_TRUE(host.updateWindow.statusLog.contains(QStringLiteral(" | Downloading: quillmark-setup.run")))
        << host.updateWindow.statusLog.join(u'\n').toStdString();
    EXPECT_NE(std::find(host.updateWindow.gaugeValues.begin(), host.updateWindow.gaugeValues.end(), file.size()),
              host.updateWindow.gaugeValues.end());
    EXPECT_EQ(host.updateWindow.status, (QStringList{kComplete, QString()}));
    EXPECT_EQ(host.updateWindow.gaugeValue, 0);
    EXPECT_TRUE(host.messages.empty());
    // Nothing but the file and its signature is left in the folder.
    EXPECT_EQ(QDir(q().DownloadFolder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("quillmark-setup.run"), QStringLiteral("quillmark-setup.run.sig")}));
}

TEST_F(DownloadTest, AnUpdateWhoseSignatureFailsIsKeptButNotRun)
{
    QByteArray broken = test::SignWith(key, file, dir.path());
    ASSERT_FALSE(broken.isEmpty());
    broken[3] = char(broken[3] ^ 0x10);
    const struct {
        const char* what;
        QByteArray signature;
        const char* why;
    } cases[] = {
        {"no signature", QByteArray(), "No signature"},
        {"a broken signature", broken, "does not verify"},
        {"another maker's signature", test::SignWith(other, file, dir.path()), "does not verify"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        download(c.signature);
        EXPECT_TRUE(host.startedPrograms.empty());
        EXPECT_EQ(host.endProgramCalls, 0);
        EXPECT_EQ(readDownloaded(), file); // kept for whoever wants to look at it
        EXPECT_EQ(host.updateWindow.status.value(0), kComplete);
        const QString why = host.updateWindow.status.value(1);
        EXPECT_TRUE(why.contains(QLatin1String(c.why))) << why.toStdString();
        EXPECT_TRUE(why.contains(QStringLiteral("not run"))) << why.toStdString();
        EXPECT_TRUE(host.messages.empty());
        host.pressUpdateCancel();
    }
}

TEST_F(DownloadTest, AnUpdateThatCannotStartLeavesTheProgramOpen)
{
    host.startProgramsSucceed = false;
    download(test::SignWith(key, file, dir.path()));
    EXPECT_EQ(host.startedPrograms.size(), 1u);
    EXPECT_EQ(host.endProgramCalls, 0);
    EXPECT_TRUE(host.updateWindow.status.value(1).contains(QStringLiteral("could not be started")))
        << host.updateWindow.status.value(1).toStdString();
}

TEST_F(DownloadTest, WebUpdateChosenDuringADownloadOpensNoSecondWindow)
{
    int chosen = 0;
    host.onProcessMessages = [this, &chosen](test::ScriptedHost& h) {
        if (h.updateWindow.gaugeValue > 0 && chosen++ == 0)
            q().Webupdate1.click();
    };
    download(test::SignWith(key, file, dir.path()));
    EXPECT_GT(chosen, 0);
    EXPECT_EQ(host.updateWindow.openCount, 1);
    EXPECT_EQ(host.startedPrograms.size(), 1u);
    EXPECT_FALSE(q().UpdateDownloading);
}

TEST_F(DownloadTest, CancelStopsTheDownloadAndLeavesNoFile)
{
    host.onProcessMessages = [](test::ScriptedHost& h) {
        if (h.updateWindow.gaugeValue > 0)
            h.pressUpdateCancel();
    };
    download(test::SignWith(key, file, dir.path()));
    EXPECT_FALSE(host.updateWindow.open);
    EXPECT_FALSE(q().ProgressRunning);
    EXPECT_TRUE(host.startedPrograms.empty());
    EXPECT_TRUE(QDir(q().DownloadFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(DownloadTest, AFailedDownloadKeepsAnEarlierFileAndOnlyHttpsIsAskedForElsewhere)
{
    QFile earlier(downloaded());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier download");
    earlier.close();
    const struct {
        const char* what;
        QByteArray address;
        const char* why;
    } cases[] = {
        {"404", "", "status 404"}, // filled in below: the test server's missing file
        {"plain http to another machine", "http://quillmark.example/setup.run", "only from https"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer files(std::map<QByteArray, QByteArray>{});
        if (c.address.isEmpty())
            c.address = files.url("/setup.run");
        LocalHttpServer pages({{"/update.html", ok(updatePage(QStringLiteral("5.2"), c.address))}});
        q().UpdatePageUrl = QString::fromLatin1(pages.url("/update.html"));
        chooseWebUpdate();
        host.pressUpdateStart();
        EXPECT_TRUE(host.updateWindow.status.value(0).contains(QLatin1String(c.why)))
            << host.updateWindow.status.value(0).toStdString();
        EXPECT_TRUE(host.updateWindow.startEnabled); // another try may work
        EXPECT_TRUE(host.startedPrograms.empty());
        QFile kept(downloaded());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("the earlier download"));
        host.pressUpdateCancel();
    }
}

} // namespace
} // namespace qm
