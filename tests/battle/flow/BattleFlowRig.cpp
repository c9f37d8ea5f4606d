/*
 * Builds a battle scene around the recording fakes and gives tests short commands to drive it. The
 * constructor resets global state, sets the config, creates the objects that survive scene loads
 * and registers Build as the "Gameplay" scene. The scene pointers stay null until Load has run
 * Build, so EndFlyOver and WalkTo are valid only after it. What happened is then read from the
 * fakes or through Sounds, Musics and Events.
 */
#include "tests/battle/flow/BattleFlowRig.h"

#include "battle/flow/BottomTopic.h"
#include "battle/flow/GameConfig.h"
#include "battle/flow/HairTopic.h"
#include "battle/flow/ShoeTopic.h"
#include "battle/flow/TargetTopic.h"
#include "battle/flow/TopTopic.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/MusicLibrary.h"
#include "foundation/app/SoundLibrary.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/core/EventDispatcher.h"
#include "foundation/ui/UIManager.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "tests/battle/flow/BattleContent.h"

namespace {

// Adds four poses and two attacks to the shared catalogue. For i = 2 the pose is "Pose/Pose2" with
// picture "PosePic2" and sound "Pose2_sfx".
ContentSet FlowContent() {
    ContentSet content = BattleContent::Content();
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        content.posesData.poses.push_back({"Skeleton", "Pose/Pose" + n, "PosePic" + n, "Pose" + n + "_sfx"});
    }
    content.attacksData.attacks = {{"Skeleton", "Action/KickL", "Action/KickR", "KickPic", "Kick_sfx"},
                                   {"Skeleton", "Action/PunchL", "Action/PunchR", "PunchPic", "Punch_sfx"}};
    return content;
}

// A group's single clip carries the group's own name, so a recorded clip tells which sound was
// requested. The pose, kick and punch names must match those in FlowContent.
std::vector<SoundLibrary::SoundGroup> SoundGroups() {
    std::vector<SoundLibrary::SoundGroup> groups;
    for (const char* name : {"Click_sfx", "Point_sfx", "Crying_sfx", "Punch_sfx", "Kick_sfx", "Pose1_sfx", "Pose2_sfx",
                             "Pose3_sfx", "Pose4_sfx"}) {
        groups.push_back({name, {engine::AudioClip{name}}});
    }
    return groups;
}

std::vector<MusicLibrary::MusicGroup> MusicGroups() {
    std::vector<MusicLibrary::MusicGroup> groups;
    for (const char* name : {"Pk_mode1", "Pk_mode2", "Pk_mode3", "Pk_mode4"}) groups.push_back({name, engine::AudioClip{name}});
    return groups;
}

}  // namespace

BattleFlowRig::BattleFlowRig() {
    // Must come first: it switches preferences to memory and resets the stores, so the day number
    // written below lands in the fresh store.
    BattleContent::ResetRun();
    UseConfig(false, 0);
    PlayerPrefsData::SetPK_DayNo(1);
    AssetsManager& assets = BattleContent::StartCatalogue(engine, FlowContent());
    // Without this the catalogue would be destroyed when "Gameplay" loads; the other objects
    // marked this way are kept for the same reason.
    engine.DontDestroyOnLoad(assets.GetGameObject());
    engine::GameObject& audio = engine.CreateObject("AudioManager");
    // Both libraries are on the object before AudioManager is added, so they are present when it
    // wakes.
    audio.AddComponent<SoundLibrary>(SoundGroups());
    audio.AddComponent<MusicLibrary>(MusicGroups());
    audio.AddComponent<AudioManager>();
    engine.DontDestroyOnLoad(audio);
    engine::GameObject& firebase = engine.CreateObject("NqFirebase");
    analytics = &firebase.AddComponent<NqToolKit::NqAnalytics>();
    analytics->SetHost(&analyticsHost);
    // Set by hand along with the next flag, since the rig runs no Firebase start-up.
    analytics->IsFirebaseInitialized = true;
    analytics->EnableAnalytics = true;
    engine.DontDestroyOnLoad(firebase);
    StartPersistent();
    // The callback captures this, so the rig must stay at one address while the engine can still
    // load scenes.
    engine.Scenes().AddToBuild("Gameplay", [this] { Build(); });
    // An empty scene: loading it removes the battle's objects and builds nothing.
    engine.Scenes().AddToBuild("Main", [] {});
}

