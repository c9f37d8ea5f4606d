/*
 * Stops game time through the global time scale; an empty hide is skipped, yet the scale still
 * returns to 1 afterwards.
 */
#include "foundation/ui/SettingsPause.h"

#include "engine/core/Time.h"
#include "foundation/app/IAdBridgeHolder.h"

void SettingsPause::Begin() { engine::Time::SetTimeScale(0.0f); }

void SettingsPause::EndAfterInterstitial(std::function<void()> hide) {
    IAdBridgeHolder::ShowInterstitial(ClosePlacement, [hide = std::move(hide)] {
        if (hide) hide();
        engine::Time::SetTimeScale(1.0f);
    });
}
