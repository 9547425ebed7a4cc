// A real print path: quillmark-cli prints to a cups-pdf queue of a CUPS server
// that this test starts in a private configuration of its own (its own socket,
// spool and log folders), and the PDF that the queue writes is read back.
// Where CUPS or the cups-pdf backend is missing, or the server cannot be
// started here, the test says why and is skipped.

#include "print_fixture.h"
#include "support/cli_runner.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTransform>

#include <sys/stat.h>
#include <unistd.h>

namespace qm::test {
namespace {

const QString kPdfBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPdfDriver = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
// cups-pdf reads the settings of a queue "cups-pdf:/NAME" only from this folder.
const QString kPdfSettingsFolder = QStringLiteral("/etc/cups");

bool writeText(const QString& file, const QString& text)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

class CupsPrint : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
        if (!QFileInfo(cupsd).isExecutable() || !QFileInfo::exists(QStringLiteral("/usr/sbin/lpadmin")))
            GTEST_SKIP() << "CUPS is not installed here (cupsd, lpadmin): scripts/setup installs it";
        if (!QFileInfo::exists(kPdfBackend) || !QFileInfo::exists(kPdfDriver))
            GTEST_SKIP() << "the cups-pdf backend is not installed here (printer-driver-cups-pdf)";
        if (geteuid() != 0)
            GTEST_SKIP() << "a private CUPS server with the cups-pdf backend needs root here";
        // A short folder: the socket's path must stay below 108 characters.
        m_root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/qmcups-XXXXXX"));
        ASSERT_TRUE(m_root->isValid());
        m_queue = QStringLiteral("quillmark-test-%1").arg(getpid());
        // The server runs as root: only root may reach its socket.
        QDir(m_root->path()).mkdir(QStringLiteral("socket"));
        ::chmod(m_root->filePath(QStringLiteral("socket")).toLocal8Bit().constData(), 0700);
        m_socket = m_root->filePath(QStringLiteral("socket/cups.sock"));
        if (!startServer())
            GTEST_SKIP() << "CUPS cannot be started here: " << m_why.toStdString();
    }

    void TearDown() override
    {
        if (m_server) {
            m_server->terminate();
            if (!m_server->waitForFinished(10000))
                m_server->kill();
            m_server->waitForFinished(5000);
        }
        if (!m_settings.isEmpty())
            QFile::remove(m_settings);
    }

    QString folder(const QString& name) const { return m_root->filePath(name); }

