#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

// The ad front's own consent question. The game stands still while it is open; when it goes, time
// runs again and the kept action runs once.
class ConsentPopup : public engine::Component {
public:
    static constexpr const char* ACCEPT_TEXT = "Accept";
    static constexpr const char* REJECT_TEXT = "Reject";

    // Builds the popup under the canvas on the engine's widgets: a dimmer, the text and two buttons
    // bound to Accept and Reject.
    static ConsentPopup& Create(engine::Transform& canvas, const std::string& name);

    void Initialize(const std::string& text, std::function<void()> closed);
    void Accept();
    void Reject();
    void Close();
    void PauseGame();
    void ResumeGame();

    void OnDestroy() override;

    engine::Label* popupText = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* rejectButton = nullptr;
    std::function<void()> consentPopupClosed;
};
