/*
 * Ends the battle when the time bar that PopupItemSelector starts runs empty: the end-game popup
 * opens, the rival goes, and the camera and a looping dance turn to the player.
 */
#include "battle/popups/PopupAttackSelector.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "foundation/app/scenes/Widgets.h"

void PopupAttackSelector::TimeUp() {
    GamePlayManager* battle = GamePlayManager::Instance();
    // Without a running battle the event is still logged and the selector still hides.
    if (battle) {
        if (GamePlayUI* ui = battle->gamePlayUI.Get()) ui->ShowPopupEndGame(true);
        battle->Rival().InActive();
        battle->SwitchCameraToPlayer(false);
        battle->Player().AddAnimation(AnimationType::Dance, 0, true);
    }
    BattleServices::LogEvent("pk_hit", "pose_number", 0);
    Hide();
}

PopupAttackSelector& PopupAttackSelector::Build(engine::Transform& parent) {
    auto& popup = Widgets::PopupScreen<PopupAttackSelector>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    Lay(popup, screen, "Attack", ButtonCount);
    return popup;
}
