/*
 * Holds the application's identifier and version in one shared state, built with the defaults on
 * first use, and passes web addresses on to UrlOpener.
 */
#include "engine/device/Application.h"

#include "engine/device/UrlOpener.h"
#include "engine/service/PersistentState.h"

namespace engine {

Application::State& Application::Self() {
    static State state;
    return state;
}

// Refers to the stored string itself, so a later SetIdentifier or Reset changes what the caller
// sees.
const std::string& Application::Identifier() { return Self().identifier; }

void Application::SetIdentifier(std::string identifier) { Self().identifier = std::move(identifier); }

const std::string& Application::Version() { return Self().version; }

void Application::SetVersion(std::string version) { Self().version = std::move(version); }

bool Application::OpenURL(const std::string& url) { return UrlOpener::Open(url); }

// Assigning a fresh State brings back both defaults at once.
void Application::Reset() { Self() = State{}; }

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("Application", [] { engine::Application::Reset(); });
}  // namespace
