#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"

// Binds a button's click to a handler of the screen that owns it; a click after the screen is gone
// does nothing. An unset button is left unbound.
class ButtonBinding {
public:
    template <typename Owner>
    static void Bind(const engine::WeakRef<engine::Button>& button, Owner& owner, void (Owner::*handler)()) {
        engine::Button* target = button.Get();
        if (target == nullptr) return;
        target->AddListener([self = engine::WeakRef<Owner>(&owner), handler] {
            if (Owner* screen = self.Get()) (screen->*handler)();
        });
    }
};
