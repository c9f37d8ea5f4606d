/*
 * Writes sprite tags into a row of labels and pops the labels' parents in one after another. Setup
 * records the scale that Show grows them to, so it has to run while the first parent is at full
 * size, not during a pop-in.
 */
#include "battle/doll/EmojiGroup.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kPopDuration = 0.15f;
constexpr float kPopInterval = 0.1f;

// The parent is scaled, not the label itself; null when the label is gone, which callers check.
engine::Transform* Holder(const engine::WeakRef<engine::Label>& label) {
    return label ? label->GetTransform().Parent() : nullptr;
}

}  // namespace

void EmojiGroup::Setup(const std::vector<int>& list) {
    if (list.size() > emojis.size()) {
        LogError("Only " + std::to_string(emojis.size()) + " emoji labels for " + std::to_string(list.size()));
    }
    // Surplus numbers are dropped, and labels past the end of the list keep their earlier text.
    for (std::size_t i = 0; i < list.size() && i < emojis.size(); ++i) {
        if (emojis[i]) emojis[i]->SetText("<sprite=" + std::to_string(list[i]) + ">");
    }
    if (engine::Transform* first = emojis.empty() ? nullptr : Holder(emojis.front())) {
        _originalScale = first->LocalScale().x;
    } else {
        LogError("No emoji label to take the scale from");
    }
}

void EmojiGroup::Show() {
    if (parent) parent->SetActive(true);
    else LogError("No bubble to show");
    for (std::size_t i = 0; i < emojis.size(); ++i) {
        engine::Transform* holder = Holder(emojis[i]);
        if (!holder) continue;
        holder->SetLocalScale({0.0f, 0.0f, 0.0f});
        // Pops overlap, since each lasts 0.15 s and the next starts after 0.1 s: label 6 starts at
        // 0.6 s and is full size at 0.75 s.
        engine::Tweens::Scale(*holder, _originalScale, kPopDuration)->SetDelay(static_cast<float>(i) * kPopInterval);
    }
}

void EmojiGroup::Hide() {
    if (parent) parent->SetActive(false);
}

void EmojiGroup::LogError(const std::string& message) const {
    engine::Log::Error("[" + TypeName() + "] " + message);
}
