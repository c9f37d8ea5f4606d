/*
 * Connects the settings button to the popup held by PopupController, looked up at each click.
 */
#include "foundation/ui/GameController.h"

#include "engine/log/Log.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/ui/PopupController.h"

void GameController::Start() {
    // The handler is static, so the listener does not refer to this component.
    if (engine::Button* button = _btnSetting.Get()) button->AddListener(&GameController::OpenSettings);
}

void GameController::OpenSettings() {
    AssetsManager::PlaySound2D("Click_sfx");
    PopupController* controller = PopupController::Instance();
    // A missing controller and an unset popup both give null and end in the same error.
    BasePopup* settings = controller ? controller->PopupSetting.Get() : nullptr;
    if (settings == nullptr) {
        engine::Log::Error("No settings popup to open");
        return;
    }
    settings->Show();
}
