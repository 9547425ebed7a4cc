#pragma once

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>

namespace qm::test {

// A one-thread HTTP server on 127.0.0.1 for tests of web reading. It answers
// every connection the same way, chosen by its mode, and stops when destroyed.
class LocalHttpServer {
public:
    enum class Mode {
        Respond,     // sends `response` as it stands (status line, headers, body)
        NeverAnswer, // reads the request and sends nothing
        EndlessBody, // sends a 200 header and then body bytes until the client leaves
    };

    explicit LocalHttpServer(Mode mode, QByteArray response = {});
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT" + path.
    QByteArray url(const char* path = "/") const;
    // The last request received (request line and headers).
    QByteArray lastRequest() const;

    // A complete response with the given status line and body.
    static QByteArray response(const char* statusLine, const QByteArray& body, const QByteArray& extraHeaders = {});

private:
    void serve();
    void handle(int client);

    Mode m_mode;
    QByteArray m_response;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QByteArray m_lastRequest;
    std::thread m_thread;
};

} // namespace qm::test
