/*
 * Keeps a process-wide list of named reset functions and runs them in order. Registering a name
 * again replaces its function but keeps its place. The list is built on first use, so constants in
 * other source files can register during start-up, whatever their order.
 */
#include "engine/service/PersistentState.h"

#include <algorithm>

#include "engine/core/SafeCall.h"

namespace engine {

std::vector<PersistentState::Entry>& PersistentState::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

bool PersistentState::Register(std::string name, Reset reset) {
    auto& entries = Entries();
    const auto same = std::find_if(entries.begin(), entries.end(), [&name](const Entry& e) { return e.name == name; });
    if (same != entries.end()) {
        same->reset = std::move(reset);
    } else {
        entries.push_back({std::move(name), std::move(reset)});
    }
    return true;
}

void PersistentState::ResetAll() {
    // A reset must not register a new name: growing the vector would invalidate this loop.
    for (const Entry& entry : Entries()) {
        if (entry.reset) SafeCall(entry.name.c_str(), entry.reset);
    }
}

std::vector<std::string> PersistentState::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.push_back(entry.name);
    return names;
}

}  // namespace engine
