#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"

namespace SelfCare {

// A board of cards matched by position to the catalogue's records: card i shows record i. An apply or
// unlock on one card binds every card again, and the board highlights the card last tried.
template <typename Card, typename Record>
class CardBoard : public engine::Component {
public:
    std::vector<engine::WeakRef<Card>> items;
    std::vector<Record> _poseData;
    std::string currentAnim;

    void Start() override {
        _poseData = Records();
        SetupItems();
        RegisterOnChangePose();
    }

    void SetupItems() {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Card* card = items[i].Get();
            if (!card) continue;
            if (i >= _poseData.size()) {
                // More cards than records: the spare cards have nothing to show.
                if (!reportedSpare_) engine::Log::Warning(GetGameObject().Name() + ": more cards than records");
                reportedSpare_ = true;
                card->GetGameObject().SetActive(false);
                continue;
            }
            card->Setup(_poseData[i]);
        }
    }

    void RegisterOnChangePose() {
        for (const auto& item : items) {
            Card* card = item.Get();
            if (!card) continue;
            card->manager = static_cast<typename Card::Board*>(this);
            card->OnChanged().Add([self = engine::WeakRef<CardBoard>(this)] {
                if (CardBoard* board = self.Get()) board->SetupItems();
            });
        }
    }

    void OnTry() {
        for (const auto& item : items) {
            if (Card* card = item.Get()) card->OnTry(currentAnim);
        }
    }

protected:
    virtual std::vector<Record> Records() const = 0;

private:
    bool reportedSpare_ = false;
};

}  // namespace SelfCare
