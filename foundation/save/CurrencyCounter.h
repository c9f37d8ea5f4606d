#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

// A counter that shows one balance in a label and pulses its icon on every change, from its start
// until it is destroyed.
class CurrencyCounter : public engine::Component {
public:
    // The change event's handler; the new balance is read again.
    void OnChangeCoin(int coinValue);

    void Start() override;
    void OnDestroy() override;

protected:
    explicit CurrencyCounter(engine::Event<int>& changed) : changed_(changed) {}

    virtual void Refresh() = 0;
    // Shows the balance; with an icon, the icon punches and settles back to scale 1.
    static void Show(engine::Label* label, engine::Transform* icon, int balance);

private:
    static void PulseIcon(engine::Transform& icon);

    engine::Event<int>& changed_;
    int subscription_ = 0;
    bool subscribed_ = false;
};