    // Runs a CUPS client tool against the private server.
    bool runTool(const QString& program, const QStringList& args, QString* output = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), m_socket);
        p.setProcessEnvironment(env);
        p.start(program, args);
        p.waitForFinished(60000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        if (output)
            *output = text;
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    bool startServer()
    {
        for (const char* name : {"root", "spool", "cache", "state", "log", "tmp", "out"})
            QDir(m_root->path()).mkdir(QString::fromLatin1(name));
        // The filters run as the user lp and must reach the spool.
        for (const QString& f : {m_root->path(), folder("spool"), folder("cache"), folder("root")})
            ::chmod(f.toLocal8Bit().constData(), 0755);
        // The filters (as lp) keep their scratch files in the temporary folder.
        ::chmod(folder("tmp").toLocal8Bit().constData(), 01777);
        ::chmod(folder("out").toLocal8Bit().constData(), 0777);
        const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %2\nCacheDir %3\nStateDir %4\nTempDir %5\n"
                                             "AccessLog %6/access_log\nErrorLog %6/error_log\nPageLog %6/page_log\n"
                                             "Printcap %7/printcap\n")
                                  .arg(folder("root"), folder("spool"), folder("cache"), folder("state"), folder("tmp"),
                                       folder("log"), m_root->path());
        const QString server = QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                              "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                                              "</Location>\n<Location /admin>\n  Order allow,deny\n  Allow all\n"
                                              "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                              "  </Limit>\n</Policy>\n")
                                   .arg(m_socket);
        if (!writeText(folder("cups-files.conf"), files) || !writeText(folder("cupsd.conf"), server)) {
            m_why = QStringLiteral("its configuration cannot be written");
            return false;
        }
        m_settings = kPdfSettingsFolder + QStringLiteral("/cups-pdf-%1.conf").arg(m_queue);
        if (!writeText(m_settings, QStringLiteral("Out %1\nAnonDirName %1\nLog %2\nLabel 0\nTitlePref 0\n")
                                       .arg(folder("out"), folder("log")))) {
            m_why = QStringLiteral("the queue's settings %1 cannot be written").arg(m_settings);
            m_settings.clear();
            return false;
        }
        m_server = std::make_unique<QProcess>();
        m_server->setProcessChannelMode(QProcess::MergedChannels);
        m_server->start(QStringLiteral("/usr/sbin/cupsd"),
                        {QStringLiteral("-f"), QStringLiteral("-c"), folder("cupsd.conf"), QStringLiteral("-s"),
                         folder("cups-files.conf")});
        const QDeadlineTimer deadline(20000);
        while (!QFileInfo::exists(m_socket) && !deadline.hasExpired() && m_server->state() != QProcess::NotRunning)
            QThread::msleep(100);
        if (!QFileInfo::exists(m_socket)) {
            m_why =
                QStringLiteral("cupsd did not open its socket: ") + QString::fromUtf8(m_server->readAll()) + errorLog();
            return false;
        }
        QString output;
        if (!runTool(QStringLiteral("/usr/sbin/lpadmin"),
                     {QStringLiteral("-p"), m_queue, QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("cups-pdf:/") + m_queue, QStringLiteral("-P"), kPdfDriver},
                     &output)) {
            m_why = QStringLiteral("lpadmin could not set up the cups-pdf queue: ") + output;
            return false;
        }
        return true;
    }

    QString errorLog() const
    {
        QFile f(folder("log") + QStringLiteral("/error_log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(3000)) : QString();
    }

    // The first PDF the queue wrote, once it is complete.
    QString waitForPdf(int timeoutMs) const
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            QDirIterator it(folder("out"), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
            if (it.hasNext()) {
                const QString file = it.next();
                // cups-pdf writes the file, then hands it over; wait until it stops growing.
                const qint64 size = QFileInfo(file).size();
                QThread::msleep(500);
                if (size > 0 && QFileInfo(file).size() == size && pdfInfo(file).contains(QStringLiteral("Pages:")))
                    return file;
            }
            QThread::msleep(200);
        }
        return {};
    }

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QProcess> m_server;
    QString m_queue;
    QString m_socket;
    QString m_settings;
    QString m_why;
};

TEST_F(CupsPrint, APosterGoesThroughTheQueueIntoAPdf)
{
    qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
    const Result r = runCli({QStringLiteral("print"), path(QStringLiteral("quarters.png")), QStringLiteral("--pages"),
                             QStringLiteral("2"), QStringLiteral("--paper"), QStringLiteral("A4"),
                             QStringLiteral("--printer"), m_queue});
    qunsetenv("CUPS_SERVER");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << errorLog().toStdString();
    const QString pdf = waitForPdf(90000);
    ASSERT_FALSE(pdf.isEmpty()) << "the queue wrote no PDF\n" << errorLog().toStdString();
    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("Pages:           4"))) << pdfInfo(pdf).toStdString();
    std::vector<QImage> pages = pdfPages(pdf, 20);
    ASSERT_EQ(pages.size(), 4u);
    // cups-pdf lays a landscape sheet turned on upright paper, its top to the
    // left: turned back, each page reads as the sheet was printed.
    for (QImage& page : pages)
        if (page.height() > page.width())
            page = page.transformed(QTransform().rotate(90));
    // The order of the sheets: top left, bottom left, top right, bottom right
    // (the printer's margins move the picture a little inside each sheet).
    EXPECT_TRUE(near(pages[0], 0.5, 0.3, kTopLeft));
    EXPECT_TRUE(near(pages[1], 0.5, 0.2, kBottomLeft));
    EXPECT_TRUE(near(pages[2], 0.5, 0.3, kTopRight));
    EXPECT_TRUE(near(pages[3], 0.5, 0.2, kBottomRight));
}

} // namespace
} // namespace qm::test
