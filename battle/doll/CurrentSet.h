/*
 * Holds one skin name for each of eight clothing slots, as a plain value that is compared whole.
 * Fields left alone keep the catalogue's default names, so two default-built sets are equal.
 */
#pragma once

#include <string>
#include <utility>

#include "foundation/content/AssetsManager.h"

// A doll's starting outfit; without arguments, the underwear alone.
struct CurrentSet {
    std::string top = AssetsManager::UnderWareTopArmor;
    std::string pant = AssetsManager::UnderWareBotArmor;
    std::string bag = AssetsManager::DefaultArmor;
    std::string hat = AssetsManager::DefaultArmor;
    std::string hair = AssetsManager::DefaultArmor;
    std::string glass = AssetsManager::DefaultArmor;
    std::string shoes = AssetsManager::DefaultArmor;
    std::string sock = AssetsManager::DefaultArmor;

    CurrentSet() = default;
    // Inside each initialiser the argument hides the field of the same name. All eight are
    // strings, so a swapped pair still compiles.
    CurrentSet(std::string top, std::string pant, std::string bag, std::string hat, std::string hair,
               std::string glass, std::string shoes, std::string sock)
        : top(std::move(top)),
          pant(std::move(pant)),
          bag(std::move(bag)),
          hat(std::move(hat)),
          hair(std::move(hair)),
          glass(std::move(glass)),
          shoes(std::move(shoes)),
          sock(std::move(sock)) {}

    bool operator==(const CurrentSet&) const = default;
};
