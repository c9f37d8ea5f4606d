#pragma once

#include <functional>
#include <string>
#include <utility>

// One entry of the pose or attack selector.
struct ItemSelectorInfo {
    std::string avatar{};
    std::function<void()> applyAction{};
    std::string sfxName{};

    ItemSelectorInfo(std::string avatar, std::function<void()> applyAction, std::string sfxName)
        : avatar(std::move(avatar)), applyAction(std::move(applyAction)), sfxName(std::move(sfxName)) {}
};
