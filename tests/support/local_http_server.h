#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <map>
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
        Routes,      // sends the response of the request's path, or a 404 for another path
    };

    explicit LocalHttpServer(Mode mode, QByteArray response = {});
    // A server of several pages: each path ("/update.html") with its complete response.
    explicit LocalHttpServer(std::map<QByteArray, QByteArray> routes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT" + path.
    QByteArray url(const char* path = "/") const;
    // The last request received (request line and headers).
    QByteArray lastRequest() const;
    // The paths requested so far, in order.
    QList<QByteArray> requestedPaths() const;

    // A complete response with the given status line and body.
    static QByteArray response(const char* statusLine, const QByteArray& body, const QByteArray& extraHeaders = {});

private:
    void start();
    void serve();
    void handle(int client);

    Mode m_mode;
    QByteArray m_response;
    std::map<QByteArray, QByteArray> m_routes;
    QList<QByteArray> m_paths;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QByteArray m_lastRequest;
    std::thread m_thread;
};

} // namespace qm::test
