/*
 * Fills one row of a ranking board with a place, a name and a doll in either the player's battle
 * outfit or a random one. Build wires up the labels and the doll and sets isPlayer, which Setup
 * and MixRanking branch on, so it must be right before Setup runs. Dressing a bot also writes its
 * hair to ConfigGame::opponentHair, a value shared between rows, so the bot dressed last decides
 * it.
 */
#include "battle/progression/DollRanking.h"

#include "battle/flow/BattleTimers.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/random/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"

namespace {
using E = EquipmentType;

bool Draw() { return engine::Random::Range(0, 2) == 1; }

std::string RandomSkin(E slot) { return AssetsManager::Instance().GetRandomSkin(slot); }
}  // namespace

std::string DollRanking::PlaceText(int ranking) {
    // With ShownPlaces at 500, place 500 reads "500" and place 501 reads "500+".
    return ranking > ShownPlaces ? std::to_string(ShownPlaces) + "+" : std::to_string(ranking);
}

void DollRanking::Setup(int ranking, const std::string& playerName) {
    if (engine::Label* place = textRanking.Get()) place->SetText(PlaceText(ranking));
    if (engine::Label* name = textName.Get()) name->SetText(playerName);
    MixRanking();
    if (!isPlayer) return;
    // Only the player's row is shrunk to nothing; after one second it grows to full size over 0.3
    // seconds.
    GetTransform().SetLocalScale({});
    BattleTimers::After(*this, 1.0f, [this] { engine::Tweens::Scale(GetTransform(), 1.0f, 0.3f); });
}

void DollRanking::MixRanking() {
    MixAndMatchDoll* doll = mixAndMatchDoll.Get();
    if (!doll || !AssetsManager::HasInstance()) return;
    isPlayer ? DressPlayer(*doll) : DressBot(*doll);
}

void DollRanking::DressPlayer(MixAndMatchDoll& doll) {
    const GamePlayManager* battle = GamePlayManager::Instance();
    if (!battle) return;
    for (const auto& [slot, skin] : battle->CurrentEquips) doll.Equip(skin, slot);
    const std::string underwear = AssetsManager::Instance().underWareBot;
    // An absent pants entry, an empty one and "default" all count as no pants. The underwear goes
    // on after the loop, so it replaces whatever the loop put in that slot.
    const auto pants = battle->CurrentEquips.find(E::Pant);
    const std::string worn = pants == battle->CurrentEquips.end() ? std::string() : pants->second;
    if (worn.empty() || worn == "default" || worn == underwear) doll.Equip(underwear, E::Pant);
}

void DollRanking::DressBot(MixAndMatchDoll& doll) {
    const std::string hair = RandomSkin(E::Hair);
    doll.EquipSkin(hair, E::Hair);
    // Kept outside the row because the doll's hair is picked at random and could not be worked out
    // again later.
    ConfigGame::opponentHair = hair;
    if (Draw()) doll.EquipSkin(RandomSkin(E::Hat), E::Hat);
    // A bot wears either a dress or a top with a skirt or pants, not both. Hair and shoes are put
    // on without a draw, while hat, glasses and necklace each depend on their own.
    if (!Draw()) {
        doll.EquipSkin(RandomSkin(E::Dress), E::Dress);
    } else {
        doll.EquipSkin(RandomSkin(E::Top), E::Top);
        const E bottom = Draw() ? E::Skirt : E::Pant;
        doll.EquipSkin(RandomSkin(bottom), bottom);
    }
    if (Draw()) doll.EquipSkin(RandomSkin(E::Glass), E::Glass);
    if (Draw()) doll.EquipSkin(RandomSkin(E::Necklace), E::Necklace);
    doll.EquipSkin(RandomSkin(E::Shoes), E::Shoes);
}

DollRanking& DollRanking::Build(engine::Transform& parent, const std::string& name, float y, bool isPlayer) {
    using L = GameplayLook;
    engine::Image& row = Widgets::Panel(name, parent, {{0, y}, L::RowSize}, isPlayer ? L::Gold : L::Card);
    auto& ranking = row.GetGameObject().AddComponent<DollRanking>();
    ranking.isPlayer = isPlayer;
    ranking.textRanking = &Widgets::Line("TextRanking", row.GetTransform(), "", {-300, 0}, L::BodyFont, L::Ink);
    ranking.textName = &Widgets::Line("TextName", row.GetTransform(), "", {0, 0}, L::BodyFont, L::Ink);
    engine::RectTransform& dollRect = Widgets::Rect("Doll", row.GetTransform(), {{320, 0}, {140, 140}});
    auto& skeleton = dollRect.GetGameObject().AddComponent<engine::SkeletonGraphic>();
    skeleton.Initialize("Skeleton/DollSkeleton");
    auto& doll = dollRect.GetGameObject().AddComponent<MixAndMatchDoll>();
    doll.skeletonGraphic = &skeleton;
    ranking.mixAndMatchDoll = &doll;
    return ranking;
}
