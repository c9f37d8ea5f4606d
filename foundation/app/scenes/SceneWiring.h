#pragma once

#include <string>

#include "engine/core/Engine.h"

// How a scene's builder wires a controller: its fields in one designated-initializer struct passed to
// the controller's Wire, so a missing piece is a visible gap.
class SceneWiring {
public:
    // The fields struct a controller's Wire takes.
    template <typename Owner, typename Fields>
    static Fields FieldsOf(void (Owner::*)(const Fields&));

    // A controller on a new object held off until it is wired, so its creation hook sees its fields.
    template <typename T, typename Fields = decltype(FieldsOf(&T::Wire))>
    static T& AddWired(engine::Engine& engine, const std::string& name, const Fields& fields) {
        engine::GameObject& object = engine.CreateObject(name);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        component.Wire(fields);
        object.SetActive(true);
        return component;
    }
};
