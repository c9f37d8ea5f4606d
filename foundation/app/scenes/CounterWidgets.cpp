/*
 * Builds a coin or star counter from one shared layout. Bar creates the background, icon and
 * number label and returns pointers to them; Place adds the counter component to the bar's root
 * and connects it to the label and icon. Coins and Stars differ in the component type, the names
 * and the label field they pass.
 */
#include "foundation/app/scenes/CounterWidgets.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/CoinGroup.h"
#include "foundation/save/StarGroup.h"

namespace {

// The bar's pieces, laid out from its box: a square picture at the left end, the number in the rest.
struct Pieces {
    engine::RectTransform* root = nullptr;
    engine::Transform* icon = nullptr;
    engine::Label* text = nullptr;
};

Pieces Bar(const std::string& name, const std::string& picture, engine::Transform& parent,
           const CounterWidgets::Look& look) {
    const engine::Vector2 size = look.box.size;
    // The picture is a square as high as the box, and the other sizes follow from it. In a box of
    // 400 by 100, measured from its centre, the icon spans -200 to -100, the background -150 to
    // 200, starting behind the icon's middle, and the text -90 to 190.
    const float side = size.y;
    Pieces pieces;
    pieces.root = &Widgets::Rect(name, parent, look.box);
    Widgets::Picture("Bar", *pieces.root, {{side * 0.25f, 0}, {size.x - side * 0.5f, size.y * 0.8f}}, look.bar)
        .SetPicture("");
    // The one string names both the object and the picture it shows.
    pieces.icon = &Widgets::Picture(picture, *pieces.root, {{(side - size.x) * 0.5f, 0}, {side, side}}, look.icon)
                       .GetTransform();
    const float textWidth = size.x - side * 1.2f;
    pieces.text = &Widgets::Text("Amount", *pieces.root, {{(size.x - textWidth) * 0.5f - side * 0.1f, 0}, {textWidth, side}},
                                 "", static_cast<int>(side * 0.5f), look.ink);
    return pieces;
}

// The counter on its bar, shown from its label and pulsing its picture.
template <typename Counter>
Counter& Place(const std::string& name, const std::string& picture, engine::Transform& parent,
               const CounterWidgets::Look& look, engine::WeakRef<engine::Label> Counter::*label) {
    const Pieces pieces = Bar(name, picture, parent, look);
    auto& counter = pieces.root->GetGameObject().AddComponent<Counter>();
    // label is a pointer to a member, which lets one template fill txtCoin or txtStar.
    counter.*label = pieces.text;
    counter.icon = pieces.icon;
    return counter;
}

}  // namespace

CoinGroup& CounterWidgets::Coins(engine::Transform& parent, const Look& look) {
    return Place<CoinGroup>("CoinGroup", "Coin", parent, look, &CoinGroup::txtCoin);
}

StarGroup& CounterWidgets::Stars(engine::Transform& parent, const Look& look) {
    return Place<StarGroup>("StarGroup", "Star", parent, look, &StarGroup::txtStar);
}
