#include "toolkit/common/NqCommonCanvas.h"

#include "engine/core/Engine.h"
#include "toolkit/common/NqCommonPopupLoading.h"
#include "toolkit/common/RotateLoop.h"
#include "toolkit/common/ToastNoVideo1.h"

namespace NqToolKit {

namespace {

NqCommonPopupLoading& CreatePopup(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject& popup = engine.CreateObject("PopupLoading", &canvas);
    engine.CreateObject("Spinner", &popup.GetTransform()).AddComponent<RotateLoop>();
    NqCommonPopupLoading& loading = popup.AddComponent<NqCommonPopupLoading>();
    loading.IconAds = &engine.CreateObject("IconAds", &popup.GetTransform());
    popup.SetActive(false);
    return loading;
}

ToastNoVideo1& CreateToast(engine::Engine& engine, engine::Transform& canvas) {
    engine::GameObject& toast = engine.CreateObject("ToastNoVideo", &canvas);
    ToastNoVideo1& component = toast.AddComponent<ToastNoVideo1>();
    component.bg = &engine.CreateObject("Background", &toast.GetTransform());
    engine.CreateObject("Text", &component.bg->GetTransform());
    toast.SetActive(false);
    return component;
}

}  // namespace

NqCommonCanvas& NqCommonCanvas::Create(engine::Transform& parent) {
    engine::Engine& engine = parent.GetEngine();
    engine::GameObject& object = engine.CreateObject(RESOURCE_NAME, &parent);
    NqCommonCanvas& canvas = object.AddComponent<NqCommonCanvas>();
    canvas.PopupLoading = &CreatePopup(engine, object.GetTransform());
    canvas.goToastNoVideo = &CreateToast(engine, object.GetTransform());
    return canvas;
}

}  // namespace NqToolKit
