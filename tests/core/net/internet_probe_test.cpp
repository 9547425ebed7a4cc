// The internet probe asks a page on a thread of its own and sets
// InternetAvailable to whether an answer with a body came back.

#include "core/net/internet_probe.h"
#include "core/project/settings_file.h"
#include "core/shell/activation.h"
#include "support/local_http_server.h"
#include "platform/ini_file.h"
#include "support/quillmark_fixture.h"

namespace qm {
namespace {

using test::LocalHttpServer;

// Waits for the probes of `state` to end (they end by their time-out at the latest).
bool waitForProbes(InternetProbeState& state)
{
    std::unique_lock lock(state.mutex);
    return state.probeEnded.wait_for(lock, std::chrono::seconds(60), [&state] { return state.probesRunning == 0; });
}

TEST(InternetProbe, AnAnswerWithABodyIsTheInternet)
{
    LocalHttpServer server({{"/page", LocalHttpServer::response("HTTP/1.1 200 OK", "<p>hello</p>")},
                            {"/moved", LocalHttpServer::response("HTTP/1.1 301 Moved", "",
                                                                  "Location: /page\r\n")},
                            {"/empty", LocalHttpServer::response("HTTP/1.1 200 OK", "")}});
    LocalHttpServer silent(LocalHttpServer::Mode::NeverAnswer);
    const struct {
        const char* what;
        QString url;
        bool available;
    } cases[] = {
        {"a page", QString::fromLatin1(server.url("/page")), true},
        {"a page that moved", QString::fromLatin1(server.url("/moved")), true},
        {"an error page: the server is there", QString::fromLatin1(server.url("/missing")), true},
        {"an empty page", QString::fromLatin1(server.url("/empty")), false},
        {"nobody listens", QStringLiteral("http://127.0.0.1:1/"), false},
        {"a server that never answers", QString::fromLatin1(silent.url("/")), false},
        {"not a web address", QStringLiteral("file:///etc/hostname"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool before : {false, true}) {
            // Each probe writes its own result over whatever was there.
            auto state = std::make_shared<InternetProbeState>();
            state->InternetAvailable = before;
            TInetThr::Start(state, c.url, 500);
            ASSERT_TRUE(waitForProbes(*state));
            EXPECT_EQ(state->InternetAvailable, c.available);
            EXPECT_EQ(state->probesStarted, 1);
        }
    }
}

// The probe's thread keeps the result alive: the state of the program may go first.
TEST(InternetProbe, AProbeOutlivesTheStateThatStartedIt)
{
    LocalHttpServer silent(LocalHttpServer::Mode::NeverAnswer);
    std::weak_ptr<InternetProbeState> watched;
    {
        auto state = std::make_shared<InternetProbeState>();
        watched = state;
        TInetThr::Start(state, QString::fromLatin1(silent.url("/")), 300);
    }
    std::shared_ptr<InternetProbeState> still = watched.lock();
    ASSERT_TRUE(still); // the running probe holds it
    ASSERT_TRUE(waitForProbes(*still));
    EXPECT_FALSE(still->InternetAvailable);
}

class ProbeAtActivation : public test::QuillmarkFixture {};

TEST_F(ProbeAtActivation, TheFirstActivationStartsOneProbeOfTheProbePage)
{
    LocalHttpServer server({{"/probe.html", LocalHttpServer::response("HTTP/1.1 200 OK", "<p>online</p>")}});
    q().ProbePageUrl = QString::fromLatin1(server.url("/probe.html"));
    EXPECT_FALSE(InternetAvailable(q())); // false until a probe says otherwise
    ASSERT_TRUE(FormActivate(q()));
    EXPECT_FALSE(FormActivate(q()));
    ASSERT_TRUE(WaitForInternetProbes(q(), 60000));
    EXPECT_TRUE(InternetAvailable(q()));
    EXPECT_EQ(server.requestedPaths(), QList<QByteArray>{"/probe.html"});
}

TEST_F(ProbeAtActivation, TheCommandLineActivatesWithoutAProbe)
{
    LocalHttpServer server({{"/probe.html", LocalHttpServer::response("HTTP/1.1 200 OK", "<p>online</p>")}});
    q().ProbePageUrl = QString::fromLatin1(server.url("/probe.html"));
    ASSERT_TRUE(FormActivate(q(), InternetProbe::Skip));
    EXPECT_EQ(q().Internet->probesStarted, 0);
    EXPECT_TRUE(server.requestedPaths().isEmpty());
}

// The addresses, the download folder and the key are settings an installation
// (or a test) sets in the settings file; without them the placeholders hold.
TEST_F(ProbeAtActivation, TheAddressesFolderAndKeyAreSettings)
{
    const QString file = q().folders.settingsFile();
    IniFile ini;
    ASSERT_TRUE(ini.load(file));
    ini.deleteKey(QStringLiteral("Settings"), QStringLiteral("ProbePage"));
    ASSERT_TRUE(ini.save(file));
    ASSERT_TRUE(ReadSettings(q(), StartCount::Keep));
    EXPECT_EQ(q().UpdatePageUrl, QStringLiteral("https://quillmark.example/update.html"));
    EXPECT_EQ(q().ProbePageUrl, QStringLiteral("https://quillmark.example/"));
    EXPECT_TRUE(q().DownloadFolder.isEmpty());
    EXPECT_TRUE(q().UpdateKeyFile.isEmpty());

    const struct {
        const char* key;
        QString value;
        QString Quillmark::*member;
    } settings[] = {
        {"UpdatePage", QStringLiteral("http://127.0.0.1:8080/update.html"), &Quillmark::UpdatePageUrl},
        {"ProbePage", QStringLiteral("http://127.0.0.1:8080/"), &Quillmark::ProbePageUrl},
        {"DownloadFolder", QStringLiteral("/srv/updates"), &Quillmark::DownloadFolder},
        {"UpdateKey", QStringLiteral("/srv/keys/test.pem"), &Quillmark::UpdateKeyFile},
    };
    for (const auto& s : settings)
        ini.writeString(QStringLiteral("Settings"), QLatin1String(s.key), s.value);
    ASSERT_TRUE(ini.save(file));
    ASSERT_TRUE(ReadSettings(q(), StartCount::Keep));
    for (const auto& s : settings) {
        SCOPED_TRACE(s.key);
        EXPECT_EQ(q().*s.member, s.value);
    }
}

} // namespace
} // namespace qm
