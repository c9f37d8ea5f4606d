/*
 * Builds the body and face upgrade tracks with one shared helper, then the info button and the
 * doll's effect anchors. Each track is one large button with its labels, smaller buttons and
 * anchors as children. The level, percent and price texts start empty, and the result collects
 * pointers to the pieces for other code to fill and bind.
 */
#include "home/screen/UpgradePanelLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/screen/HomeLook.h"
#include "home/screen/SelfCareEffectDoll.h"

namespace {

using Look = HomeLook;

UpgradePanelLayout::Track MakeTrack(const char* name, const char* title, const Widgets::Box& area, engine::Transform& screen) {
    UpgradePanelLayout::Track track;
    // The prefix keeps the two tracks' object names apart: "SkinCare" gives "SkinCareGroup",
    // "SkinCareButton" and "SkinCareAdsButton".
    const std::string prefix(name);
    track.group = &Widgets::Button(prefix + "Group", screen, area, Look::Panel);
    engine::Transform& box = track.group->GetTransform();
    Widgets::Text("Title", box, Look::TrackTitleBox, title, 40, Look::Text);
    track.level = &Widgets::Text("Level", box, Look::TrackLevelBox, "", 34, Look::Text);
    track.percent = &Widgets::Text("Percent", box, Look::TrackPercentBox, "", 34, Look::Text);
    track.coinButton = &Widgets::Button(prefix + "Button", box, Look::TrackButtonBox, Look::Coin);
    track.price = &Widgets::Text("Price", track.coinButton->GetTransform(), {{0, 0}, Look::TrackButtonBox.size}, "", 36, Look::Light);
    // Takes the same box as the coin button, so just one of the two should be shown at a time.
    track.videoButton = &Widgets::Button(prefix + "AdsButton", box, Look::TrackButtonBox, Look::Video, "Free (video)", 34);
    // The chat and text rectangles serve as positions, for the speech bubble and the floating
    // texts.
    track.chat = &Widgets::Rect(prefix + "ChatPosition", box, Look::ChatBox);
    track.textOrigin = &Widgets::Rect(prefix + "TextPosition", box, {{0, 120}, {10, 10}});
    return track;
}

}  // namespace

UpgradePanelLayout UpgradePanelLayout::Build(engine::Transform& screen, engine::Transform& doll) {
    UpgradePanelLayout panel;
    panel.body = MakeTrack("UpgradeBody", "Body", Look::BodyTrackBox, screen);
    panel.face = MakeTrack("SkinCare", "Face", Look::FaceTrackBox, screen);
    panel.infoButton = &Widgets::Button("InfoButton", screen, {{480, -200}, Look::InfoBox.size}, Look::Side, "i", 48);
    auto& effects = doll.GetGameObject().AddComponent<SelfCare::SelfCareEffectDoll>();
    // Both effect points are children of the doll, so they move with it, and effects spawn at its
    // current place.
    effects.bodyFxPoint = &Widgets::Rect("BodyFxPoint", doll, {{0, -100}, {10, 10}});
    effects.skinCareFxPoint = &Widgets::Rect("SkinCareFxPoint", doll, {{0, 500}, {10, 10}});
    panel.effects = &effects;
    return panel;
}
