#pragma once

// Only one copy of the program runs per user: a second start hands the files
// named on its command line to the running copy (which comes to the front)
// and ends. The running copy listens on a local socket.

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace qm {

// The socket name of the running copy: per user, and per data folder when
// $QUILLMARK_DATA is set, so tests and separate installations do not meet.
QString SingleInstanceServerName();

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString serverName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Passes `files` (absolute paths) to a running copy. True when one took
    // them: this start should end. Waits at most `timeoutMs` milliseconds.
    bool handOver(const QStringList& files, int timeoutMs = 2000) const;

    // Starts listening for later starts; a stale socket of a crashed copy is
    // removed. False when the socket cannot be made.
    bool listen();

signals:
    // A later start asked for the window; `files` may be empty.
    void activated(const QStringList& files);

private:
    void acceptConnections();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace qm
