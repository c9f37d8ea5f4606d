#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/save/CoinGroup.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/save/StarGroup.h"
#include "foundation/save/VEvents.h"

using engine::PlayerPrefs;

namespace {

// Records every currency event with the coin and star balances its listeners see.
class EventRecorder {
public:
    EventRecorder() {
        VEvents::OnSpendCoin().Add([this] { Note("spendCoin"); });
        VEvents::OnTakeCoin().Add([this] { Note("takeCoin"); });
        VEvents::OnChangeCoin().Add([this](int v) { Note("changeCoin " + std::to_string(v)); });
        VEvents::OnSpendStar().Add([this] { Note("spendStar"); });
        VEvents::OnTakeStar().Add([this] { Note("takeStar"); });
        VEvents::OnChangeStar().Add([this](int v) { Note("changeStar " + std::to_string(v)); });
        VEvents::OnChangeGem().Add([this](int v) { Note("changeGem " + std::to_string(v)); });
    }
    std::vector<std::string> lines;

private:
    void Note(const std::string& event) {
        lines.push_back(event + " @" + std::to_string(ResourcesManager::Coin()) + "/" +
                        std::to_string(ResourcesManager::Star()));
    }
};

class RecordingView : public ICounterView {
public:
    bool hasLabel = true;
    bool hasIcon = true;
    std::vector<std::string> calls;
    bool HasLabel() const override { return hasLabel; }
    void SetLabel(const std::string& text) override { calls.push_back("label " + text); }
    void SetLabelScale(float scale) override { calls.push_back("scale " + std::to_string(static_cast<int>(scale))); }
    void StopLabelTweens() override { calls.push_back("stop"); }
    bool HasIcon() const override { return hasIcon; }
    void PulseIcon() override { calls.push_back("pulse"); }
};

class ResourcesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemory();
        VEvents::Reset();
    }
    void TearDown() override { VEvents::Reset(); }
};

}  // namespace

TEST_F(ResourcesManagerTest, EmptyStoreBalances) {
    EXPECT_EQ(ResourcesManager::Coin(), 100);
    EXPECT_EQ(ResourcesManager::Star(), 0);
    EXPECT_EQ(ResourcesManager::Gem(), 0);
}

TEST_F(ResourcesManagerTest, SpendBeforeStoreChangeAfter) {
    EventRecorder recorder;
    ResourcesManager::SetCoin(70);
    ResourcesManager::SetCoin(70);
    ResourcesManager::SetCoin(130);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"spendCoin @100/0", "changeCoin 70 @70/0", "takeCoin @70/0",
                                                        "changeCoin 70 @70/0", "takeCoin @70/0",
                                                        "changeCoin 130 @130/0"}));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 130);
}

TEST_F(ResourcesManagerTest, StarsAndGems) {
    PlayerPrefs::SetInt("Star", 20);
    EventRecorder recorder;
    ResourcesManager::SetStar(0);
    ResourcesManager::SetStar(20);
    ResourcesManager::SetGem(5);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"spendStar @100/20", "changeStar 0 @100/0", "takeStar @100/0",
                                                        "changeStar 20 @100/20", "changeGem 5 @100/20"}));
    EXPECT_EQ(ResourcesManager::Gem(), 5);
}

TEST_F(ResourcesManagerTest, CountersShowTheBalanceAndPulseUntilGone) {
    RecordingView coinView;
    RecordingView starView;
    starView.hasIcon = false;
    {
        CoinGroup coins(coinView);
        StarGroup stars(starView);
        coins.Start();
        stars.Start();
        EXPECT_EQ(coinView.calls, (std::vector<std::string>{"label 100", "scale 1", "stop", "pulse"}));
        EXPECT_EQ(starView.calls, (std::vector<std::string>{"label 0", "scale 1"}));
        coinView.calls.clear();
        ResourcesManager::SetCoin(40);
        EXPECT_EQ(coinView.calls, (std::vector<std::string>{"label 40", "scale 1", "stop", "pulse"}));
        ResourcesManager::SetStar(3);
        EXPECT_EQ(starView.calls.back(), "scale 1");
        EXPECT_EQ(starView.calls[2], "label 3");
    }
    EXPECT_TRUE(VEvents::OnChangeCoin().Empty());
    EXPECT_TRUE(VEvents::OnChangeStar().Empty());
    coinView.calls.clear();
    ResourcesManager::SetCoin(10);
    EXPECT_TRUE(coinView.calls.empty());
}

TEST_F(ResourcesManagerTest, CounterWithoutLabelDoesNothing) {
    RecordingView view;
    view.hasLabel = false;
    CoinGroup coins(view);
    coins.Start();
    coins.ShowCoin();
    EXPECT_TRUE(view.calls.empty());
}
