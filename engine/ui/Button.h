#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A button: its click listeners run when it is tapped or clicked while interactable.
class Button : public Selectable {
public:
    Event<>& OnClick() { return onClick_; }
    int AddListener(std::function<void()> listener) { return onClick_.Add(std::move(listener)); }
    void RemoveListener(int id) { onClick_.Remove(id); }
    void RemoveAllListeners() { onClick_.Clear(); }
    // Drops every listener and keeps only this one.
    int ReplaceListeners(std::function<void()> listener);

    // As a tap would: the listeners run only while the button is interactable.
    void Click();

protected:
    void OnTap(const Vector2& world) override;

private:
    Event<> onClick_;
};

}  // namespace engine
