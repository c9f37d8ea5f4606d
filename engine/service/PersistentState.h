#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The state that outlives an engine (the preference store, the device's and the app's settings, the
// toolkit's and the ad front's singletons, the current platform services), each registered where it
// lives with the way to put it back as a fresh process has it. Tests put all of it back after each
// test, so a new test cannot forget one.
class PersistentState {
public:
    using Reset = std::function<void()>;

    // Returns true, so a namespace-scope constant can register at start-up.
    static bool Register(std::string name, Reset reset);
    // In the order of registration; one that throws is logged and the others still run.
    static void ResetAll();
    static std::vector<std::string> Names();

private:
    struct Entry {
        std::string name;
        Reset reset;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace engine
