#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch; a tap flips it. The value-changed listeners hear every change of state.
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;  // the check mark, shown while on

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& OnValueChanged() { return onValueChanged_; }

protected:
    void OnTap(const Vector2& world) override;

private:
    void ShowGraphic() const;
    Event<bool> onValueChanged_;
    bool isOn_ = true;
};

}  // namespace engine
