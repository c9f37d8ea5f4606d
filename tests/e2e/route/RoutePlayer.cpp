/*
 * Plays the game frame by frame: targets come from the finder, taps go to the event system at the
 * target's point, and scenes and screens are printed as they appear. Waits, taps and pictures
 * advance through Step, which runs and times a frame, looks for new screens, may answer an ad's
 * screen and calls the step hook last. Methods that can fail return false and leave the reason in
 * problem_.
 */
#include "tests/e2e/route/RoutePlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BaseUI.h"

namespace route {

namespace {

// Looked for among a target's ancestors, to tell an ad's buttons from the game's own.
constexpr const char* kAdScreenCanvas = "SimulatedAdScreen";
constexpr float kAnswerEverySeconds = 0.5f;

// Rounded up, so a time shorter than a frame still gives one frame; zero gives none, and StepUntil
// then asks its condition just once.
int Frames(float seconds) { return static_cast<int>(std::ceil(seconds / engine::Engine::kDefaultDelta)); }

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", seconds);
    return text;
}

}  // namespace

RoutePlayer::RoutePlayer(engine::Engine& engine, std::ostream& out, engine::Renderer* renderer)
    : engine_(engine), out_(out), renderer_(renderer), finder_(engine), errorsBefore_(engine::Log::ErrorsWritten()) {
    sceneListener_ = engine_.Scenes().sceneLoaded.Add([this](const engine::Scene& scene) {
        Reach("scene " + scene.name);
    });
}

// The listener captures this player, so it must not stay registered once the player is gone.
RoutePlayer::~RoutePlayer() { engine_.Scenes().sceneLoaded.Remove(sceneListener_); }

std::string RoutePlayer::PointText(const engine::Vector2& at) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f,%.0f", at.x, at.y);
    return text;
}

// Flushed line by line, so what was printed is out even if the game crashes on the next frame.
void RoutePlayer::Print(const std::string& line) { out_ << line << '\n' << std::flush; }

// Kept in order of arrival with repeats: a scene loaded twice is listed twice.
void RoutePlayer::Reach(const std::string& line) {
    reached_.push_back(line);
    Print(line);
}

// Reports a screen or popup when its name was not showing at the last look. One that closes and
// opens again is therefore reported again, while two objects of the same name showing together
// give a single line.
void RoutePlayer::WatchScreens() {
    std::vector<const engine::Component*> showing;
    for (const BaseUI* screen : engine_.FindAll<BaseUI>()) {
        if (screen->IsEnabled()) showing.push_back(screen);
    }
    for (const BasePopup* popup : engine_.FindAll<BasePopup>()) {
        if (popup->IsEnabled()) showing.push_back(popup);
    }
    // The same ones as last frame, while no object came or went: the same names.
    if (showing == showingScreens_ && engine_.Structure() == screensStructure_) return;
    showingScreens_ = std::move(showing);
    screensStructure_ = engine_.Structure();
    std::set<std::string> now;
    for (const engine::Component* screen : showingScreens_) now.insert(screen->GetGameObject().Name());
    for (const std::string& name : now) {
        if (!showing_.contains(name)) Reach("screen " + name);
    }
    // Names that went away are dropped here without a line, which is what lets them be reported on
    // their return.
    showing_ = std::move(now);
}

void RoutePlayer::Step() {
    // A headless frame, timed without its wait for work off the frame (the photo's encoding), which a
    // window's frame never waits for.
    engine_.Outside()->WaitIdle();
    const auto start = std::chrono::steady_clock::now();
    engine_.Step();
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A frame that loads a scene counts with the scene it loaded.
    FrameTimes& times = times_[ActiveScene()];
    ++times.frames;
    times.seconds += spent;
    times.longest = std::max(times.longest, spent);
    times.each.push_back(static_cast<float>(spent));
    WatchScreens();
    // This may tap, and a tap steps a frame of its own, so Step can be entered again from here.
    // The inner frame is timed and hooked by itself, and its hook call comes before the one for
    // this frame.
    if (answerAdScreens_) AnswerAdScreen();
    if (onStep_) onStep_();
}

// The condition is asked before each frame and once after the last, so three frames allow four
// asks. One that already holds costs no frame.
bool RoutePlayer::StepUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = Frames(seconds); frame > 0; --frame) {
        if (done()) return true;
        Step();
    }
    return done();
}

void RoutePlayer::Wait(float seconds) {
    for (int frame = Frames(seconds); frame > 0; --frame) Step();
}

std::size_t RoutePlayer::ErrorsLogged() const { return engine::Log::ErrorsWritten() - errorsBefore_; }

std::string RoutePlayer::ActiveScene() const { return engine_.Scenes().GetActiveScene().name; }

bool RoutePlayer::ReachScene(const std::string& scene, float seconds) {
    if (StepUntil([&] { return ActiveScene() == scene; }, seconds)) return true;
    problem_ = "the scene " + scene + " did not come within " + Seconds(seconds) + " (still on " + ActiveScene() + ")";
    return false;
}

bool RoutePlayer::Tap(const std::string& what, float seconds) {
    std::optional<TapTarget> target;
    // The result is not needed: the condition stores what it found in target, which stays empty
    // when the time runs out.
    StepUntil([&] { return (target = finder_.Find(what)).has_value(); }, seconds);
    if (!target) {
        problem_ = "nothing captioned or named \"" + what + "\" to tap on " + ActiveScene() + " within " + Seconds(seconds) +
                   "; tappable: " + finder_.Describe();
        return false;
    }
    TapAt(*target, what);
    return true;
}

