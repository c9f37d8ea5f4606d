#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Label.h"

// What the scene wires into a doll's reaction bubble.
struct EmojiGroupFields {
    std::vector<engine::WeakRef<engine::Label>> emojis;
    engine::WeakRef<engine::GameObject> parent;
};

// The reaction bubble over a stage doll: a row of emoji labels that pop in one after another.
class EmojiGroup : public engine::Component, public EmojiGroupFields {
public:
    // The bubble shows seven.
    static constexpr std::size_t EmojiCount = 7;

    void Wire(const EmojiGroupFields& fields) { static_cast<EmojiGroupFields&>(*this) = fields; }
    float _originalScale = 1.0f;

    // Label i shows the sprite of the i-th number; the labels' popped-in scale is taken from the first.
    void Setup(const std::vector<int>& list);
    void Show();
    void Hide();

private:
    void LogError(const std::string& message) const;
};