// The ad bridge's holder, the scene changer, the loading overlay and the settings popup's holder
// live across scene loads; the screens start hidden.
void BattleFlowRig::StartPersistent() {
    EventDispatcher::Instance();
    engine::GameObject& holder = engine.CreateObject("MainController");
    adHolder = &holder.AddComponent<FakeAdBridgeHolder>();
    adHolder->bridge = &ads;
    engine.DontDestroyOnLoad(holder);
    engine::GameObject& changer = engine.CreateObject("SceneChanger");
    sceneChanger = &changer.AddComponent<FakeSceneChanger>();
    engine.DontDestroyOnLoad(changer);
    engine::GameObject& overlay = engine.CreateObject<engine::RectTransform>("LoadingScreen");
    overlay.SetActive(false);
    loadingOverlay = &overlay.AddComponent<LoadingScreen>();
    // Relies on the catalogue component already existing, so StartPersistent has to follow
    // StartCatalogue in the constructor.
    AssetsManager::Instance().loadingScreen = loadingOverlay;
    engine.DontDestroyOnLoad(overlay);
    engine::GameObject& settings = engine.CreateObject<engine::RectTransform>("PopupSettingsGamePlay");
    settings.SetActive(false);
    settingsPopup = &settings.AddComponent<PopupSettingsGamePlay>();
    engine.DontDestroyOnLoad(settings);
    UIManager::Instance().popupSettings = settingsPopup;
}

// This body runs before any member is destroyed, so the host is detached while it and the
// analytics component still exist. The config is static and would otherwise carry over into the
// next test.
BattleFlowRig::~BattleFlowRig() {
    analytics->SetHost(nullptr);
    GameConfig::ResetInstance();
}

// Starts from the built-in config and pins the scoring numbers, so expected scores do not move
// when the built-in values change. Calling it again replaces the whole instance, not only the two
// arguments.
void BattleFlowRig::UseConfig(bool enableIdolCalling, int levelShowIdolCalling) {
    GameConfig config = GameConfig::BuiltIn();
    config.topCoefficient = config.botCoefficient = config.hairCoefficient = config.shoesCoefficient = 2;
    config.formalAppropriateness = 5;
    config.casualAppropriateness = 3;
    config.InappropriateAppropriateness = 1;
    config.enableIdolCalling = enableIdolCalling;
    config.levelShowIdolCalling = levelShowIdolCalling;
    GameConfig::SetInstance(config);
}

engine::Transform& BattleFlowRig::Point(const std::string& name, float z) {
    engine::Transform& point = engine.CreateObject(name).GetTransform();
    point.SetPosition({0.0f, 0.0f, z});
    return point;
}

// Runs on each load of "Gameplay" and points the members at the new objects, so a pointer copied
// out before a reload must not be used after it.
void BattleFlowRig::Build() {
    dollPlayer = &Point("DollPlayer", 0.0f);
    // Point leaves x at 0, so the two dolls are moved to either side of the centre afterwards.
    dollPlayer->SetPosition({-1.0f, 0.0f, 0.0f});
    opponent = &Point("Opponent", 0.0f);
    opponent->SetPosition({1.0f, 0.0f, 0.0f});
    // Both targets lie at -30, beyond the last trigger at -25, so a doll heading there passes all
    // the triggers first.
    playerTarget = &Point("PlayerTargetPoint", -30.0f);
    opponentTarget = &Point("OpponentTargetPoint", -30.0f);
    engine::Transform& centerPoint = Point("CenterPoint", 0.0f);
    centre = &centerPoint.GetGameObject().AddComponent<CentrePoint>();
    likeEmoji = &engine.CreateObject("LikeEmoji");
    level = &engine.CreateObject("GameLevelManager").AddComponent<GameLevelManager>();
    Point("TopTopic", TopicZ[0]).GetGameObject().AddComponent<TopTopic>();
    Point("BottomTopic", TopicZ[1]).GetGameObject().AddComponent<BottomTopic>();
    Point("HairTopic", TopicZ[2]).GetGameObject().AddComponent<HairTopic>();
    Point("ShoeTopic", TopicZ[3]).GetGameObject().AddComponent<ShoeTopic>();
    Point("TargetTopic", TargetZ).GetGameObject().AddComponent<TargetTopic>();
    // Has to precede BuildBattle, which hands the ui pointer to the battle.
    BuildUI();
    BuildBattle();
}

