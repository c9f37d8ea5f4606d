#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace engine {

// A tiny HTTP server on 127.0.0.1 for the web client's tests: fixed answers per path, and a path
// that never answers, each answer after an optional delay (a slow network). Serves until destroyed.
class LoopbackHttpServer {
public:
    struct Answer {
        int status;
        std::string body;
        int delayMilliseconds = 0;
    };

    explicit LoopbackHttpServer(std::map<std::string, Answer> answers);
    ~LoopbackHttpServer();

    std::string Url(const std::string& path) const;
    // How many requests of the never-answering path it holds now.
    int Held() const { return held_.load(); }
    static constexpr const char* kHangPath = "/hang";

private:
    void Serve();

    std::map<std::string, Answer> answers_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> held_{0};
    std::thread thread_;
};

}  // namespace engine
