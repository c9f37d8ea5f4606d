/*
 * Gives UI tests a fixture that owns one engine, fixes the screen at 1080 by 1920 and adds an
 * event system before each test body runs. The builders stack: a canvas comes first, its transform
 * serves as parent for a rectangle, and a button is such a rectangle with an image and a click
 * counter added.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/device/Screen.h"

namespace engine::uitest {

// An engine with a screen of a known size, an event system and builders for canvases and elements.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        events = &engine.CreateObject("EventSystem").AddComponent<EventSystem>();
    }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& object = engine.CreateObject<RectTransform>(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // The cast is to a reference, so an object created without a RectTransform throws
    // std::bad_cast here and never yields null.
    static RectTransform& RectOf(GameObject& object) { return dynamic_cast<RectTransform&>(object.GetTransform()); }
    static RectTransform& RectOf(Component& component) { return RectOf(component.GetGameObject()); }

    // A centre-anchored rectangle at this anchored position and size.
    RectTransform& MakeRect(const std::string& name, Transform& parent, Vector2 position = {}, Vector2 size = {100, 100}) {
        auto& rect = RectOf(engine.CreateObject<RectTransform>(name, &parent));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // The listener holds a reference to `clicks`, so the caller's counter has to stay alive for as
    // long as the button can be clicked.
    Button& MakeButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size, int& clicks) {
        RectTransform& rect = MakeRect(name, parent, position, size);
        rect.GetGameObject().AddComponent<Image>();
        auto& button = rect.GetGameObject().AddComponent<Button>();
        button.AddListener([&clicks] { ++clicks; });
        return button;
    }

    Engine engine;
    EventSystem* events = nullptr;
};

}  // namespace engine::uitest
