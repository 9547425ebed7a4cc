#include "app/shell/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace qm {

namespace {

// One request: the file paths, one per line, in UTF-8, then the end of the stream.
QByteArray encodeFiles(const QStringList& files)
{
    return files.join(u'\n').toUtf8() + '\n';
}

QStringList decodeFiles(const QByteArray& bytes)
{
    QStringList files = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    return files;
}

} // namespace

QString SingleInstanceServerName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QDir::home().dirName();
    QString name = QStringLiteral("quillmark-") + user;
    const QString data = qEnvironmentVariable("QUILLMARK_DATA");
    if (!data.isEmpty())
        name +=
            u'-' +
            QString::fromLatin1(
                QCryptographicHash::hash(QDir::cleanPath(data).toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    return name;
}

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), m_name(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const QStringList& files, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(encodeFiles(files));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen()
{
    if (m_server)
        return true;
    m_server = new QLocalServer(this);
    // Only this user may talk to the running copy.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A copy that crashed leaves its socket file behind; nobody answers on it.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) {
            delete m_server;
            m_server = nullptr;
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
            const QStringList files = decodeFiles(socket->readAll());
            socket->deleteLater();
            emit activated(files);
        });
        // A request larger than this is not from our program.
        socket->setReadBufferSize(1 << 20);
    }
}

} // namespace qm
