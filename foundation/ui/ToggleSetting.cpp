/*
 * Ties an engine toggle to one stored setting with the sense reversed: a setting that is on reads
 * as a toggle that is off. Start copies the stored value into the toggle and then listens; from
 * there a change redraws the icons and is written back to DataManager's settings. SettingType
 * picks the setting for both reading and writing, so the two switches must cover the same cases.
 */
#include "foundation/ui/ToggleSetting.h"

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/DataManager.h"
#include "foundation/app/scenes/Widgets.h"

namespace {
constexpr engine::Vector2 kSwitch{180, 180};
}  // namespace

ToggleSetting& ToggleSetting::Build(engine::Transform& parent, SettingEnum type) {
    engine::RectTransform& rect = Widgets::Rect("Toggle", parent, {{0, 0}, kSwitch});
    engine::GameObject& object = rect.GetGameObject();
    // The object stays inactive until SettingType and both icons are set, so nothing that waits
    // for an active object finds them half filled.
    object.SetActive(false);
    object.AddComponent<engine::Toggle>();
    Widgets::Backdrop(BackgroundName, rect, Widgets::PanelColor);
    auto& setting = object.AddComponent<ToggleSetting>();
    setting.SettingType = type;
    setting.IconOn = &Widgets::Picture("IconOn", rect, {{}, kSwitch}, engine::Color::White()).GetGameObject();
    setting.IconOff = &Widgets::Picture("IconOff", rect, {{}, kSwitch}, engine::Color::White()).GetGameObject();
    object.SetActive(true);
    return setting;
}

void ToggleSetting::OnCreate() { _toggle = GetComponent<engine::Toggle>(); }

void ToggleSetting::Start() {
    // Runs before the listener is added, so putting the stored value into the toggle does not come
    // back through SetOnOff as a new choice.
    SetDefault();
    if (engine::Toggle* toggle = _toggle.Get()) {
        toggle->OnValueChanged().Add([self = engine::WeakRef<ToggleSetting>(this)](bool flag) {
            if (ToggleSetting* setting = self.Get()) setting->SetOnOff(flag);
        });
    }
}

void ToggleSetting::SetDefault() {
    engine::Toggle* toggle = _toggle.Get();
    if (toggle == nullptr) return;
    // A stored true gives a toggle that is off, which ShowState draws as IconOn over an opaque
    // background.
    toggle->SetIsOn(!Setting());
    ShowState(toggle->IsOn());
}

void ToggleSetting::SetOnOff(bool flag) {
    ShowState(flag);
    engine::Toggle* toggle = _toggle.Get();
    // The toggle's own state wins over flag, which counts only when the toggle is gone; a toggle
    // that is on stores false.
    StoreSetting(!(toggle ? toggle->IsOn() : flag));
}

bool ToggleSetting::Setting() const {
    const SettingData& settings = DataManager::Instance().SettingData;
    switch (SettingType) {
        case SettingEnum::MUSIC: return settings.Music();
        case SettingEnum::SOUND: return settings.Sound();
        case SettingEnum::VIBRATION: return settings.Vibration();
    }
    // Reached only by a value outside the three cases, which then reads as on.
    return true;
}

void ToggleSetting::StoreSetting(bool on) const {
    SettingData& settings = DataManager::Instance().SettingData;
    switch (SettingType) {
        case SettingEnum::MUSIC: settings.SetMusic(on); return;
        case SettingEnum::SOUND: settings.SetSound(on); return;
        case SettingEnum::VIBRATION: settings.SetVibration(on); return;
    }
}

void ToggleSetting::ShowState(bool toggleOn) const {
    if (engine::GameObject* icon = IconOn.Get()) icon->SetActive(!toggleOn);
    if (engine::GameObject* icon = IconOff.Get()) icon->SetActive(toggleOn);
    // Looked up by name, so the child must keep BackgroundName; without it, or without its image,
    // only the icons change.
    engine::Transform* background = GetTransform().Find(BackgroundName);
    engine::Image* image = background ? background->GetGameObject().GetComponent<engine::Image>() : nullptr;
    if (image != nullptr) image->SetColor(engine::Color{1.0f, 1.0f, 1.0f, toggleOn ? 0.0f : 1.0f});
}
