/*
 * Checks a URL, records it and, unless headless, hands it to xdg-open in a detached process. Open
 * asks IsOpenable first, so a refused address is neither recorded nor launched; an accepted one is
 * recorded before Launch and stays in the list even when the launch fails. The flag and the list
 * share one static state.
 */
#include "engine/device/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/net/UrlScheme.h"
#include "engine/service/PersistentState.h"

namespace engine {

UrlOpener::State& UrlOpener::Self() {
    static State state;
    return state;
}

bool UrlOpener::IsOpenable(const std::string& url) {
    const std::string scheme = UrlScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    const bool hasControl = std::any_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == ' ';
    });
    return !hasControl && url.size() > scheme.size() + 3;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("[Application] Refused to open a URL that is not a web address: " + url);
        return false;
    }
    State& self = Self();
    self.opened.push_back(url);
    if (self.headless) return true;
    return Launch(url);
}

// The address goes to xdg-open as one argument, never through a shell. The launcher's own child
// is left to the system (double fork), so nothing waits on the browser.
bool UrlOpener::Launch(const std::string& url) {
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        Log::Error("[Application] Could not start the browser for " + url);
        return false;
    }
    if (child == 0) {
        const pid_t opener = fork();
        if (opener == 0) {
            execvp(argv[0], const_cast<char* const*>(argv));
            // Reached only when execvp fails; _exit skips the exit handlers and stdio buffers
            // copied from the parent.
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    // The middle process exits at once, so this wait is short and leaves no zombie. Its status
    // tells whether the second fork worked, not whether xdg-open ran.
    waitpid(child, &status, 0);
    const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!started) Log::Error("[Application] Could not start the browser for " + url);
    return started;
}

void UrlOpener::SetHeadless(bool headless) { Self().headless = headless; }

bool UrlOpener::Headless() { return Self().headless; }

const std::vector<std::string>& UrlOpener::Opened() { return Self().opened; }

void UrlOpener::Reset() { Self() = State{}; }

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("UrlOpener", [] { engine::UrlOpener::Reset(); });
}  // namespace