bool RoutePlayer::TapIf(const std::string& description, const std::function<bool(const TapTarget&)>& wanted,
                        float seconds) {
    std::optional<TapTarget> target;
    StepUntil([&] { return (target = finder_.FindIf(wanted)).has_value(); }, seconds);
    if (!target) {
        problem_ = "nothing to tap as " + description + " on " + ActiveScene() + " within " + Seconds(seconds) +
                   "; tappable: " + finder_.Describe();
        return false;
    }
    TapAt(*target, description);
    return true;
}

bool RoutePlayer::JustTapped(const TapTarget& target) {
    if (!lastTapped_) return false;
    // A button that is no longer tappable is forgotten, so if it comes back it can be tapped at
    // once instead of waiting out the retap time. The stored pointer is only compared, since its
    // object may be gone by now.
    if (!finder_.FindIf([this](const TapTarget& t) { return t.selectable == lastTapped_; })) {
        lastTapped_ = nullptr;
        return false;
    }
    return target.selectable == lastTapped_ && engine_.GetClock().frameCount - lastTapFrame_ < Frames(kRetapSeconds);
}

// The order of the names is their priority. Nothing is waited for, and a target tapped a moment
// ago is passed over in favour of the next name, so a caller that loops does not hammer one
// button.
std::optional<std::string> RoutePlayer::TapAnyOf(const std::vector<std::string>& wanted) {
    for (const std::string& what : wanted) {
        if (const auto target = finder_.Find(what); target && !JustTapped(*target)) {
            TapAt(*target, what);
            return what;
        }
    }
    return std::nullopt;
}

void RoutePlayer::AnswerAdScreen() {
    if (engine_.GetClock().frameCount < nextAnswerFrame_) return;
    const auto onAdScreen = [](const TapTarget& target) {
        // Climbs from the button itself to the root, so the canvas is found however deep the
        // button lies in it.
        for (const engine::Transform* t = &target.selectable->GetTransform(); t; t = t->Parent()) {
            if (t->GetGameObject().Name() == kAdScreenCanvas) return target.name == "Close" || target.name == "Consent";
        }
        return false;
    };
    if (const auto target = finder_.FindIf(onAdScreen)) {
        // A rewarded ad's close waits for its countdown: look again a moment later.
        nextAnswerFrame_ = engine_.GetClock().frameCount + Frames(kAnswerEverySeconds);
        // Comes after the next answer time is set: the tap steps a frame, which enters this method
        // again, and the early return above keeps that inner call from tapping too.
        TapAt(*target, target->Shown());
    }
}

// Draws the screen before the tap, so the row shows the target as it was when chosen. The engine
// is stepped directly, so this frame is not timed, not watched for screens and not passed to the
// hook. It needs a renderer, which TapAt checks.
void RoutePlayer::NoteSeen(const TapTarget& target, const std::string& asked) {
    engine_.RequestDraw();
    engine_.StepHeadless();
    // As the window shows it: the networks' screens lie over the game's frame.
    const engine::Texture2D frame = renderer_->CaptureShown();
    SeenTap seen{asked, target.at, {}};
    const int y = static_cast<int>(target.at.y);
    // Takes the point's own pixel and the half width on both sides: a half width of 2 would give 5
    // pixels.
    for (int x = static_cast<int>(target.at.x) - kSeenHalfWidth; x <= static_cast<int>(target.at.x) + kSeenHalfWidth; ++x) {
        seen.row.push_back(frame.GetPixel32(x, y));
    }
    seen_.push_back(std::move(seen));
}

void RoutePlayer::TapAt(const TapTarget& target, const std::string& asked) {
    if (recordTaps_ && renderer_) NoteSeen(target, asked);
    std::string line = "tap " + target.Shown();
    if (target.Shown() != target.name) line += " (" + target.name + ")";
    if (asked != target.Shown() && asked != target.name) line += " as " + asked;
    // Printed before the tap is sent, so it names the scene tapped on and stands above the lines
    // of whatever the tap opens. A target shown as PLAY, named PlayButton and asked for as "its
    // button" reads "tap PLAY (PlayButton) as its button at 540,300 on Main".
    Print(line + " at " + PointText(target.at) + " on " + ActiveScene());
    if (engine::EventSystem* events = engine::EventSystem::Current(engine_)) events->Tap(target.at.x, target.at.y);
    // Noted before the step, because the step may answer an ad's screen, and that inner tap is
    // then the latest one.
    lastTapped_ = target.selectable;
    lastTapFrame_ = engine_.GetClock().frameCount;
    Step();
}

bool RoutePlayer::Shoot(const std::filesystem::path& file) {
    if (!renderer_) {
        problem_ = "no renderer for the picture " + file.string();
        return false;
    }
    // The request must come before the step, as a frame is not otherwise sure to be drawn and the
    // capture would not show the current screen.
    engine_.RequestDraw();
    Step();
    std::error_code error;
    // Its error is not looked at: a folder that could not be made shows up as a failed write just
    // below.
    std::filesystem::create_directories(file.parent_path(), error);
    if (!engine::PngFile::Write(file.string(), renderer_->CaptureFrame())) {
        problem_ = "could not write the picture " + file.string();
        return false;
    }
    Print("picture " + file.filename().string() + " on " + ActiveScene());
    return true;
}

}  // namespace route
