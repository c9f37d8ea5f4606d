#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Toggle.h"
#include "foundation/ui/SettingEnum.h"

// A toggle that switches one stored setting; the toggle is on while the setting is off. The
// audio channels follow at the next start, when the audio front applies the stored settings.
class ToggleSetting : public engine::Component {
public:
    static constexpr const char* BackgroundName = "Background";

    SettingEnum SettingType = SettingEnum::MUSIC;
    engine::WeakRef<engine::GameObject> IconOn;
    engine::WeakRef<engine::GameObject> IconOff;

    // A switch under the parent: its toggle, the two icons and the "Background".
    static ToggleSetting& Build(engine::Transform& parent, SettingEnum type);

    void OnCreate() override;
    void Start() override;

    void SetDefault();
    void SetOnOff(bool flag);

private:
    bool Setting() const;
    void StoreSetting(bool on) const;
    // The icons and the background for the toggle's state.
    void ShowState(bool toggleOn) const;

    engine::WeakRef<engine::Toggle> _toggle;
};
