#pragma once

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "tests/e2e/route/StoreWatch.h"

namespace route {

class RoutePlayer;

// A seeded player who taps what it finds at random and drags the lists, in every scene, for a span
// of game time, checking after every frame that the game holds up: no error in the log (an exception
// caught at a callback boundary is logged as one), never ten game seconds with nothing to tap and no
// loading on the screen, balances that are never negative and never move without their event, and a
// sound store; at the end, every scene of the build reached (a quarter of the way through, one not
// yet reached is led to: home, then battles until the makeover opens). The same seed makes the same run.
class Explorer {
public:
    static constexpr float kSoftLockSeconds = 10.0f;
    static constexpr std::size_t kTrailShown = 40;

    struct Options {
        float minutes = 10;
        std::uint64_t seed = 7;
    };

    // Its findings go to `out`; the player's own lines where the player prints them.
    Explorer(RoutePlayer& player, std::ostream& out, const Options& options);

    // 0 when every check held; else 1, after printing the broken one and the taps that led there.
    int Run();
    // Why the run stopped, or empty.
    const std::string& Broken() const { return broken_; }
    long Actions() const { return actions_; }

private:
    int Explore();
    void Act();
    bool ActAndLook();
    bool Look(long frames);
    bool Guide();
    bool AllReached() const;
    void AfterFrame();
    bool TapSomething();
    bool DragSomething();
    void Note(const std::string& action);
    // One frame stepped and checked; false once a check broke.
    bool StepChecked();
    std::optional<std::string> Check();
    std::optional<std::string> CheckSoftLock();
    std::optional<std::string> CheckScenes() const;
    bool LoadingOnScreen() const;
    int Report() const;
    void Print(const std::string& line) const;

    RoutePlayer& player_;
    std::ostream& out_;
    Options options_;
    std::mt19937_64 random_;
    StoreWatch store_;
    std::size_t errorsBefore_ = 0;
    long idleFrames_ = 0;
    long frame_ = 0;
    long frames_ = 0;
    bool guided_ = false;
    long actions_ = 0;
    std::set<std::string> tapped_;  // scene/caption
    std::deque<std::string> trail_;
    std::string broken_;
};

}  // namespace route
