#include "engine/ui/GuiBehaviour.h"

#include <optional>

#include "engine/core/SafeCall.h"
#include "engine/input/Input.h"

namespace engine {

void GuiBehaviour::LateUpdate() {
    std::optional<Vector2> tap;
    if (Input::GetMouseButtonDown(0)) tap = Input::MousePosition();
    ImmediateGui gui(tap);
    SafeCall("OnGUI", [this, &gui] { OnGUI(gui); });
    lastPass_ = std::move(gui);
    // Immediate mode builds its picture anew each frame.
    MarkChanged();
}

}  // namespace engine
