/*
 * Builds the toolkit's overlay in code: a canvas with a dimmed loading popup and a toast, both
 * left switched off. Small helpers make the rectangles and pictures, CreatePopup and CreateToast
 * assemble the two parts, and Create stores pointers to them in the canvas component. Those
 * pointers do not own anything; they refer to components on child objects of the canvas. Whoever
 * shows the popup or the toast has to activate its object first or through its component.
 */
#include "toolkit/common/NqCommonCanvas.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/common/NqCommonPopupLoading.h"
#include "toolkit/common/RotateLoop.h"
#include "toolkit/common/ToastNoVideo1.h"

namespace NqToolKit {

namespace {

engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
    return engine::RectTransform::Create(name, parent, size);
}

// The size is left empty because stretching takes the extent from the parent.
engine::RectTransform& MakeFullScreen(const std::string& name, engine::Transform& parent) {
    engine::RectTransform& rect = MakeRect(name, parent, {});
    rect.StretchToParent();
    return rect;
}

// Uses one size for both the rectangle and the picture, so the two always agree. The picture takes
// no taps, which leaves them to whatever lies behind it.
engine::Image& MakePicture(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                           engine::Vector2 size, const std::string& picture) {
    engine::RectTransform& rect = MakeRect(name, parent, size);
    rect.SetAnchoredPosition(position);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetPicture(picture, size);
    image.raycastTarget = false;
    return image;
}

NqCommonPopupLoading& CreatePopup(engine::Transform& canvas) {
    engine::RectTransform& popup = MakeFullScreen("PopupLoading", canvas);
    // The dimmer covers the screen and catches the taps meant for what lies beneath.
    popup.GetGameObject().AddComponent<engine::Image>().SetColor(engine::Color::Black().WithAlpha(0.6f));
    // The rotation component sits on the spinner's own object, so the ad icon beside it does not
    // turn.
    MakePicture("Spinner", popup, {0, 40}, {160, 160}, NqCommonCanvas::SPINNER_PICTURE)
        .GetGameObject()
        .AddComponent<RotateLoop>();
    NqCommonPopupLoading& loading = popup.GetGameObject().AddComponent<NqCommonPopupLoading>();
    // The popup component is given the icon's whole object rather than its image, so the icon can
    // be switched on and off separately from the spinner.
    loading.IconAds = &MakePicture("IconAds", popup, {0, -110}, {120, 60}, NqCommonCanvas::ICON_ADS_PICTURE)
                           .GetGameObject();
    // Switched off last, once the children and the component's pointer are in place.
    popup.GetGameObject().SetActive(false);
    return loading;
}

// Builds a full-screen holder with a background of 820 by 130 and a label stretched over it.
// Neither graphic takes taps, so the game underneath stays usable while the toast is up.
ToastNoVideo1& CreateToast(engine::Transform& canvas) {
    engine::RectTransform& toast = MakeFullScreen("ToastNoVideo", canvas);
    ToastNoVideo1& component = toast.GetGameObject().AddComponent<ToastNoVideo1>();
    engine::RectTransform& background = MakeRect("Background", toast, {820, 130});
    // The component gets direct pointers to its background and label, so both must stay alive as
    // long as it does.
    component.bg = &background.GetGameObject().AddComponent<engine::Image>();
    component.bg->raycastTarget = false;
    engine::RectTransform& text = MakeFullScreen("Text", background);
    component.text = &text.GetGameObject().AddComponent<engine::Label>();
    component.text->fontSize = 44;
    component.text->raycastTarget = false;
    toast.GetGameObject().SetActive(false);
    return component;
}

void MakeCanvas(engine::GameObject& object) {
    auto& canvas = object.AddComponent<engine::Canvas>();
    // The high order of 30000 puts this canvas over any canvas with a lower one.
    canvas.sortingOrder = NqCommonCanvas::SORTING_ORDER;
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;
}

}  // namespace

NqCommonCanvas& NqCommonCanvas::Create(engine::Transform& parent) {
    // The object is created under the given parent, so it shares that parent's lifetime.
    engine::GameObject& object = parent.GetEngine().CreateObject<engine::RectTransform>(RESOURCE_NAME, &parent);
    MakeCanvas(object);
    NqCommonCanvas& canvas = object.AddComponent<NqCommonCanvas>();
    canvas.PopupLoading = &CreatePopup(object.GetTransform());
    canvas.goToastNoVideo = &CreateToast(object.GetTransform());
    return canvas;
}

}  // namespace NqToolKit
