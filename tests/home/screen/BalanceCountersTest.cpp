#include <algorithm>
#include <string>
#include <vector>

#include "battle/progression/PopupSeriesPK.h"
#include "engine/tween/Tweens.h"
#include "foundation/app/ScreenshotController.h"
#include "foundation/save/CoinGroup.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/save/StarGroup.h"
#include "tests/home/makeover/MakeoverBed.h"

namespace {

// The home and the makeover show the coins, the series picker the stars: each counter shows the
// balance when its screen opens and follows every change with a pulse.
class BalanceCountersTest : public MakeoverBed {
protected:
    template <typename Counter>
    std::vector<Counter*> Shown() {
        std::vector<Counter*> shown;
        for (Counter* counter : engine.FindAll<Counter>()) {
            if (counter->GetGameObject().ActiveInHierarchy()) shown.push_back(counter);
        }
        return shown;
    }
    // The one counter of that kind on the screen, settled after its first pulse.
    template <typename Counter>
    Counter& Only() {
        const std::vector<Counter*> shown = Shown<Counter>();
        EXPECT_EQ(shown.size(), 1u);
        engine.StepSeconds(0.5f);
        return *shown.front();
    }
    template <typename Counter>
    void ExpectFollows(Counter& counter, const engine::WeakRef<engine::Label>& label, void (*set)(int), int value) {
        EXPECT_FALSE(engine::Tweens::IsTweening(*counter.icon));
        set(value);
        EXPECT_EQ(label->Text(), std::to_string(value));
        EXPECT_TRUE(engine::Tweens::IsTweening(*counter.icon));
    }
};

TEST_F(BalanceCountersTest, HomePickerAndMakeoverShowTheirBalance) {
    ResourcesManager::SetCoin(240);
    ResourcesManager::SetStar(35);
    PlayerPrefsData::SetTutorialBattleFinished(true);
    PlayerPrefsData::SetPK_DayNo(3);
    EnterHome();
    engine.Step();

    CoinGroup& home = Only<CoinGroup>();
    EXPECT_NE(Object("HomeScreen/CoinGroup"), nullptr);
    EXPECT_EQ(home.txtCoin->Text(), "240");
    EXPECT_TRUE(Shown<StarGroup>().empty());
    ExpectFollows(home, home.txtCoin, &ResourcesManager::SetCoin, 180);

    PopupSeriesPK::Instance()->ShowWithTutorial();
    engine.StepFrames(2);
    StarGroup& stars = Only<StarGroup>();
    EXPECT_EQ(stars.txtStar->Text(), "35");
    ExpectFollows(stars, stars.txtStar, &ResourcesManager::SetStar, 15);
    PopupSeriesPK::Instance()->Inactive();

    EnterMakeover();
    CoinGroup& makeover = Only<CoinGroup>();
    EXPECT_NE(Object("MakeoverCanvas/CoinGroup"), nullptr);
    EXPECT_EQ(makeover.txtCoin->Text(), "180");
    ExpectFollows(makeover, makeover.txtCoin, &ResourcesManager::SetCoin, 1180);
    const auto& hidden = Find<ScreenshotController>("ScreenshotController").listHideGO;
    EXPECT_TRUE(std::ranges::any_of(hidden, [&](const auto& object) { return object.Get() == &makeover.GetGameObject(); }))
        << "the photo leaves the balance out";
    // The home's counter went with its scene and no longer listens.
    ResourcesManager::SetCoin(20);
    EXPECT_EQ(makeover.txtCoin->Text(), "20");
}

}  // namespace
