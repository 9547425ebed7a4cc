/*
 * Serves canned HTTP answers on the loopback address from one background thread. The constructors
 * open the listener and start serve(), which accepts one client at a time and passes it to
 * handle(); that reads the request, records it under the mutex and answers by mode. The test
 * thread reads the records through the locked getters, and m_stop ends the loops when the server
 * is destroyed.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace qm::test {

namespace {

// Waits at most this long per poll, so the server notices a stop request soon.
constexpr int kPollMs = 50;
// A bound on how long one connection is served, so the thread always ends.
constexpr int kMaxPolls = 400;

// Also true when the peer has hung up, so callers must expect recv() to return 0 or less. A
// timeout or a poll error gives false.
bool readable(int fd)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, kPollMs) > 0;
}

} // namespace

LocalHttpServer::LocalHttpServer(Mode mode, QByteArray response) : m_mode(mode), m_response(std::move(response))
{
    start();
}

LocalHttpServer::LocalHttpServer(std::map<QByteArray, QByteArray> routes)
    : m_mode(Mode::Routes), m_routes(std::move(routes))
{
    start();
}

void LocalHttpServer::start()
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname() reads back after bind().
    addr.sin_port = 0;
    bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(m_listener, 8);
    socklen_t len = sizeof addr;
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Started last, when the socket already listens, so a client may connect as soon as the
    // constructor returns.
    m_thread = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // The order matters: the thread sees the flag within a poll or so, and the descriptor is
    // closed only once nobody uses it.
    m_stop = true;
    m_thread.join();
    close(m_listener);
}

QByteArray LocalHttpServer::url(const char* path) const
{
    return "http://127.0.0.1:" + QByteArray::number(m_port) + path;
}

QByteArray LocalHttpServer::lastRequest() const
{
    std::lock_guard lock(m_mutex);
    return m_lastRequest;
}

QList<QByteArray> LocalHttpServer::requestedPaths() const
{
    std::lock_guard lock(m_mutex);
    return m_paths;
}

// Each line in `extraHeaders` must bring its own \r\n, as in "X-A: 1\r\n", because the blank line
// that ends the headers follows directly.
QByteArray LocalHttpServer::response(const char* statusLine, const QByteArray& body, const QByteArray& extraHeaders)
{
    return QByteArray(statusLine) +
           "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

void LocalHttpServer::serve()
{
    while (!m_stop) {
        if (!readable(m_listener))
            continue;
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        handle(client);
        close(client);
    }
}

void LocalHttpServer::handle(int client)
{
    QByteArray request;
    // Reads until the blank line after the headers. A silent client is given up after 400 x 50 ms
    // = 20 s, and what has arrived by then is still recorded and answered.
    for (int i = 0; i < kMaxPolls && !m_stop && !request.contains("\r\n\r\n"); ++i) {
        if (!readable(client))
            continue;
        char buffer[4096];
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, n);
    }
    // "GET /path HTTP/1.1": the second word of the request line.
    const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
    {
        // The lock covers only the recording, so the getters need not wait while an answer is sent
        // or held back.
        std::lock_guard lock(m_mutex);
        m_lastRequest = request;
        m_paths.append(path);
    }
    switch (m_mode) {
    case Mode::Respond:
        // Without MSG_NOSIGNAL, a client that has already left would raise SIGPIPE and end the
        // whole test program.
        send(client, m_response.constData(), size_t(m_response.size()), MSG_NOSIGNAL);
        return;
    case Mode::Routes: {
        // The path must match exactly, including any query string.
        const auto route = m_routes.find(path);
        const QByteArray answer =
            route != m_routes.end() ? route->second : response("HTTP/1.1 404 Not Found", "<p>not here</p>");
        send(client, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL);
        return;
    }
    case Mode::NeverAnswer:
        // Holds the connection open until the client gives up or the test ends.
        for (int i = 0; i < kMaxPolls && !m_stop; ++i) {
            char buffer[256];
            // Incoming bytes are read and dropped; 0 or less means that the client has gone.
            if (readable(client) && recv(client, buffer, sizeof buffer, 0) <= 0)
                return;
        }
        return;
    case Mode::EndlessBody: {
        // No Content-Length is sent, so the client cannot tell the size beforehand and the body
        // ends only when the connection closes.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
        send(client, head.constData(), size_t(head.size()), MSG_NOSIGNAL);
        const QByteArray chunk(64 * 1024, 'w');
        // Bounded: 64 KiB x 4096 = 256 MiB at most, far beyond any cap.
        for (int i = 0; i < 4096 && !m_stop; ++i)
            if (send(client, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL) <= 0)
                return;
        return;
    }
    }
}

} // namespace qm::test
