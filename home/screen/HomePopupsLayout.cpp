/*
 * Builds the bonus and profile popups in code and returns each one hidden. Both start from Popup,
 * which makes the page, backdrop and panel. The popup component goes on the page, while texts and
 * buttons go under the panel, so hiding the page hides everything. Texts created empty are only
 * placeholders, kept through the popup's fields for later filling.
 */
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/view/UiView.h"
#include "home/screen/HomeLook.h"
#include "home/screen/PopupInfoUpgrade.h"
#include "home/screen/PopupProfile.h"

namespace {

using Look = HomeLook;

// A hidden popup page with its dimmed backdrop and panel; returns the panel.
engine::Transform& Popup(const char* name, engine::Transform& parent, engine::GameObject*& page) {
    // The caller gets two objects: the panel as the return value, for the contents, and the page
    // through the reference, for the component and for hiding.
    engine::RectTransform& root = Widgets::Page(name, parent);
    root.GetGameObject().AddComponent<engine::UiView>();
    Widgets::Picture("Dim", root, {{0, 0}, {1080, 1920}}, Look::Dim).SetPicture("");
    engine::Image& panel = Widgets::Picture("Panel", root, Look::PopupBox, Look::Panel);
    panel.SetPicture("");
    page = &root.GetGameObject();
    return panel.GetTransform();
}

}  // namespace

// Positions are relative to the panel's centre. The close button at (420, 690), 100 wide and high,
// reaches 470 and 740, just inside the panel's edges at 480 and 750.
PopupInfoUpgrade& PopupInfoUpgrade::Build(engine::Transform& parent) {
    engine::GameObject* page = nullptr;
    engine::Transform& panel = Popup("PopupInfoUpgrade", parent, page);
    auto& popup = page->AddComponent<PopupInfoUpgrade>();
    Widgets::Text("Title", panel, Look::PopupTitleBox, "Your bonuses", 64, Look::Text);
    Widgets::Text("HeartTitle", panel, {{0, 250}, {800, 70}}, "Hearts from battles", 44, Look::Text);
    popup.heartPercent = &Widgets::Text("HeartPercent", panel, {{0, 160}, {400, 90}}, "", 64, Look::Play);
    Widgets::Text("ExpTitle", panel, {{0, -50}, {800, 70}}, "Rank experience", 44, Look::Text);
    popup.expPercent = &Widgets::Text("ExpPercent", panel, {{0, -140}, {400, 90}}, "", 64, Look::Play);
    popup.closeButton = &Widgets::Button("CloseButton", panel, Look::CloseBox, Look::TopBar, "X", 48);
    // The page is hidden once its fields are set, so whoever shows it first finds the popup fully
    // wired.
    page->SetActive(false);
    return popup;
}

PopupProfile& PopupProfile::Build(engine::Transform& parent) {
    engine::GameObject* page = nullptr;
    engine::Transform& panel = Popup("PopupProfile", parent, page);
    auto& popup = page->AddComponent<PopupProfile>();
    Widgets::Text("Title", panel, Look::PopupTitleBox, "Profile", 64, Look::Text);
    engine::Image& field = Widgets::Picture("NameField", panel, {{0, 420}, {700, 110}}, Look::Light);
    field.SetPicture("");
    auto& input = field.GetGameObject().AddComponent<engine::InputField>();
    // The text is a child of the field's picture. At 680x100 inside 700x110, it leaves a margin of
    // 10 at the sides and 5 above and below.
    input.textComponent = &Widgets::Text("Text", field.GetTransform(), {{0, 0}, {680, 100}}, "", 48, Look::Text);
    popup.inputField = &input;
    popup.rank = &Widgets::Text("Rank", panel, {{0, 250}, {700, 80}}, "", 48, Look::Text);
    popup.exp = &Widgets::Text("Exp", panel, {{0, 160}, {700, 80}}, "", 44, Look::Text);
    // The three switches share one row layout and differ only in the last argument, their place in
    // the row: -1, 0 and 1.
    popup.btnSound = &Widgets::Switch("BtnSound", "Sound", panel, Look::Switches, -1);
    popup.btnMusic = &Widgets::Switch("BtnMusic", "Music", panel, Look::Switches, 0);
    popup.btnVibration = &Widgets::Switch("BtnVibration", "Vibration", panel, Look::Switches, 1);
    popup.btnPolicy = &Widgets::Button("BtnPolicy", panel, {{0, -330}, {420, 110}}, Look::Mode, "Privacy policy");
    popup.versionText = &Widgets::Text("Version", panel, {{0, -620}, {700, 60}}, "", 34, Look::Text);
    popup.btnClose = &Widgets::Button("BtnClose", panel, Look::CloseBox, Look::TopBar, "X", 48);
    popup.onSoundSprite = {"SoundOn"};
    popup.offSoundSprite = {"SoundOff"};
    popup.onMusicSprite = {"MusicOn"};
    popup.offMusicSprite = {"MusicOff"};
    popup.onVibrationSprite = {"VibrationOn"};
    popup.offVibrationSprite = {"VibrationOff"};
    page->SetActive(false);
    return popup;
}
