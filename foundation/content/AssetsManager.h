#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "foundation/content/ContentSet.h"
#include "foundation/core/Singleton.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/LoadingScreen.h"

class LoadingScreen;

// The content catalogue: every authored data asset of the game, the wardrobe split per slot, the
// queries the battle, the home and the makeover make over the content, and the first-run seeding
// of the stored keys. One instance lives across scene loads.
class AssetsManager : public Singleton<AssetsManager>, public ContentSet {
public:
    static constexpr const char* DefaultManifest = "Content/AssetsManager";
    static constexpr const char* UnderWareBotArmor = "Underware/BotUnder01";
    static constexpr const char* UnderWareTopArmor = "Underware/TopUnder01";
    static constexpr const char* DefaultArmor = "default";
    // Position of the first-run hair in the hair list.
    static constexpr std::size_t FirstRunHairIndex = 3;

    // Loads the content named by the manifest asset at creation.
    explicit AssetsManager(std::string manifestPath = DefaultManifest);
    // Uses the given content as it is.
    explicit AssetsManager(ContentSet content);

    // The shared loading overlay, set by the scene; shown when the catalogue starts.
    engine::WeakRef<LoadingScreen> loadingScreen;
    // The city stages, set by the scene.
    std::vector<engine::WeakRef<engine::Transform>> environments;
    // The battle's find-opponent screen, set by the scene.
    engine::WeakRef<BaseUI> loadingPKMode;

    std::string underWareBot;
    std::string underWareTop;
    std::vector<DollSkin> topSkins, pantSkins, bagSkins, hatSkins, hairSkins, glassSkins, shoesSkins, socksSkins,
        dressSkins, necklaceSkins, skirtSkins;
    std::string currentHair;
    std::vector<SeriesData> seriesDataFree, seriesDataVip;
    std::vector<std::vector<ThemeItemType>> _matchedList;
    // Per-theme usage counts of the battle's theme choice; kept for the run, not stored.
    std::map<ThemeItemType, int> ThemeUsedDict;

    // Distance in front of the main camera at which a tap's click effect appears.
    static constexpr float ClickDepth = 10.0f;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Wardrobe.
    std::vector<DollSkin>& Skins(EquipmentType equipmentType);
    std::string GetRandomSkin(EquipmentType equipmentType);
    std::string GetRandomDollSkin(EquipmentType equipmentType);
    static std::vector<DollSkin> ValidSkins(const std::vector<DollSkin>& skins);
    const ListSuitData* GetSkinByTheme(ThemeItemType themeItemType) const;
    void SetDefault();

    // Cities.
    const CityData* CurrentCityData() const;
    const CityData* NextCityData() const;

    // Themes.
    std::vector<ThemeItemType> GetCurrentTheme();
    std::vector<ThemeItemType> GetCurrentThemeWithInNewTheme();
    static bool ContainsAll(const std::vector<ThemeItemType>& list, const std::vector<ThemeItemType>& valuesToCheck);
    static bool ContainsAll(const std::vector<ThemeItemType>& list, const std::vector<ThemeItemType>& valuesToCheck,
                            ThemeItemType newTheme);
    const ThemeData* GetThemeData() const;
    const ThemeData* GetThemeData(ThemeItemType theme) const;

    // Ranks: none with the error "Ranks data is empty" on an empty ladder; the first entry when
    // nothing matches.
    const RankData* GetCurrentRank() const;
    const RankData* GetRank(RankType rankType) const;
    const RankData* GetNextRank() const;
    const RankData* GetNextRank(RankType rankType) const;
    const RankData* GetPrevRank(RankType rankType) const;
    std::vector<RankData> GetRanksAfterCurrent() const;
    const RankData* GetLastRank() const;

    // The tap response: the click effect at the world point and "Click_sfx".
    void PlayClick(const engine::Vector3& worldPoint);
    // Through the audio front, when there is one.
    static void PlaySound2D(const std::string& soundName);

private:
    void SplitWardrobe();
    void InitBaseSkins();
    void WearFirstRunHair();
    void SetupDefault();
    void SplitSeries();
    void SubscribeCurrencySounds();
    void ShowLoadingScreen();
    std::vector<ThemeItemType> PickCombination(std::optional<ThemeItemType> newTheme);
    std::vector<ThemeItemType> FallbackThemes() const;
    const RankData* FindRank(RankType rankType) const;

    std::string manifestPath_;
    std::vector<DollSkin> noSkins_;
    // The catalogue lives for the whole run; a test's catalogue leaves the events clean.
    std::vector<std::function<void()>> currencyUnsubscribers_;
};
