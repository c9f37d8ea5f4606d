#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/route/ButtonFinder.h"

namespace engine {
class Component;
class Engine;
class Renderer;
}  // namespace engine

namespace route {

// Plays the game through its buttons only: steps the engine's clock, taps what a player could tap
// where it is drawn, through the interface's event system, and prints each scene and screen it
// reaches and each tap, one line each. Waits are counted in frames of 1/60 s, so a paused game
// (time scale 0) still runs out a wait.
class RoutePlayer {
public:
    // The engine's own frames, per scene: how many and the wall time they took (the player's
    // looking and tapping left out). A frame that loads a scene counts with that scene.
    struct FrameTimes {
        long frames = 0;
        double seconds = 0;
        double longest = 0;
        std::vector<float> each;  // seconds per frame, in order
    };

    static constexpr float kTapWaitSeconds = 30.0f;
    static constexpr float kRetapSeconds = 3.0f;

    // Without a renderer there are no pictures.
    RoutePlayer(engine::Engine& engine, std::ostream& out, engine::Renderer* renderer = nullptr);
    ~RoutePlayer();
    RoutePlayer(const RoutePlayer&) = delete;
    RoutePlayer& operator=(const RoutePlayer&) = delete;

    void Step();
    // Steps until the condition holds; false when the seconds ran out first.
    bool StepUntil(const std::function<bool()>& done, float seconds);
    void Wait(float seconds);
    bool ReachScene(const std::string& scene, float seconds);
    // Waits for something captioned (or else named) `what` to be tappable, then taps it.
    bool Tap(const std::string& what, float seconds = kTapWaitSeconds);
    // Waits for a tappable that `wanted` accepts and taps it; `description` names it in the output.
    bool TapIf(const std::string& description, const std::function<bool(const TapTarget&)>& wanted,
               float seconds = kTapWaitSeconds);
    // Taps the first of these (captions, else names) that is tappable now, without waiting; returns
    // which, or none. The one tapped last is passed over while it stays on the screen, for up to
    // kRetapSeconds (a button going away takes its screen's closing animation).
    std::optional<std::string> TapAnyOf(const std::vector<std::string>& wanted);
    // Draws the next frame and writes it as a PNG.
    bool Shoot(const std::filesystem::path& file);

    bool Tappable(const std::string& what) const { return finder_.Find(what).has_value(); }
    std::string ActiveScene() const;
    engine::Engine& Engine() const { return engine_; }
    // Taps the target where it was found; `asked` names it in the output when it differs.
    void TapAt(const TapTarget& target, const std::string& asked);
    const ButtonFinder& Finder() const { return finder_; }
    // "scene <name>" and "screen <name>" in the order they came.
    const std::vector<std::string>& Reached() const { return reached_; }
    // Why the last step that failed did.
    const std::string& Problem() const { return problem_; }
    void SetProblem(std::string problem) { problem_ = std::move(problem); }
    void Print(const std::string& line);
    // A screen point as the player's lines write it ("x,y" in whole pixels).
    static std::string PointText(const engine::Vector2& at);

    // Whether the simulated networks' own screens (a full-screen ad, the consent form) are on the
    // screen and waiting for the player; when asked to, the player closes each ad once it can and
    // gives consent, whatever step it is on.
    void AnswerAdScreens(bool answer) { answerAdScreens_ = answer; }

    // A tap with what the screen showed across it just before: a row of pixels through the point.
    struct SeenTap {
        std::string what;
        engine::Vector2 at;
        std::vector<std::uint32_t> row;  // 0xRRGGBBAA, from kSeenHalfWidth left to right of the point
    };
    static constexpr int kSeenHalfWidth = 30;
    // Draws a frame before each tap to note what was seen (needs the renderer).
    void RecordTaps(bool record) { recordTaps_ = record; }
    const std::vector<SeenTap>& Seen() const { return seen_; }
    // Called after every frame the player steps (a watcher's checks).
    void OnStep(std::function<void()> hook) { onStep_ = std::move(hook); }
    // Error lines the game logged since the player started.
    std::size_t ErrorsLogged() const;
    const std::map<std::string, FrameTimes>& TimesPerScene() const { return times_; }

private:
    void AnswerAdScreen();
    bool JustTapped(const TapTarget& target);
    void NoteSeen(const TapTarget& target, const std::string& asked);
    void WatchScreens();
    void Reach(const std::string& line);

    engine::Engine& engine_;
    std::ostream& out_;
    engine::Renderer* renderer_;
    ButtonFinder finder_;
    int sceneListener_;
    std::set<std::string> showing_;
    std::uint64_t screensStructure_ = ~std::uint64_t{0};
    std::vector<const engine::Component*> showingScreens_;
    std::vector<std::string> reached_;
    std::string problem_;
    std::map<std::string, FrameTimes> times_;
    bool answerAdScreens_ = false;
    long nextAnswerFrame_ = 0;
    bool recordTaps_ = false;
    std::vector<SeenTap> seen_;
    const engine::Selectable* lastTapped_ = nullptr;
    long lastTapFrame_ = 0;
    std::size_t errorsBefore_ = 0;
    std::function<void()> onStep_;
};

}  // namespace route
