#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens web addresses in the desktop's browser. Only http and https are opened; anything else is
// refused with a warning. Every opened address is recorded; a headless run (the default until the
// windowed game says otherwise) records without launching anything.
class UrlOpener {
public:
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);

    static void SetHeadless(bool headless);
    static bool Headless();
    static const std::vector<std::string>& Opened();
    static void Reset();

private:
    struct State {
        bool headless = true;
        std::vector<std::string> opened;
    };
    static State& Self();
    static bool Launch(const std::string& url);
};

}  // namespace engine
