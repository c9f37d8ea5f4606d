/*
 * Assembles the battle scene in code: the stage, its cameras, three canvases of screens and the
 * two components that run the battle. BuildStage makes the world objects and returns pointers to
 * those that need wiring; Build then creates the screens, hands them to GamePlayUI, and hands that
 * hub together with the stage pointers to GamePlayManager. The order follows from this, since
 * whatever a Wire call points at must already exist. Objects are created through the engine, and
 * the pointers passed around here own nothing.
 */
#include "battle/scenes/GameplayScene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/doll/DollPkOpponent.h"
#include "battle/flow/BottomTopic.h"
#include "battle/flow/GameLevelManager.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/flow/HairTopic.h"
#include "battle/flow/ShoeTopic.h"
#include "battle/flow/TargetTopic.h"
#include "battle/flow/TopTopic.h"
#include "battle/popups/PanelLiveStream.h"
#include "battle/popups/PopupAttackSelector.h"
#include "battle/popups/PopupIdolCalling.h"
#include "battle/popups/PopupMakePerfect.h"
#include "battle/popups/PopupPicker.h"
#include "battle/popups/PopupPoseSelector.h"
#include "battle/popups/PopupShowBannerCity.h"
#include "battle/popups/PopupSpecialItem.h"
#include "battle/popups/ScorePopup.h"
#include "battle/popups/TutorialPK.h"
#include "battle/progression/PopupEndGame.h"
#include "battle/progression/PopupHeartProcess.h"
#include "battle/progression/PopupRankProcess.h"
#include "battle/progression/PopupRewardRanking.h"
#include "battle/progression/PopupUnlockNewCity.h"
#include "battle/progression/PopupUnlockNewTheme.h"
#include "battle/progression/PupupUnlockRank.h"
#include "foundation/app/scenes/Widgets.h"
#include "battle/scenes/GameplayLook.h"
#include "battle/scenes/StageDollBuild.h"
#include "battle/stage/CameraController.h"
#include "battle/stage/CameraFitWidth.h"
#include "battle/stage/CameraOverview.h"
#include "battle/stage/CentrePoint.h"
#include "battle/stage/CityBuilding.h"
#include "battle/stage/CityLoadManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EnumInfo.h"

