/*
 * Builds the sample panel's screen in code: a scaled canvas, a tab bar, and two panels filled with
 * button grids. Two constant tables drive the grids, each pairing an object name with a pointer to
 * the ModExample field that receives the button. Create adds the component first, because the
 * later steps write their buttons and panels into it. All of this has to finish before the
 * component's Start, which reads those fields once.
 */
#include "toolkit/common/ModExampleLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

namespace {

// Used for the bar's own height, for the vertical place of the tab buttons and for the height
// taken off the panels, so the three change together.
constexpr float TAB_BAR_HEIGHT = 160;

engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 size) {
    return engine::RectTransform::Create(name, parent, size);
}

// Two columns from the top of the parent downward.
engine::Vector2 GridPosition(std::size_t index) {
    // Even indices go left and odd ones right. The columns stand 540 apart, which leaves a gap of
    // 40 between buttons 500 wide. Index 0 gives (-270, -54), index 1 gives (270, -54) and index 2
    // gives (-270, -162), since the half step puts a position in the middle of its row.
    const float column = index % 2 == 0 ? -270.0f : 270.0f;
    const float row = static_cast<float>(index / 2);
    return {column, -ModExampleLayout::ROW_STEP * (row + 0.5f)};
}

// The order here is the order on screen, left to right and then down. The 28 entries fill 14 rows,
// the last one at -1458. To add a button, add its field to ModExample and a line here; the name
// must keep its three-letter prefix, which the label drops.
constexpr ModExampleLayout::Entry kCommonButtons[] = {
    {"BtnLogTutorialBegin", &ModExample::BtnLogTutorialBegin},
    {"BtnLogTutorialEnd", &ModExample::BtnLogTutorialEnd},
    {"BtnLogTutorialStep", &ModExample::BtnLogTutorialStep},
    {"BtnLogSettingSound", &ModExample::BtnLogSettingSound},
    {"BtnLogSettingMusic", &ModExample::BtnLogSettingMusic},
    {"BtnLogSettingVibrate", &ModExample::BtnLogSettingVibrate},
    {"BtnLogRateShow", &ModExample::BtnLogRateShow},
    {"BtnLogRateNotNow", &ModExample::BtnLogRateNotNow},
    {"BtnLogRateSubmit", &ModExample::BtnLogRateSubmit},
    {"BtnLogSpendVirtual", &ModExample::BtnLogSpendVirtual},
    {"BtnLogEarnVirtual", &ModExample::BtnLogEarnVirtual},
    {"BtnLogCampaignDay", &ModExample::BtnLogCampaignDay},
    {"BtnLogCampaignSession", &ModExample::BtnLogCampaignSession},
    {"BtnLogCampaignFirstOpen", &ModExample::BtnLogCampaignFirstOpen},
    {"BtnLogGeneralUserActive", &ModExample::BtnLogGeneralUserActive},
    {"BtnLogLevelStart", &ModExample::BtnLogLevelStart},
    {"BtnLogLevelEnd", &ModExample::BtnLogLevelEnd},
    {"BtnLogCampaignLevelUp", &ModExample::BtnLogCampaignLevelUp},
    {"BtnLogCampaignMatchStart", &ModExample::BtnLogCampaignMatchStart},
    {"BtnLogCampaignAdTotalView", &ModExample::BtnLogCampaignAdTotalView},
    {"BtnLogCampaignInterView", &ModExample::BtnLogCampaignInterView},
    {"BtnLogCampaignRewardView", &ModExample::BtnLogCampaignRewardView},
    {"BtnFetchData", &ModExample::BtnFetchData},
    {"BtnUnlockAchievementLevel", &ModExample::BtnUnlockAchievementLevel},
    {"BtnCrossFrameShow", &ModExample::BtnCrossFrameShow},
    {"BtnCrossListShow", &ModExample::BtnCrossListShow},
    {"BtnCrossFrameClick", &ModExample::BtnCrossFrameClick},
    {"BtnCrossListClick", &ModExample::BtnCrossListClick},
};

