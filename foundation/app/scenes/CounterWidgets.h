#pragma once

#include "engine/math/Color.h"
#include "foundation/app/scenes/Widgets.h"

class CoinGroup;
class StarGroup;

// The balance counters as the screens show them: a bar with the currency's picture at its left end
// and the balance beside it. The scene's look table gives the box and the colours.
class CounterWidgets {
public:
    struct Look {
        Widgets::Box box;
        engine::Color bar;
        engine::Color icon;
        engine::Color ink;
    };

    static CoinGroup& Coins(engine::Transform& parent, const Look& look);
    static StarGroup& Stars(engine::Transform& parent, const Look& look);
};
