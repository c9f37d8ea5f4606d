/*
 * Builds the series picker's object tree in code and hands back the finished component with its
 * references filled in. Build makes the page and the panel, then calls List once for each tab.
 * List makes a scroll view with a recycling adapter and gives that adapter Card as its item
 * factory, so cards come into being when an adapter asks for one, not while the page is laid out.
 * The page is switched off as the last step, after the references are set.
 */
#include <string>

#include "battle/progression/PopupSeriesPK.h"
#include "battle/progression/SeriesPKListAdapter.h"
#include "battle/progression/SeriesPickerLook.h"
#include "battle/progression/SeriesPrefab.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/view/UiView.h"

namespace {

using Look = SeriesPickerLook;

// Makes one card under the list's content and returns its root object, whose SeriesPrefab holds
// references to the parts. The four buttons share one box, so they cover each other unless at most
// one is active at a time.
engine::GameObject& Card(engine::Transform& content) {
    engine::RectTransform& root = Widgets::Rect("SeriesCard", content, {{0, 0}, Look::CardSize});
    auto& card = root.GetGameObject().AddComponent<SeriesPrefab>();
    engine::Image& back = Widgets::Picture("Series", root, {{0, 0}, Look::CardSize}, Look::Card);
    back.SetPicture("");
    engine::Transform& face = back.GetTransform();
    card.thumbnail = &Widgets::Picture("Thumbnail", face, Look::CardThumbBox, {1, 1, 1});
    card.title = &Widgets::Text("Title", face, Look::CardTitleBox, "", 48, Look::Text);
    card.price = &Widgets::Text("Price", face, Look::CardPriceBox, "", 40, Look::Text);
    card.playButton = &Widgets::Button("PlayButton", face, Look::CardButtonBox, Look::Play, "Play");
    card.unlockButton = &Widgets::Button("UnlockButton", face, Look::CardButtonBox, Look::Unlock, "Unlock");
    card.adsButton = &Widgets::Button("AdsButton", face, Look::CardButtonBox, Look::Video, "+20 Stars");
    card.tryOnButton = &Widgets::Button("TryOnButton", face, Look::CardButtonBox, Look::Video, "Try once");
    return root.GetGameObject();
}

// One tab's page: a clipped scroll view whose recycling list makes the cards.
engine::GameObject& List(const std::string& name, engine::Transform& parent, SeriesType type, PopupSeriesPK& picker,
                         engine::Transform*& content) {
    engine::RectTransform& viewport = Widgets::Rect(name, parent, Look::ListBox);
    viewport.GetGameObject().AddComponent<engine::RectClip>();
    engine::RectTransform& inner = Widgets::Rect("Content", viewport, {});
    // Anchored to the top edge across the full width, with the pivot at the top centre: the
    // content is as wide as the viewport and any height it gains extends downward.
    inner.SetAnchors({0, 1}, {1, 1});
    inner.SetPivot({0.5f, 1});
    inner.SetSizeDelta({0, 0});
    inner.SetAnchoredPosition({0, 0});
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &inner;
    auto& adapter = viewport.GetGameObject().AddComponent<SeriesPKListAdapter>();
    adapter.parameters.seriesType = type;
    adapter.parameters.scrollRect = &scroll;
    adapter.parameters.itemSize = Look::CardSize;
    adapter.parameters.spacing = {0, Look::CardSpacing};
    adapter.parameters.padding = 10;
    // Captures nothing, so the adapter can keep this factory and call it long after List has
    // returned.
    adapter.parameters.itemPrefab = [](engine::Transform& cells) -> engine::GameObject& { return Card(cells); };
    adapter.picker = &picker;
    content = &inner;
    return viewport.GetGameObject();
}

}  // namespace

PopupSeriesPK& PopupSeriesPK::Build(engine::Transform& parent) {
    engine::RectTransform& page = Widgets::Page("PopupSeriesPK", parent);
    page.GetGameObject().AddComponent<engine::UiView>();
    Widgets::Picture("Dim", page, {{0, 0}, {1080, 1920}}, Look::Dim).SetPicture("");
    auto& picker = page.GetGameObject().AddComponent<PopupSeriesPK>();
    engine::Image& panel = Widgets::Picture("Panel", page, Look::PopupBox, Look::Panel);
    panel.SetPicture("");
    engine::Transform& body = panel.GetTransform();
    Widgets::Text("Title", body, Look::TitleBox, "PK Series", 64, Look::Text);
    CounterWidgets::Stars(body, Look::Stars);
    picker.homeButton = &Widgets::Button("HomeButton", body, Look::CloseBox, Look::Close, "X", 48);
    picker.freeButton = &Widgets::Button("FreeButton", body, Look::TabFreeBox, Look::Tab, "Free");
    picker.vipButton = &Widgets::Button("VipButton", body, Look::TabVipBox, Look::Tab, "VIP");
    // List fills these through its reference parameter; the free list's content goes on to
    // picker.freeContent below.
    engine::Transform* freeContent = nullptr;
    engine::Transform* vipContent = nullptr;
    picker.freeTab = &List("FreeTab", body, SeriesType::Free, picker, freeContent);
    picker.vipTab = &List("VipTab", body, SeriesType::Vip, picker, vipContent);
    picker.freeContent = freeContent;
    // Indexes 0 to 3 give the names StarFx1 to StarFx4, and the effects share one box.
    for (std::size_t i = 0; i < picker.starFx.size(); ++i) {
        engine::RectTransform& fx = Widgets::Rect("StarFx" + std::to_string(i + 1), body, Look::StarFxBox);
        picker.starFx[i] = &fx.GetGameObject().AddComponent<engine::ParticleSystem>();
    }
    page.GetGameObject().SetActive(false);
    return picker;
}