// Eight entries make four rows, the last at -378.
constexpr ModExampleLayout::Entry kAdsButtons[] = {
    {"BtnLogAdVideoLoadSuccess", &ModExample::BtnLogAdVideoLoadSuccess},
    {"BtnLogAdVideoShow", &ModExample::BtnLogAdVideoShow},
    {"BtnLogAdVideoLoadFailed", &ModExample::BtnLogAdVideoLoadFailed},
    {"BtnLogAdInterLoadSuccess", &ModExample::BtnLogAdInterLoadSuccess},
    {"BtnLogAdInterShow", &ModExample::BtnLogAdInterShow},
    {"BtnLogAdInterLoadFailed", &ModExample::BtnLogAdInterLoadFailed},
    {"BtnLogAdBannerShow", &ModExample::BtnLogAdBannerShow},
    {"BtnLogAdAppOpenShow", &ModExample::BtnLogAdAppOpenShow},
};

}  // namespace

// Builds the whole screen and returns the component. The returned reference is not an owning one:
// the component belongs to the canvas object created here.
ModExample& ModExampleLayout::Create(engine::Engine& engine) {
    engine::GameObject& object = engine.CreateObject<engine::RectTransform>("ModExample");
    object.AddComponent<engine::Canvas>();
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    // Weighs width and height equally when scaling from the 1080 by 1920 reference, so neither
    // side alone decides the button size.
    scaler.matchWidthOrHeight = 0.5f;
    ModExample& panel = object.AddComponent<ModExample>();
    MakeTabs(panel, object.GetTransform());
    engine::GameObject& common = MakePanel("PanelAnalyticsCommon", object.GetTransform());
    MakeGrid(panel, common.GetTransform(), kCommonButtons);
    panel.PanelAnalyticsCommon = common;
    engine::GameObject& ads = MakePanel("PanelAnalyticsAds", object.GetTransform());
    MakeGrid(panel, ads.GetTransform(), kAdsButtons);
    panel.PanelAnalyticsAds = ads;
    return panel;
}

void ModExampleLayout::MakeTabs(ModExample& panel, engine::Transform& canvas) {
    engine::RectTransform& bar = MakeRect("Tabs", canvas, {0, TAB_BAR_HEIGHT});
    // Both anchors lie on the top edge, from left to right, so the bar takes its width from the
    // canvas and the size's 0 adds nothing to it.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, 0});
    // MakeButton measures from the parent's top centre, so -80 is the middle of a bar 160 high.
    panel.BtnTabAnalyticsCommon = MakeButton("BtnTabAnalyticsCommon", bar, {-270, -TAB_BAR_HEIGHT / 2});
    panel.BtnTabAnalyticsAds = MakeButton("BtnTabAnalyticsAds", bar, {270, -TAB_BAR_HEIGHT / 2});
}

engine::GameObject& ModExampleLayout::MakePanel(const std::string& name, engine::Transform& canvas) {
    engine::RectTransform& rect = MakeRect(name, canvas, {});
    rect.StretchToParent();
    // On a stretched rectangle the size is relative to the parent, so the negative value makes the
    // panel 160 shorter than the canvas.
    rect.SetSizeDelta({0, -TAB_BAR_HEIGHT});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -TAB_BAR_HEIGHT / 2});
    return rect.GetGameObject();
}

// N is deduced from the table, so the loop follows the table's length with no separate count to
// maintain.
template <std::size_t N>
void ModExampleLayout::MakeGrid(ModExample& panel, engine::Transform& parent, const Entry (&entries)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        // The member pointer selects which field of the panel receives the new button.
        panel.*(entries[i].field) = MakeButton(entries[i].name, parent, GridPosition(i));
    }
}

// Makes one object holding the image and the button, with a child for the label. The name needs at
// least three characters, because substr(3) throws std::out_of_range on a shorter one.
engine::Button& ModExampleLayout::MakeButton(const std::string& name, engine::Transform& parent,
                                             engine::Vector2 position) {
    engine::RectTransform& rect = MakeRect(name, parent, {BUTTON_WIDTH, BUTTON_HEIGHT});
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetAnchoredPosition(position);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetPicture("Button", {BUTTON_WIDTH, BUTTON_HEIGHT});
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    // The button and its image sit on the same object, so the pointer stays good for as long as
    // that object lives.
    button.targetGraphic = &image;
    engine::RectTransform& text = MakeRect("Text", rect, {});
    text.StretchToParent();
    auto& label = text.GetGameObject().AddComponent<engine::Label>();
    // "BtnLogRateShow" reads "LogRateShow".
    label.SetText(name.substr(3));
    label.fontSize = 32;
    // The label covers the whole button, so it is taken out of hit testing and the tap reaches the
    // image beneath.
    label.raycastTarget = false;
    return button;
}

}  // namespace NqToolKit
