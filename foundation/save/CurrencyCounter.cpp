/*
 * Ties a counter to its change event: Start subscribes and refreshes, each event refreshes again,
 * and OnDestroy unsubscribes.
 */
#include "foundation/save/CurrencyCounter.h"

#include <string>

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

void CurrencyCounter::Start() {
    if (!subscribed_) {
        // The handler holds this, so OnDestroy must remove it before the counter goes away.
        subscription_ = changed_.Add([this](int value) { OnChangeCoin(value); });
        subscribed_ = true;
    }
    Refresh();
}

void CurrencyCounter::OnDestroy() {
    if (subscribed_) changed_.Remove(subscription_);
    subscribed_ = false;
}

void CurrencyCounter::OnChangeCoin(int /*coinValue*/) {
    Refresh();
}

void CurrencyCounter::Show(engine::Label* label, engine::Transform* icon, int balance) {
    if (!label) return;
    label->SetText(std::to_string(balance));
    label->GetTransform().SetLocalScale(engine::Vector3::One());
    // Without an icon the text and scale are still set, but nothing pulses.
    if (!icon) return;
    engine::Tweens::Kill(label->GetTransform());
    PulseIcon(*icon);
}

void CurrencyCounter::PulseIcon(engine::Transform& icon) {
    engine::Transform* pulsed = &icon;
    engine::Tweens::PunchScale(icon, {0.05f, 0.05f, 0.05f}, 0.05f, 10, 1.0f)
        ->SetEase(engine::Ease::InOutBack)
        .SetRelative(true)
        .SetLoops(3, engine::LoopType::Restart)
        .OnComplete([pulsed] { engine::Tweens::Scale(*pulsed, 1.0f, 0.2f); });
}
