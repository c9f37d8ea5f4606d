#pragma once

#include <string>

#include "battle/doll/MixAndMatchDoll.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Label.h"

// One row of the rank screen's board: a place, a name and a dressed doll.
class DollRanking : public engine::Component {
public:
    static constexpr int ShownPlaces = 500;

    engine::WeakRef<engine::Label> textRanking;
    engine::WeakRef<engine::Label> textName;
    engine::WeakRef<MixAndMatchDoll> mixAndMatchDoll;
    bool isPlayer = false;

    void Setup(int ranking, const std::string& playerName);
    // The player's battle outfit, or a bot's random one.
    void MixRanking();

    static std::string PlaceText(int ranking);
    static DollRanking& Build(engine::Transform& parent, const std::string& name, float y, bool isPlayer);

private:
    void DressPlayer(MixAndMatchDoll& doll);
    static void DressBot(MixAndMatchDoll& doll);
};
