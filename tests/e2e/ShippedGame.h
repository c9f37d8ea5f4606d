#pragma once

#include <functional>
#include <memory>

#include "ads/adapters/AdNetworkAdapters.h"
#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/net/ScriptedWebClient.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "platform/window/SimulatedAdScreen.h"
#include "tests/support/FreshToolkit.h"
#include "toolkit/common/NqCommonConfig.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {

// The shipped data, with the toolkit and the ads as if never started.
inline void FreshShippedGame() {
    FreshToolkit();
    engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
    NqToolKit::NqCommonConst::Reset();
    Advertisements::Reset();
}

// The networks' screens as the window has them, online, with a consent given in an earlier run: the
// ads start without asking, and a full-screen ad stays up until the player closes it.
inline platform::SimulatedAdScreen& WithAdsOnScreen(engine::Engine& engine) {
    engine::PlayerPrefs::SetInt(Advertisements::USER_CONSENT_KEY, static_cast<int>(UserConsent::Accept));
    engine::PlayerPrefs::SetInt(Advertisements::CCPA_CONSENT_KEY, static_cast<int>(UserConsent::Accept));
    auto web = std::make_unique<engine::ScriptedWebClient>();
    web->RespondText(NqToolKit::NqCommonConfig::DEFAULT_PROBE_ADDRESS, "<html></html>");
    engine::WebRequest::Use(std::move(web));
    NqToolKit::AdNetworkAdapters::Install();
    return platform::SimulatedAdScreen::Install(engine);
}

// Steps headless frames of 1/60 s until the condition holds or the seconds have passed: work done off
// the frame (the photo's encoding) lands on the next one, as in the program.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& condition, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (condition()) return true;
        engine.StepHeadless();
    }
    return condition();
}

}  // namespace vestique_test
