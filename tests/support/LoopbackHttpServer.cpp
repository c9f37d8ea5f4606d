/*
 * Serves canned HTTP answers from one background thread that takes connections one after another.
 * The constructor opens the listening socket and starts the thread, Serve matches the request path
 * against the answers, and Url builds addresses for clients. Connections to the hang path stay
 * open and unanswered until the destructor stops the loop.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace engine {

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back for Url.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Serve uses the listener as soon as it runs.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    // Joined before the listener closes, since Serve may still be polling it.
    thread_.join();
    close(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::Serve() {
    std::vector<int> held;
    while (!stopping_) {
        pollfd wait{listener_, POLLIN, 0};
        // The 20 ms timeout lets an idle loop notice stopping_.
        if (poll(&wait, 1, 20) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(client, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // For "GET /a HTTP/1.1", start is 4 and the next space is at 6, giving "/a".
        const auto start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        if (path == kHangPath) {
            held.push_back(client);
            held_ = static_cast<int>(held.size());
            continue;
        }
        const auto it = answers_.find(path);
        const LoopbackHttpServer::Answer answer = it != answers_.end() ? it->second : LoopbackHttpServer::Answer{404, "missing"};
        const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Length: " +
                                  std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
        // This sleeps on the serving thread, so later connections wait as well.
        if (answer.delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMilliseconds));
        (void)!write(client, reply.data(), reply.size());
        close(client);
    }
    for (const int client : held) close(client);
}

}  // namespace engine
