/*
 * Presents the next city, unlocks it in the save and leads the player on to the rank screen. Show
 * does the unlocking at once, dresses the skeleton banner in a skin combined from several parts,
 * and a second later resets the PK hearts. The get button then runs a chain in which each step
 * starts from the callback of the one before: GetStep, GetReward, ShowSeries. Callbacks hold the
 * popup weakly and stop when it is gone.
 */
#include "battle/progression/PopupUnlockNewCity.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/progression/UnlockLight.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/core/Helpers.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"

void PopupUnlockNewCity::Start() { Bind(); }

// The body runs once, whether Start or Show comes first, so the light gets a single spin and the
// button a single listener.
void PopupUnlockNewCity::Bind() {
    if (_bound) return;
    _bound = true;
    UnlockLight::Spin(lightCircle);
    engine::WeakRef<PopupUnlockNewCity> self(this);
    if (engine::Button* get = adsButton.Get()) {
        get->ReplaceListeners([self] {
            if (PopupUnlockNewCity* popup = self.Get()) popup->GetStep();
        });
    }
}

void PopupUnlockNewCity::Show(bool /*usingBG*/) {
    // Bound before the first frame too, so the get button works as soon as the banner shows.
    Bind();
    BaseUI::Show(true);
    UpdateCharacterSkin();
    const CityData* next = AssetsManager::HasInstance() ? AssetsManager::Instance().NextCityData() : nullptr;
    // A copy is kept before the city is unlocked, so the banner and the event logged a second
    // later name the same city, whatever NextCityData returns by then. Without a next city nothing
    // is unlocked and the banner is not loaded.
    _cityData = next ? std::optional<CityData>(*next) : std::nullopt;
    if (_cityData) DataManager::Instance().UnlockNewCity(_cityData->cityType);
    LoadBanner();
    AssetsManager::PlaySound2D("Newbanner_sfx");
    BattleTimers::After(*this, 1.0f, &PopupUnlockNewCity::LoadCoinAndStar);
    UnlockLight::GrowIn(*this, lightCircle);
}

void PopupUnlockNewCity::LoadBanner() {
    engine::SkeletonGraphic* banner = city.Get();
    if (!banner || !_cityData) return;
    banner->GetGameObject().SetActive(true);
    // The skeleton has to be loaded before the skins are looked up, because they are found in its
    // data.
    banner->Initialize(SkeletonFolder + _cityData->skeleton);
    if (engine::Image* icon = cityIcon.Get()) icon->SetPicture(_cityData->icon, icon->NativeSize());
    // Set before UpdateCombinedSkin, which reads it through AddEquipmentSkinsTo.
    _skinName = _cityData->skin;
    UpdateCombinedSkin();
    if (engine::AnimationState* state = banner->GetAnimationState()) state->SetAnimation(0, idleAnim, true);
}

// Called one second after Show. When no city was found, the event names the enum value after the
// current city instead.
void PopupUnlockNewCity::LoadCoinAndStar() {
    PlayerPrefsData::SetCurrentPKHeart(0);
    const CityType type = _cityData ? _cityData->cityType : Helpers::GetNextEnumValue(PlayerPrefsData::CurrentCity());
    BattleServices::LogEvent("pk_newcity", "pk_cityname", EnumName(type));
}

void PopupUnlockNewCity::GetStep() {
    AssetsManager::PlaySound2D("Click_sfx");
    engine::WeakRef<PopupUnlockNewCity> self(this);
    BattleServices::ShowInterstitial(GetPlacement, [self] {
        if (PopupUnlockNewCity* popup = self.Get()) popup->GetReward();
    });
}

// Second interstitial of the chain, under the home placement; ShowSeries waits for its callback.
void PopupUnlockNewCity::GetReward() {
    engine::WeakRef<PopupUnlockNewCity> self(this);
    BattleServices::ShowInterstitial(HomePlacement, [self] {
        if (PopupUnlockNewCity* popup = self.Get()) popup->ShowSeries();
    });
}

void PopupUnlockNewCity::ShowSeries() {
    Hide();
    if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupUnlockRank(true);
}

engine::Skeleton* PopupUnlockNewCity::Skeleton() const {
    engine::SkeletonGraphic* banner = city.Get();
    return banner ? banner->GetSkeleton() : nullptr;
}

// Rebuilds the base layer from nothing. If there is no skeleton yet the layer stays empty, and
// UpdateCombinedSkin adds the base once the banner is loaded.
void PopupUnlockNewCity::UpdateCharacterSkin() {
    engine::Skin skin("default");
    if (const engine::Skeleton* skeleton = Skeleton()) {
        if (const engine::Skin* base = skeleton->Data().FindSkin(baseSkin)) skin.AddSkin(*base);
    }
    _skin = std::move(skin);
}

void PopupUnlockNewCity::UpdateCombinedSkin() {
    engine::Skeleton* skeleton = Skeleton();
    if (!skeleton) return;
    if (!_skin) UpdateCharacterSkin();
    // The base of a freshly loaded banner.
    if (const engine::Skin* base = skeleton->Data().FindSkin(baseSkin)) _skin->AddSkin(*base);
    // Layers go on in a fixed order: the base, the city's skin, then the ribbon. The slots return
    // to their setup pose after the skin is set, so that they take their attachments from the new
    // skin.
    engine::Skin combined("character-combined");
    combined.AddSkin(*_skin);
    AddEquipmentSkinsTo(combined);
    skeleton->SetSkin(combined);
    skeleton->SetSlotsToSetupPose();
}

void PopupUnlockNewCity::AddEquipmentSkinsTo(engine::Skin& combinedSkin) {
    const engine::Skeleton* skeleton = Skeleton();
    if (!skeleton) return;
    // A name the skeleton does not know is skipped, and the banner is shown without that layer.
    for (const std::string* name : {&_skinName, &currentBanner}) {
        if (const engine::Skin* skin = skeleton->Data().FindSkin(*name)) combinedSkin.AddSkin(*skin);
    }
}

PopupUnlockNewCity& PopupUnlockNewCity::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupUnlockNewCity>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Transform& root = screen.GetTransform();
    engine::Image& light = Widgets::Decor("LightCircle", root, {{0, 200}, {1000, 1000}}, L::Light);
    popup.lightCircle = &light.GetGameObject();
    Widgets::Line("Title", root, "New city!", {0, 700}, L::TitleFont, L::ButtonText);
    auto& banner = Widgets::Rect("City", root,
            {{0, 200}, {800, 500}}).GetGameObject().AddComponent<engine::SkeletonGraphic>();
    // Stays hidden until LoadBanner has a city to show in it.
    banner.GetGameObject().SetActive(false);
    popup.city = &banner;
    popup.cityIcon = &Widgets::Panel("CityIcon", root, {{0, -200}, L::IconSize}, L::Card);
    popup.adsButton = &Widgets::PaddedButton("AdsButton", root, {{0, -450}, L::WideButton}, L::Video, "Get");
    screen.SetActive(false);
    return popup;
}