namespace {

using L = GameplayLook;

constexpr float kLaneX = L::LaneX;
// Added to a point at 0, 4.5, 0, where CenterPoint starts, this gives 0, 6, 20.
constexpr engine::Vector3 kFollowOffset{0.0f, 1.5f, 20.0f};
constexpr float kVirtualFov = 65.0f;
// These become the controller's position1 to position4, in that order. The last is also where the
// overview camera starts, so changing it moves both.
constexpr std::array<engine::Vector3, 4> kFlyOver{{{0, 8, -12}, {6, 8, 0}, {-4, 5, 10}, {0, 3, 20}}};

// What the stage hands the controller.
struct Stage {
    // The pointers start null and BuildStage sets every one before it returns, which is why Build
    // dereferences them unchecked.
    DollPKController* player = nullptr;
    DollPkOpponent* rival = nullptr;
    engine::Transform* playerTarget = nullptr;
    engine::Transform* opponentTarget = nullptr;
    CentrePoint* centre = nullptr;
    engine::GameObject* likeEmoji = nullptr;
    GameLevelManager* level = nullptr;
    CameraController* cameras = nullptr;
};

engine::Transform& Point(engine::Engine& engine, const std::string& name, const engine::Vector3& at) {
    engine::Transform& point = engine.CreateObject(name).GetTransform();
    point.SetPosition(at);
    return point;
}

// The name is also the sprite renderer's first argument, so renaming an object here changes that
// too. Positions are stage coordinates even with a parent: the like emoji passes the same x as the
// doll it hangs on.
engine::GameObject& Sprite(engine::Engine& engine, const std::string& name, const engine::Vector3& at,
                           engine::Vector2 size, const engine::Color& color, engine::Transform* parent = nullptr) {
    engine::GameObject& object = engine.CreateObject(name, parent);
    object.GetTransform().SetPosition(at);
    object.AddComponent<engine::SpriteRenderer>(name, size).SetColor(color);
    return object;
}

// The buildings of every city, the current one shown by the city manager, and the sky.
void BuildCity(engine::Engine& engine) {
    auto& city = engine.CreateObject("CityLoadManager").AddComponent<CityLoadManager>();
    engine::Transform& sky = Point(engine, "SkyPoint", {0, 12, -80});
    std::vector<engine::WeakRef<CityBuilding>> buildings;
    // One building is made per CityType member, so a city added to the enum gets its object here
    // without further code.
    for (const auto& member : EnumInfo<CityType>::members) {
        const std::string name = "City" + std::string(member.name);
        engine::GameObject& holder = engine.CreateObject(name);
        auto& building = holder.AddComponent<CityBuilding>();
        building.Wire({.type = member.value,
                       .prefab = &Sprite(engine, name + "Building", L::BuildingAt, L::BuildingSize, {0.55f, 0.6f, 0.8f},
                                         &holder.GetTransform())});
        buildings.emplace_back(&building);
    }
    // Wired after the loop, because the list is moved out here and must be complete by then.
    city.Wire({.skyPoint = &sky, .cityBuildings = std::move(buildings)});
    Sprite(engine, "Catwalk", L::CatwalkAt, L::CatwalkSize, {0.95f, 0.85f, 0.9f});
}

void BuildTriggers(engine::Engine& engine) {
    // The triggers stand at x 0, between the lanes, and differ in z. TopicZ is read by index as
    // top, bottom, hair, shoe, so reordering that array changes which topic stands at which depth.
    Point(engine, "TopTopic", {0, 0, GameplayScene::TopicZ[0]}).GetGameObject().AddComponent<TopTopic>();
    Point(engine, "BottomTopic", {0, 0, GameplayScene::TopicZ[1]}).GetGameObject().AddComponent<BottomTopic>();
    Point(engine, "HairTopic", {0, 0, GameplayScene::TopicZ[2]}).GetGameObject().AddComponent<HairTopic>();
    Point(engine, "ShoeTopic", {0, 0, GameplayScene::TopicZ[3]}).GetGameObject().AddComponent<ShoeTopic>();
    Point(engine, "TargetTopic", {0, 0, GameplayScene::TargetZ}).GetGameObject().AddComponent<TargetTopic>();
}

CameraController& BuildCameras(engine::Engine& engine) {
    engine::GameObject& main = engine.CreateObject("PlayerCamera");
    main.SetTag(engine::Camera::kMainCameraTag);
    auto& playerCamera = main.AddComponent<engine::Camera>();
    main.AddComponent<engine::CameraBrain>();
    engine::GameObject& virtualObject = engine.CreateObject("VirtualCamera");
    auto& virtualCamera = virtualObject.AddComponent<engine::VirtualCamera>();
    virtualCamera.SetFieldOfView(kVirtualFov);
    virtualCamera.SetFollowOffset(kFollowOffset);
    auto& fit = virtualObject.AddComponent<CameraFitWidth>();
    fit.Wire({.targetVirtualCamera = &virtualCamera, .main = &playerCamera});
    engine::GameObject& overviewObject = engine.CreateObject("CameraOverview");
    // Carries the same tag as PlayerCamera. The controller is given references to both, so it
    // needs no tag to tell them apart.
    overviewObject.SetTag(engine::Camera::kMainCameraTag);
    overviewObject.GetTransform().SetPosition(kFlyOver[3]);
    overviewObject.AddComponent<engine::Camera>();
    auto& overview = overviewObject.AddComponent<CameraOverview>();
    auto& controller = engine.CreateObject("CameraController").AddComponent<CameraController>();
    controller.Wire({
        .playerCamera = &playerCamera,
        .virtualCamera = &virtualCamera,
        .cameraFitWidth = &fit,
        .cameraOverview = &overview,
        .position1 = &Point(engine, "Position1", kFlyOver[0]),
        .position2 = &Point(engine, "Position2", kFlyOver[1]),
        .position3 = &Point(engine, "Position3", kFlyOver[2]),
        .position4 = &Point(engine, "Position4", kFlyOver[3]),
    });
    return controller;
}

Stage BuildStage(engine::Engine& engine) {
    Stage stage;
    BuildCity(engine);
    stage.level = &engine.CreateObject("GameLevelManager").AddComponent<GameLevelManager>();
    BuildTriggers(engine);
    // The rival comes first because the player's build takes a pointer to it; swapped, the player
    // would be handed null.
    stage.rival = &StageDollBuild::Build<DollPkOpponent>(engine, "Opponent", {kLaneX, 0, 0});
    stage.player = &StageDollBuild::Build<DollPKController>(engine, "DollPlayer", {-kLaneX, 0, 0}, stage.rival);
    // As a child of the player it travels with the doll, and it starts hidden until something
    // activates it.
    stage.likeEmoji = &Sprite(engine, "LikeEmoji", {-kLaneX, 9.5f, 0}, {1.2f, 1.2f}, {1.0f, 0.4f, 0.55f},
                              &stage.player->GetTransform());
    stage.likeEmoji->SetActive(false);
    // Each target shares the x of its doll's start, so the straight way to it runs along z alone.
    stage.playerTarget = &Point(engine, "PlayerTargetPoint", {-kLaneX, 0, GameplayScene::JudgeZ});
    stage.opponentTarget = &Point(engine, "OpponentTargetPoint", {kLaneX, 0, GameplayScene::JudgeZ});
    engine::Transform& focus = Point(engine, "CenterPoint", {0, 4.5f, 0});
    stage.centre = &focus.GetGameObject().AddComponent<CentrePoint>();
    stage.cameras = &BuildCameras(engine);
    return stage;
}

}  // namespace

