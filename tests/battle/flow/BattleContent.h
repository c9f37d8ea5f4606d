/*
 * Provides the fixed data and the opening steps of a battle test: a small catalogue, a cleared
 * run, and helpers that create the catalogue and level components. ResetRun belongs before the
 * other two, because it clears process-wide state that an earlier test may have left behind. The
 * references returned by the helpers point to components owned by the engine's objects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "battle/flow/GameLevelManager.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/VEvents.h"

// A small catalogue for the battle: Street has three suits (the first with a special bag), Party
// two, Coffee one without a bottom. Armors read "<Theme><Piece><suit number>".
class BattleContent {
public:
    using T = ThemeItemType;

    static SuitData Suit(T theme, const std::string& name, int id, bool withBottom, bool withSpecial) {
        // The tag prefixes the piece names: "Street" with id 1 gives the preview
        // "Street1TopPreview" and the skin "Top/Street1Top".
        const std::string tag = name + std::to_string(id);
        SuitData suit;
        suit.theme = theme;
        suit.id = id;
        suit.top = {false, TopicType::Top, tag + "TopPreview", "Top/" + tag + "Top"};
        // The leading flag means the piece is absent, hence the negation. Coffee 1 gets true and
        // an empty skin, yet keeps its preview name; a missing special piece loses both strings.
        suit.bot = {!withBottom, TopicType::Bottom, tag + "BotPreview", withBottom ? "Pant/" + tag + "Bot" : ""};
        suit.hair = {TopicType::Hair, tag + "HairPreview", "Hair/" + tag + "Hair", "Hat/" + tag + "Hat"};
        suit.shoe = {false, TopicType::Shoe, tag + "ShoePreview", "Shoes/" + tag + "Shoe"};
        suit.special = {!withSpecial, EquipmentType::Bag, withSpecial ? tag + "BagPreview" : "",
                        withSpecial ? "Bag/" + tag + "Bag" : ""};
        return suit;
    }

    static ContentSet Content() {
        ContentSet content;
        // Sleep is a default theme but has no suits and is in no combination.
        content.defaultThemes = {T::Street, T::Party, T::Coffee, T::Sleep};
        content.combinationData.combination = {ThemeItem{{T::Street, T::Party, T::Coffee}}};
        content.suits = {
            ListSuitData{T::Street, {Suit(T::Street, "Street", 1, true, true), Suit(T::Street, "Street", 2, true, false),
                                     Suit(T::Street, "Street", 3, true, false)}},
            ListSuitData{T::Party, {Suit(T::Party, "Party", 1, true, false), Suit(T::Party, "Party", 2, true, false)}},
            ListSuitData{T::Coffee, {Suit(T::Coffee, "Coffee", 1, false, false)}},
        };
        return content;
    }

    // A fresh run: empty store, context back to its start, the catalogue started.
    static void ResetRun() {
        engine::Log::SetEchoToStderr(false);
        // Preferences live in memory from here on, so a test neither reads nor changes stored
        // ones.
        engine::PlayerPrefs::UseMemory();
        DataManager::ResetInstance();
        VEvents::Reset();
        ConfigGame::Reset();
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::Seed(3);
    }

    static AssetsManager& StartCatalogue(engine::Engine& engine, ContentSet content = Content()) {
        AssetsManager& assets = engine.CreateObject("AssetsManager").AddComponent<AssetsManager>(std::move(content));
        // One frame lets the component start before the caller uses it.
        engine.StepFrames(1);
        return assets;
    }

    // The battle scene's level manager: the theme at creation, the suits at its start.
    static GameLevelManager& StartLevel(engine::Engine& engine, GamePlayScoring* scoring = nullptr,
                                        ILiveStreamPanel* panel = nullptr) {
        GameLevelManager& level = engine.CreateObject("GameLevelManager").AddComponent<GameLevelManager>();
        // Bound after creation but before the first frame, so both pointers are in place when the
        // component starts. Either may be null.
        level.Bind(scoring, panel);
        engine.StepFrames(1);
        return level;
    }
};
