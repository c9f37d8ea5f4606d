/*
 * Rebuilds a template's object tree under a new parent, depth first: each object gets its name,
 * tag, local placement and sprite renderers, then its children. Components of other kinds are not
 * carried over.
 */
#include "battle/stage/StageObjectCopy.h"

#include "engine/core/Engine.h"
#include "engine/sprite/SpriteRenderer.h"

engine::GameObject& StageObjectCopy::Instantiate(const engine::Transform& source, engine::Transform& parent) {
    engine::GameObject& copy = CopyTree(source, parent);
    // Replaces the state CopyTree took from the root, so an inactive template still gives an
    // active copy; descendants keep their own flags.
    copy.SetActive(true);
    return copy;
}

engine::GameObject& StageObjectCopy::CopyTree(const engine::Transform& source, engine::Transform& parent) {
    const engine::GameObject& original = source.GetGameObject();
    engine::GameObject& copy = engine::Engine::Current().CreateObject(original.Name(), &parent);
    copy.SetTag(original.Tag());
    engine::Transform& placed = copy.GetTransform();
    placed.SetLocalPosition(source.LocalPosition());
    placed.SetLocalEulerAngles(source.LocalEulerAngles());
    placed.SetLocalScale(source.LocalScale());
    CopyPictures(original, copy);
    for (const engine::Transform* child : source.Children()) CopyTree(*child, placed);
    // Set last, once the pictures and the whole subtree are in place.
    copy.SetActive(original.ActiveSelf());
    return copy;
}

void StageObjectCopy::CopyPictures(const engine::GameObject& source, engine::GameObject& copy) {
    for (const engine::SpriteRenderer* picture : source.GetComponents<engine::SpriteRenderer>()) {
        auto& copied = copy.AddComponent<engine::SpriteRenderer>(picture->Sprite(), picture->Size());
        copied.SetColor(picture->GetColor());
    }
}
