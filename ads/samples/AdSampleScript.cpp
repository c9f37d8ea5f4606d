/*
 * Plays a list of timed taps against the running scene. Every frame Update hands the steps that
 * have come due to Play, which looks the control up at that moment and taps its middle through the
 * input. When the list is used up and the settle time is over, Finish logs the totals and quits
 * the engine.
 */
#include "ads/samples/AdSampleScript.h"

#include "ads/samples/Implementation.h"
#include "ads/samples/TestAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

std::vector<AdSampleScript::Step> AdSampleScript::Standard() {
    return {
        {1, "Personalized"},       {4, "Show Banner"},       {5, "On Screen?"},
        {6, "Show Details"},       {7, "Consent:\nTrue"},    {8, "Hide Banner"},
        {9, "Switch Banner"},      {10, "RewardedButton"},   {13, "RewardedButton"},
        {16, "RewardedButton"},    {20, "AppOpenButton"},    {38, "Show Interstitial"},
    };
}

void AdSampleScript::Update() {
    if (finished_) return;
    // Steps must be sorted by time, because the loop stops at the first one that is not due and
    // anything listed behind it waits. After a long frame several steps are played in the same
    // Update.
    const float now = engine::Time::UnscaledTime();
    while (next_ < steps.size() && steps[next_].atSeconds <= now) Play(steps[next_++]);
    // The standard list ends at 38, so with 3 seconds to settle the run finishes at 41; an empty
    // list finishes at 3.
    const float end = (steps.empty() ? 0 : steps.back().atSeconds) + settleSeconds;
    if (next_ == steps.size() && now >= end) Finish();
}

void AdSampleScript::Play(const Step& step) {
    float x = 0;
    float y = 0;
    engine::Input* input = engine::Input::Current();
    if (!input || !FindControl(step.control, x, y)) {
        engine::Log::Warning("[AdSampleScript] \"" + step.control + "\" is not on screen");
        // A missed step is not tried again, since next_ has already moved past it, and it does not
        // count as a tap.
        return;
    }
    input->Tap(x, y);
    ++taps_;
}

bool AdSampleScript::FindControl(const std::string& control, float& x, float& y) const {
    // The debug panel is searched first, so its button wins when a scene object has the same name.
    if (const TestAds* gui = panel.Get()) {
        if (const engine::ImmediateGui::Control* found = gui->LastPass().Find(control)) {
            const engine::Vector2 middle = found->area.Center();
            x = middle.x;
            y = middle.y;
            return true;
        }
    }
    const engine::GameObject* object = GetEngine().Find(control);
    if (!object || !object->ActiveInHierarchy() || !object->GetComponent<engine::Button>()) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object->GetTransform());
    if (!rect) return false;
    const engine::Vector2 middle = rect->WorldRect().Center();
    x = middle.x;
    // The world rectangle counts y from the bottom and taps count it from the top: on a screen
    // 1920 high, a middle at 300 is tapped at 1620.
    y = static_cast<float>(engine::Screen::Height()) - middle.y;
    return true;
}

void AdSampleScript::Finish() {
    finished_ = true;
    const int coins = sample ? sample->coins : 0;
    engine::Log::Info("[AdSampleScript] Done: " + std::to_string(taps_) + " taps, " + std::to_string(coins) +
                      " coins");
    GetEngine().Quit();
}

}  // namespace NqToolKit
