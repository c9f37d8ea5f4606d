#pragma once

#include "engine/core/Event.h"

// The currency events, raised by ResourcesManager on every change of a balance.
class VEvents {
public:
    static engine::Event<int>& OnChangeCoin();
    static engine::Event<int>& OnChangeStar();
    static engine::Event<int>& OnChangeGem();
    static engine::Event<>& OnSpendCoin();
    static engine::Event<>& OnTakeCoin();
    static engine::Event<>& OnSpendStar();
    static engine::Event<>& OnTakeStar();

    // Drops every listener (a fresh run in tests).
    static void Reset();

private:
    struct Events {
        engine::Event<int> changeCoin, changeStar, changeGem;
        engine::Event<> spendCoin, takeCoin, spendStar, takeStar;
    };
    static Events& All();
};
