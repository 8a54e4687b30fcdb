/*
 * Serves scripted HTTP answers on a loopback port from one background thread. The constructor
 * opens the listener and a wake-up pipe and then starts the thread, which accepts connections one
 * at a time, records the request head and sends whatever the handler returns. An empty answer
 * leaves the connection open and silent. The destructor wakes the thread, joins it and only then
 * closes the descriptors it was using.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rt::test {

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port zero lets the system pick a free port, which getsockname reads back below for url().
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    int wake[2];
    if (::pipe(wake) == 0) {
        wakeRead_ = wake[0];
        wakeWrite_ = wake[1];
    }
    // Started last, because serve() uses the listener and the pipe at once.
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    char stop = 1;
    if (::write(wakeWrite_, &stop, 1) != 1) ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    for (int fd : silent_) ::close(fd);
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    // The server thread may be appending, so a copy is made under the lock.
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LoopbackHttpServer::reply(int status, const std::string& reason, const std::string& body,
                                      const std::string& extraHeaders) {
    // Extra header lines must bring their own line ends, as the blank line that closes the head
    // follows them directly.
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n" + "Content-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

void LoopbackHttpServer::serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // The stop signal is checked before new connections, so shutdown does not begin another
        // answer.
        if (fds[1].revents) return;
        if (fds[0].revents & POLLIN) {
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) answer(client);
        }
    }
}

void LoopbackHttpServer::answer(int client) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard lock(mutex_);
        // Stored before the reply is sent, so a client holding its response can count on finding
        // the request here.
        requests_.push_back(head);
    }
    const std::string response = handler_(head);
    if (response.empty()) {
        // Only the server thread touches this list until the destructor has joined it, so it needs
        // no lock.
        silent_.push_back(client);
        return;
    }
    std::size_t sent = 0;
    while (sent < response.size()) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error return instead of a SIGPIPE that would end the
        // process.
        ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::close(client);
}

}  // namespace rt::test
