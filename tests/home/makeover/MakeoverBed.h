#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "foundation/save/PlayerPrefsData.h"
#include "home/makeover/InventoryGridAdapter.h"
#include "home/makeover/ItemInventoryPrefab.h"
#include "home/makeover/SelfCareDollController.h"
#include "tests/home/HomeBed.h"

// The real makeover scene entered from the real home after two won battles.
class MakeoverBed : public HomeBed {
protected:
    void EnterMakeover() {
        PlayerPrefsData::SetTutorialBattleFinished(true);
        PlayerPrefsData::SetPK_DayNo(3);
        EnterHome();
        Find<engine::Button>("SelfCareButton").Click();
        engine.StepSeconds(0.6f);
        ASSERT_EQ(Active(), "SelfCare");
        // The doll settles into its default framing half a second in.
        engine.StepSeconds(0.6f);
    }
    // The photo popup's flash fades and the picture is captured; its file lands on the next headless frame.
    void StepFlashAndPhoto() {
        for (int frame = 0; frame < 66; ++frame) engine.StepHeadless();
    }
    SelfCare::SelfCareDollController& Controller() {
        SelfCare::SelfCareDollController* controller = SelfCare::SelfCareDollController::Instance();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    // The visible cell of the item, or none.
    SelfCare::ItemInventoryPrefab* Cell(const std::string& armor) {
        for (auto* cell : engine.FindAll<SelfCare::ItemInventoryPrefab>()) {
            if (cell->Item().armor == armor) return cell;
        }
        return nullptr;
    }
    static bool Shown(const engine::WeakRef<engine::Button>& button) {
        return button && button->GetGameObject().ActiveSelf();
    }
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    void Click(const std::string& name) { Find<engine::Button>(name).Click(); }
};
