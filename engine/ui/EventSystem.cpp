#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/device/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
// Keeps the last graphic in draw order that catches the point: the one on top.
class HitVisitor : public UiTreeVisitor {
public:
    explicit HitVisitor(const Vector2& point) : point_(point) {}
    void Enter(const UiNode& node) override {
        if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(point_))) return;
        for (Graphic* graphic : node.object.GetComponents<Graphic>()) {
            if (graphic->IsEnabled() && graphic->raycastTarget && graphic->CatchesTapAt(point_)) top_ = graphic;
        }
    }
    Graphic* Top() const { return top_; }

private:
    Vector2 point_;
    Graphic* top_ = nullptr;
};
}  // namespace

EventSystem* EventSystem::Current(const Engine& engine) {
    for (EventSystem* system : engine.FindAll<EventSystem>()) {
        if (system->IsEnabled()) return system;
    }
    return nullptr;
}

Vector2 EventSystem::ScreenToWorld(float x, float y) { return {x, static_cast<float>(Screen::Height()) - y}; }

Graphic* EventSystem::RaycastAt(float x, float y) const {
    const Vector2 world = ScreenToWorld(x, y);
    auto canvases = Canvas::RootCanvasesInDrawOrder(GetEngine());
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->Refresh();
        HitVisitor visitor(world);
        UiTree::Walk(**it, visitor);
        if (visitor.Top()) return visitor.Top();
    }
    return nullptr;
}

GameObject* EventSystem::Tap(float x, float y) {
    onTap_.Invoke(Vector2{x, y});
    Graphic* hit = RaycastAt(x, y);
    Selectable* target = hit ? hit->GetGameObject().GetComponentInParent<Selectable>() : nullptr;
    InputField* field = dynamic_cast<InputField*>(target);
    if (InputField* previous = focused_.Get(); previous && previous != field) previous->EndEdit();
    focused_.Reset();
    if (!target) return nullptr;
    target->Tap(ScreenToWorld(x, y));
    if (field && field->IsFocused()) focused_ = field;
    return &target->GetGameObject();
}

void EventSystem::Type(const std::string& text) {
    if (InputField* field = focused_.Get()) field->Type(text);
}

void EventSystem::EndEdit() {
    if (InputField* field = focused_.Get()) field->EndEdit();
    focused_.Reset();
}

}  // namespace engine
