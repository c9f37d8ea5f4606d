/*
 * Stores the on state and enables the graphic to match; SetIsOn notifies only on a real change,
 * after the graphic is updated.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() const {
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnTap(const Vector2& /*world*/) { SetIsOn(!isOn_); }

}  // namespace engine