// Each call creates a full set of objects under the same names, so one call makes one scene. The
// stage is built first and its pointers are read at the end, when GamePlayManager is wired.
void GameplayScene::Build(engine::Engine& engine, const Deps& deps) {
    const Stage stage = BuildStage(engine);

    // Canvases, back to front.
    engine::GameObject& stageCanvas = Widgets::Canvas(engine, "StageCanvas", L::PanelCanvasOrder);
    // Order 20 puts the popups above the stage canvas at 10 and below the chain canvas at 30.
    engine::GameObject& canvas = Widgets::Canvas(engine, "Canvas", L::PopupCanvasOrder);
    engine::Transform& popups = canvas.GetTransform();

    // Screens over the stage.
    PanelLiveStream& panel = PanelLiveStream::Build(stageCanvas.GetTransform());
    // Sits on the stage canvas, so popups and their dimmer cover it. Centred at x 370 and 300
    // wide, it spans 220 to 520, inside the canvas's half width of 540.
    engine::Button& settings =
        Widgets::PaddedButton("SettingsButton", stageCanvas.GetTransform(), {{370, 640}, L::SmallButton}, L::Quiet,
                "Settings");

    // Popups, built hidden, behind them the one dimmer they share.
    engine::Image& dimmer = Widgets::Backdrop("CanvasBackground", popups, L::Dimmer);
    // Built after the dimmer, which has to lie behind every popup on this canvas.
    PopupShowBannerCity& bannerCity = PopupShowBannerCity::Build(popups);
    PopupIdolCalling& idolCalling = PopupIdolCalling::Build(popups);
    PopupPicker& picker = PopupPicker::Build(popups);
    PopupSpecialItem& specialItem = PopupSpecialItem::Build(popups);
    PopupMakePerfect& makePerfect = PopupMakePerfect::Build(popups);
    PopupPoseSelector& poseSelector = PopupPoseSelector::Build(popups);
    PopupAttackSelector& attackSelector = PopupAttackSelector::Build(popups);
    ScorePopup& score = ScorePopup::Build(popups);
    TutorialPK& tutorial = TutorialPK::Build(popups);

    // The chain after the battle, over everything else.
    engine::GameObject& chainCanvas = Widgets::Canvas(engine, "ChainCanvas", L::ChainCanvasOrder);
    engine::Transform& chain = chainCanvas.GetTransform();
    // The zone names are loaded before the popup is built and passed in; the other chain screens
    // take only their parent.
    PopupEndGame& endGame = PopupEndGame::Build(chain, PopupEndGame::LoadZoneNames());
    PopupHeartProcess& heartProcess = PopupHeartProcess::Build(chain);
    PopupUnlockNewCity& unlockNewCity = PopupUnlockNewCity::Build(chain);
    PupupUnlockRank& unlockRank = PupupUnlockRank::Build(chain);
    PopupRewardRanking& rewardRanking = PopupRewardRanking::Build(chain);
    PopupUnlockNewTheme& unlockNewTheme = PopupUnlockNewTheme::Build(chain);
    PopupRankProcess& rankProcess = PopupRankProcess::Build(chain);

    // The hub and the controller.
    auto& ui = engine.CreateObject("GamePlayUI").AddComponent<GamePlayUI>();
    // The screens reach the battle through this hub, except the tutorial, which goes straight to
    // GamePlayManager. Designated initialisers must follow the struct's declaration order, so a
    // new screen needs the same place in both.
    ui.Wire({
        .canvas = &canvas,
        .canvasBackground = &dimmer.GetGameObject(),
        .popupPicker = &picker,
        .panelLiveStream = &panel,
        .scorePopup = &score,
        .popupMakePerfect = &makePerfect,
        .popupSpecialItem = &specialItem,
        .popupPoseSelector = &poseSelector,
        .popupAttackSelector = &attackSelector,
        .popupEndGame = &endGame,
        .popupHeartProcess = &heartProcess,
        .popupUnlockNewCity = &unlockNewCity,
        .popupUnlockRank = &unlockRank,
        .popupShowBannerCity = &bannerCity,
        .popupIdolCalling = &idolCalling,
        .popupRewardRanking = &rewardRanking,
        .popupUnlockNewTheme = &unlockNewTheme,
        .popupRankProcess = &rankProcess,
        .settingsButton = &settings,
    });
    auto& battle = engine.CreateObject("GamePlayManager").AddComponent<GamePlayManager>();
    // Wired last, since it needs both the hub and the stage. Each doll is passed twice, as a
    // transform and as a controller, and the two must come from the same object. From deps only
    // findOpponent is read; the rest was built above.
    battle.Wire({
        .gamePlayUI = &ui,
        .gameLevelManager = stage.level,
        .dollPlayer = &stage.player->GetTransform(),
        .playerTargetPoint = stage.playerTarget,
        .PlayerPkController = stage.player,
        .opponent = &stage.rival->GetTransform(),
        .opponentTargetPoint = stage.opponentTarget,
        .PkOpponentController = stage.rival,
        .centerPoint = &stage.centre->GetTransform(),
        .likeEmoji = stage.likeEmoji,
        .cameraController = stage.cameras,
        .tutorialPk = &tutorial,
        .services = {.findOpponent = deps.findOpponent},
    });

    // One event system is made for the whole scene, so it serves the buttons of all three
    // canvases.
    Widgets::EventSystem(engine);
}