void BattleFlowRig::BuildUI() {
    // The scene's own canvases, dimmer and settings button around the stand-in screens.
    engine::GameObject& stageCanvas = Widgets::Canvas(engine, "StageCanvas", GameplayLook::PanelCanvasOrder);
    canvas = &Widgets::Canvas(engine, "Canvas", GameplayLook::PopupCanvasOrder);
    canvasBackground = &Widgets::Backdrop("CanvasBackground", canvas->GetTransform(),
            GameplayLook::Dimmer).GetGameObject();
    // Hangs on the stage canvas rather than the popup canvas, so the two can be shown and hidden
    // separately.
    settingsButton = &Widgets::PaddedButton("SettingsButton", stageCanvas.GetTransform(),
            {{}, GameplayLook::SmallButton}, GameplayLook::Quiet, "Settings");
    ui = &engine.CreateObject("GamePlayUI").AddComponent<GamePlayUI>();
    // The hub receives plain pointers to the rig's fakes. They are declared before the engine in
    // the class, so they are destroyed after it and outlast the hub. Designated initialisers must
    // keep the order of the struct's fields.
    ui->Wire({
        .canvas = canvas,
        .canvasBackground = canvasBackground,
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
        .settingsButton = settingsButton,
    });
}

void BattleFlowRig::BuildBattle() {
    battle = &engine.CreateObject("GamePlayManager").AddComponent<GamePlayManager>();
    // Wired in the same build step that creates the component, before any frame runs. Among the
    // services only findOpponent is named; the others keep their defaults.
    battle->Wire({
        .gamePlayUI = ui,
        .gameLevelManager = level,
        .dollPlayer = dollPlayer,
        .playerTargetPoint = playerTarget,
        .PlayerPkController = &player,
        .opponent = opponent,
        .opponentTargetPoint = opponentTarget,
        .PkOpponentController = &rival,
        .centerPoint = &centre->GetTransform(),
        .likeEmoji = likeEmoji,
        .services = {.findOpponent = &findOpponent},
    });
}

void BattleFlowRig::Load() {
    engine.Scenes().LoadScene("Gameplay");
    // One frame lets the newly built components start before the test touches them.
    engine.StepFrames(1);
}

void BattleFlowRig::EndFlyOver() {
    ui->HideBannerCity();
    battle->StartWaitForIdolCalling();
}

// Moves the doll in one jump and keeps it on its own side at x = -1, whatever position it had
// before.
void BattleFlowRig::WalkTo(float z) {
    dollPlayer->SetPosition({-1.0f, 0.0f, z});
    engine.StepFrames(1);
}

// Returns one-shot clips in the order they were logged. Nothing is cleared, so a later call
// includes the earlier sounds again.
std::vector<std::string> BattleFlowRig::Sounds() {
    std::vector<std::string> clips;
    for (const auto& record : engine::AudioMixer::For(engine).Log().Records()) {
        if (record.action == engine::AudioAction::PlayOneShot) clips.push_back(record.clip);
    }
    return clips;
}

// Chooses by the Play action rather than by clip name, so one-shots are left out. Like Sounds, the
// list covers the whole log.
std::vector<std::string> BattleFlowRig::Musics() {
    std::vector<std::string> clips;
    for (const auto& record : engine::AudioMixer::For(engine).Log().Records()) {
        if (record.action == engine::AudioAction::Play) clips.push_back(record.clip);
    }
    return clips;
}

// Matches the exact event name among the simulated analytics records and returns copies; the
// result is empty when nothing matched.
std::vector<platform::EventRecord> BattleFlowRig::Events(const std::string& name) const {
    std::vector<platform::EventRecord> found;
    for (const auto& record : platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE)) {
        if (record.name == name) found.push_back(record);
    }
    return found;
}
