#include "app/GameRunner.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "app/GameWindow.h"
#include "app/QuitSignals.h"
#include "app/QuitWatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/RealClock.h"
#include "engine/device/AppFolders.h"
#include "engine/device/Screen.h"
#include "engine/device/UrlOpener.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenshotSchedule.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/RemoteConfig.h"

namespace {

constexpr int kDefaultFrameRate = 60;

std::vector<engine::ScreenshotSchedule::Shot> Shots(const AppOptions& options) {
    std::vector<engine::ScreenshotSchedule::Shot> shots;
    for (const auto& shot : options.screenshots) shots.push_back({shot.atSeconds, shot.file});
    return shots;
}

}  // namespace

std::optional<std::string> GameRunner::Configure() {
    if (options_.quiet) engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    if (!options_.dataDir.empty()) engine::Resources::SetDataRoot(options_.dataDir);
    if (options_.seed) engine::Random::Seed(*options_.seed);
    if (!options_.saveDir.empty()) engine::AppFolders::SetPersistentDataPath(options_.saveDir);
    // Headless, the web is simulated (offline) unless asked for: the run stays the same on any machine.
    if (options_.headless && !options_.online) engine::WebRequest::UseNetwork(engine::WebNetwork::SimulatedOffline);
    const auto saveFolder = engine::AppFolders::PersistentDataPath();
    // One commit per frame, at its end (see Run), instead of one per set.
    engine::PlayerPrefs::Use(
        std::make_unique<engine::SqlitePrefsStore>(saveFolder, engine::SqlitePrefsStore::Commits::GroupedUntilSave));
    const auto eventsProblem = platform::EventLog::OpenFolder(saveFolder);
    auto remoteConfig = std::make_unique<platform::SimulatedRemoteConfig>();
    remoteConfig->SetDataFolder(engine::Resources::DataRoot());
    remoteConfig->SetSaveFolder(saveFolder);
    platform::RemoteConfig::Use(std::move(remoteConfig));
    if (const auto fault = engine::PlayerPrefs::Store().Fault()) return "the save folder cannot be used: " + *fault;
    if (eventsProblem) return "the save folder cannot be used: " + *eventsProblem;
    return std::nullopt;
}

bool GameRunner::Bounded(const engine::Engine& engine) const {
    // A quit signal ends the run after this frame, through the same quit path as closing the window.
    if (QuitSignals::Requested()) return true;
    const auto& clock = engine.GetClock();
    if (options_.frames && clock.frameCount >= *options_.frames) return true;
    if (options_.seconds && clock.unscaledTime >= *options_.seconds) return true;
    return false;
}

void GameRunner::BeforeFrame(Loop& loop) {
    if (loop.screenshots.DueBy(loop.engine.GetClock().unscaledTime + engine::Engine::kDefaultDelta)) {
        loop.engine.RequestDraw();
    }
}

void GameRunner::AfterFrame(Loop& loop) { loop.screenshots.Check(loop.engine.GetClock().unscaledTime, loop.renderer); }

int GameRunner::RunHeadless(Loop& loop) {
    // Nobody looks at a headless frame: only the frames a screenshot takes are drawn.
    loop.engine.SetDrawEveryFrame(false);
    while (!loop.engine.QuitRequested() && !Bounded(loop.engine)) {
        BeforeFrame(loop);
        loop.engine.StepHeadless();
        AfterFrame(loop);
    }
    return 0;
}

int GameRunner::RunWindowed(Loop& loop) {
    GameWindow window;
    if (!window.Open("Vestique", engine::Screen::Width(), engine::Screen::Height())) return 1;
    // A person is at the window: web addresses open in the desktop's browser.
    engine::UrlOpener::SetHeadless(false);
    // A frame is drawn only when something in it changed (or a screenshot wants it).
    loop.engine.SetDrawEveryFrame(false);
    loop.engine.SetDrawWhenChanged(true);
    engine::RealClock clock;
    long presented = -1;
    while (!loop.engine.QuitRequested() && !Bounded(loop.engine)) {
        const Uint64 frameStart = SDL_GetTicks64();
        window.PollEvents(loop.engine, loop.input);
        if (loop.engine.QuitRequested()) break;
        BeforeFrame(loop);
        loop.engine.Step(clock.Tick());
        AfterFrame(loop);
        const bool drawn = loop.renderer.FramesRendered() != presented;
        presented = loop.renderer.FramesRendered();
        window.Present(loop.renderer.Shown(), drawn);
        // The game's frame rate, never above what the display shows.
        int rate = loop.engine.Settings().targetFrameRate > 0 ? loop.engine.Settings().targetFrameRate : kDefaultFrameRate;
        if (const int display = window.DisplayRate(); display > 0) rate = std::min(rate, display);
        const Uint64 spent = SDL_GetTicks64() - frameStart;
        const Uint64 budget = 1000 / static_cast<Uint64>(rate);
        if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
    }
    return 0;
}

int GameRunner::Run() {
    // Nothing is played on a store that cannot keep it.
    if (const auto problem = Configure()) {
        engine::Log::Error("Stopping: " + *problem);
        return 1;
    }
    engine::Engine engine;
    engine::Renderer renderer(engine);
    engine::Input input(engine);
    engine::ScreenshotSchedule screenshots(Shots(options_));
    renderer.AddPass(std::make_unique<engine::UiRenderPass>(engine));
    renderer.AddOverlayPass(
        std::make_unique<engine::UiRenderPass>(engine, engine::UiRenderPass::Layer::PlatformOverlay));
    // The pointer and the keyboard reach the UI's event system of whatever scene is loaded.
    input.Pointer().Add([&engine](const engine::PointerEvent& event) {
        if (auto* events = engine::EventSystem::Current(engine)) events->Pointer(event);
    });
    input.Typed().Add([&engine](const std::string& text) {
        if (auto* events = engine::EventSystem::Current(engine)) events->Type(text);
    });
    input.KeyPressed().Add([&engine](engine::KeyCode key) {
        if (auto* events = engine::EventSystem::Current(engine)) events->PressKey(key);
    });
    engine.AddFrameHook(engine::FramePhase::EndOfFrame, [] { engine::PlayerPrefs::Save(); });
    if (setup_) setup_(engine, renderer);
    if (engine.Scenes().SceneCountInBuildSettings() == 0) {
        engine::Log::Info("No scenes in the build; nothing to run.");
        return 0;
    }
    engine.Scenes().LoadScene(0);
    Loop loop{engine, renderer, input, screenshots};
    // A quit signal ends the web transfers in flight, so a frame waiting for one goes on at once.
    const QuitWatcher quitWatcher([outside = engine.Outside()] { outside->AbortAll(); });
    const int code = options_.headless ? RunHeadless(loop) : RunWindowed(loop);
    engine.Quit();
    // What the quit hooks set.
    engine::PlayerPrefs::Save();
    const auto lost = engine::PlayerPrefs::Store().Fault();
    if (lost) engine::Log::Error("Not everything of this run was saved: " + *lost);
    screenshots.ReportMissed(engine.GetClock().unscaledTime);
    if (code != 0) return code;
    return screenshots.AllWritten() && !lost ? 0 : 1;
}
