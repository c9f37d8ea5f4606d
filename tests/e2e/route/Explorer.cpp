/*
 * Plays at random for a fixed number of frames: each round makes one tap or drag, then steps some
 * frames to look at the result. The checks hang on the player's step hook, so a frame stepped
 * inside a tap is counted and checked like one stepped while looking. The first check to fail
 * leaves its text in broken_, which the stepping methods test so that the run unwinds to the
 * report. One generator feeds the random choices, so adding, dropping or reordering a draw changes
 * the run that a seed gives.
 */
#include "tests/e2e/route/Explorer.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "battle/popups/LoadingPKMode.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/save/PlayerPrefsData.h"
#include "tests/e2e/route/BattleLeg.h"
#include "tests/e2e/route/RoutePlayer.h"
#include "toolkit/common/NqCommonPopupLoading.h"

namespace route {

namespace {

constexpr long kFramesPerSecond = 60;
// After each tap or drag the player looks for 0.1 to 1 s.
constexpr long kFewestLookFrames = 6;
// Both ends can come up: ActAndLook draws one of 55 values, 0 to 54, and adds the fewest.
constexpr long kMostLookFrames = 60;
constexpr int kDragOneIn = 5;
constexpr float kMostDrag = 600.0f;
// Something not yet tapped on a scene is this many times likelier to be tapped next.
constexpr std::uint64_t kNewWeight = 8;
// The store is read from its file once a game second.
constexpr long kStoreEveryFrames = kFramesPerSecond;
// Whether anything can be tapped is looked at every half game second.
constexpr long kSoftLockLookFrames = 30;
// A quarter of the way through, scenes not yet reached are led to.
constexpr long kGuideAfterPart = 4;
// Guide plays on while the day number is at most this, so it stops once the day reads 3.
constexpr int kMakeoverOpensAfterDay = 2;
// Ends the guided battles even when the day number does not move on.
constexpr int kMostGuidedBattles = 8;
// The start-up scenes show no buttons while they load.
const std::vector<std::string> kLoadingScenes{"Boot", "Loading"};

// A screen that exists but is inactive in the hierarchy does not count; otherwise a hidden loading
// screen would pass for loading and mask a soft-lock.
template <typename Screen>
bool AnyShowing(const engine::Engine& engine) {
    for (const Screen* screen : engine.FindAll<Screen>()) {
        if (screen->GetGameObject().ActiveInHierarchy()) return true;
    }
    return false;
}

}  // namespace

// The error count is taken here, not in Run: errors logged earlier are not held against the run,
// but one logged between construction and Run breaks its first frame.
Explorer::Explorer(RoutePlayer& player, std::ostream& out, const Options& options)
    : player_(player), out_(out), options_(options), random_(options.seed), errorsBefore_(engine::Log::ErrorsWritten()) {}

// Taps and drags are noted before they are made, so the one that breaks a check is already last in
// the trail and carries the scene it was made on. The trail drops its oldest line past the limit,
// while actions_ goes on counting. Frame 90 is written as "1.50 s".
void Explorer::Note(const std::string& action) {
    char when[32];
    std::snprintf(when, sizeof when, "%.2f s ", static_cast<double>(frame_) / kFramesPerSecond);
    trail_.push_back(when + action + " on " + player_.ActiveScene());
    if (trail_.size() > kTrailShown) trail_.pop_front();
    ++actions_;
}

bool Explorer::TapSomething() {
    // This is the explorer's own copy: the chosen target refers into it while the tap steps a
    // frame.
    const std::vector<TapTarget> targets = player_.Finder().Tappable();
    if (targets.empty()) return false;
    std::vector<std::uint64_t> weights;
    std::uint64_t total = 0;
    for (const TapTarget& target : targets) {
        // The key joins scene and caption, so the same caption on another scene is still new,
        // while two targets sharing a caption on one scene count as one.
        const std::uint64_t weight = tapped_.contains(player_.ActiveScene() + "/" + target.Shown()) ? 1 : kNewWeight;
        weights.push_back(weight);
        total += weight;
    }
    // A weighted pick: with weights 8, 1, 8 the total is 17, and a pick of 9 loses 8, then 1, and
    // lands on the third target with 0 left. As the pick is below the total, the walk stops inside
    // the list. The total is not zero because an empty list has returned above.
    std::uint64_t pick = random_() % total;
    std::size_t chosen = 0;
    while (pick >= weights[chosen]) pick -= weights[chosen++];
    const TapTarget& target = targets[chosen];
    tapped_.insert(player_.ActiveScene() + "/" + target.Shown());
    Note("tap " + target.Shown() + (target.Shown() != target.name ? " (" + target.name + ")" : "") + " at " +
         RoutePlayer::PointText(target.at));
    player_.TapAt(target, target.Shown());
    return true;
}

bool Explorer::DragSomething() {
    std::vector<engine::ScrollRect*> lists;
    for (engine::ScrollRect* list : player_.Engine().FindAll<engine::ScrollRect>()) {
        if (list->IsActiveAndEnabled()) lists.push_back(list);
    }
    if (lists.empty()) return false;
    engine::ScrollRect& list = *lists[random_() % lists.size()];
    const auto amount = [this] {
        // The 2001 values run evenly over both directions: 0 gives -600, 1000 gives 0 and 2000
        // gives 600.
        return (static_cast<float>(random_() % 2001) / 1000.0f - 1.0f) * kMostDrag;
    };
    // Braces evaluate left to right, so the horizontal draw comes first, whatever the compiler; a
    // seed's run depends on that.
    const engine::Vector2 delta{amount(), amount()};
    Note("drag " + list.GetGameObject().Name() + " by " + RoutePlayer::PointText(delta));
    list.ScrollBy(delta);
    return true;
}

// A drag with no active list falls back to a tap. A tap with no target does nothing, and the look
// that follows still lets frames pass.
void Explorer::Act() {
    if (random_() % kDragOneIn == 0 && DragSomething()) return;
    TapSomething();
}

bool Explorer::LoadingOnScreen() const {
    const engine::Engine& engine = player_.Engine();
    for (const std::string& scene : kLoadingScenes) {
        if (player_.ActiveScene() == scene) return true;
    }
    return AnyShowing<LoadingScreen>(engine) || AnyShowing<LoadingPKMode>(engine) ||
           AnyShowing<NqToolKit::NqCommonPopupLoading>(engine);
}

// Idle time grows in whole looks of 30 frames, and one look that finds a target or a loading
// screen sets it back to zero. The limit is 600 frames and has to be passed, so the 21st idle look
// in a row, at 630, is the one that breaks.
std::optional<std::string> Explorer::CheckSoftLock() {
    if (frame_ % kSoftLockLookFrames != 0) return std::nullopt;
    if (!player_.Finder().Tappable().empty() || LoadingOnScreen()) {
        idleFrames_ = 0;
        return std::nullopt;
    }
    idleFrames_ += kSoftLockLookFrames;
    if (idleFrames_ <= static_cast<long>(kSoftLockSeconds * kFramesPerSecond)) return std::nullopt;
    return "soft-lock: nothing to tap and nothing loading for " + std::to_string(static_cast<int>(kSoftLockSeconds)) +
           " game seconds on " + player_.ActiveScene();
}

// The order decides which failure is told when several come on the same frame. The store's file is
// checked only when the preferences are in SQLite and on disk.
std::optional<std::string> Explorer::Check() {
    if (engine::Log::ErrorsWritten() != errorsBefore_) return "an error was logged: " + engine::Log::LastError();
    if (auto broken = CheckSoftLock()) return broken;
    if (auto broken = store_.CheckBalances()) return broken;
    if (frame_ % kStoreEveryFrames == 0) {
        if (const auto* store = dynamic_cast<const engine::SqlitePrefsStore*>(&engine::PlayerPrefs::Store());
            store && store->OnDisk()) {
            if (auto broken = store_.CheckStore(store->File())) return broken;
        }
    }
    return std::nullopt;
}

// Frames are still counted after a break, but the checks stop, so the first failure's text is not
// overwritten.
void Explorer::AfterFrame() {
    ++frame_;
    if (!broken_.empty()) return;
    if (auto broken = Check()) broken_ = *broken;
}

bool Explorer::StepChecked() {
    player_.Step();
    return broken_.empty();
}

bool Explorer::AllReached() const { return !CheckScenes(); }

// Also ends at the run's last frame, and that counts as success.
bool Explorer::Look(long frames) {
    for (long i = 0; i < frames && frame_ < frames_; ++i) {
        if (!StepChecked()) return false;
    }
    return broken_.empty();
}

bool Explorer::ActAndLook() {
    Act();
    if (!broken_.empty()) return false;
    return Look(kFewestLookFrames + static_cast<long>(random_() % (kMostLookFrames - kFewestLookFrames + 1)));
}

// Random taps seldom win two battles in a row: the explorer is led home, then through battles until
// the makeover opens, and explores on from there.
bool Explorer::Guide() {
    // Set before anything else, so the leading happens once per run, whether or not it gets to the
    // missing scenes.
    guided_ = true;
    Note("led to the makeover: home, then battles until it opens");
    while (frame_ < frames_ && !(player_.ActiveScene() == "Main" && player_.Tappable("PLAY"))) {
        if (!ActAndLook()) return false;
    }
    BattleLeg leg;
    while (frame_ < frames_ && PlayerPrefsData::PK_DayNo() <= kMakeoverOpensAfterDay && leg.Played() < kMostGuidedBattles) {
        const bool played = leg.Play(player_);
        if (!broken_.empty()) return false;
        // A battle that could not be played ends the leading but not the run: random play goes on
        // from there. False is returned only for a broken check.
        Note(played ? "battle played" : "battle left: " + player_.Problem());
        if (!played) break;
    }
    return true;
}

std::optional<std::string> Explorer::CheckScenes() const {
    const engine::SceneManager& scenes = player_.Engine().Scenes();
    std::string missed;
    for (int i = 0; i < scenes.SceneCountInBuildSettings(); ++i) {
        // Must match the line the player records when a scene loads, prefix included; a change to
        // one alone would make every scene count as missed.
        const std::string line = "scene " + scenes.NameOfBuildIndex(i);
        bool reached = false;
        for (const std::string& seen : player_.Reached()) reached = reached || seen == line;
        if (!reached) missed += (missed.empty() ? "" : ", ") + scenes.NameOfBuildIndex(i);
    }
    if (missed.empty()) return std::nullopt;
    return "scenes never reached: " + missed;
}

void Explorer::Print(const std::string& line) const { out_ << line << '\n' << std::flush; }

int Explorer::Report() const {
    Print("explore broke after " + std::to_string(frame_) + " frames and " + std::to_string(actions_) +
                  " actions (seed " + std::to_string(options_.seed) + "): " + broken_);
    Print("the last " + std::to_string(trail_.size()) + " actions:");
    for (const std::string& action : trail_) Print("  " + action);
    return 1;
}

int Explorer::Run() {
    // Ten minutes make 36000 frames.
    frames_ = std::lround(static_cast<double>(options_.minutes) * 60.0 * kFramesPerSecond);
    player_.OnStep([this] { AfterFrame(); });
    const int code = Explore();
    // The hook holds this explorer, so it is taken off before returning; the player may be stepped
    // after the explorer is gone.
    player_.OnStep({});
    return code;
}

int Explorer::Explore() {
    while (frame_ < frames_) {
        if (player_.Engine().QuitRequested()) {
            broken_ = "the game quit";
            return Report();
        }
        // In a run of 36000 frames this starts at frame 9000. The cheap tests come first, and
        // Guide runs only when a scene is still missing.
        if (!guided_ && frame_ >= frames_ / kGuideAfterPart && !AllReached() && !Guide()) return Report();
        if (!ActAndLook()) return Report();
    }
    if (auto broken = CheckScenes()) {
        broken_ = *broken;
        return Report();
    }
    Print("explore held for " + std::to_string(frame_) + " frames and " + std::to_string(actions_) +
                  " actions (seed " + std::to_string(options_.seed) + ")");
    return 0;
}

}  // namespace route
