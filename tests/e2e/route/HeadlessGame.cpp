/*
 * Points the process-wide services at one data folder and one save folder, then builds the engine,
 * its renderer and the scene list on top of them. Those services are set through static calls, so
 * two games alive at once would share them. Construction only registers the scenes; Start asks for
 * the first one.
 */
#include "tests/e2e/route/HeadlessGame.h"

#include "ads/adapters/AdNetworkAdapters.h"
#include "app/scenes/GameScenes.h"
#include "engine/device/AppFolders.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ImmediateGuiPass.h"
#include "engine/ui/UiRenderPass.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/RemoteConfig.h"
#include "platform/gallery/GallerySaver.h"
#include "platform/window/SimulatedAdScreen.h"

namespace route {

HeadlessGame::HeadlessGame(const Options& options) {
    engine::Resources::SetDataRoot(options.data);
    engine::Random::Seed(options.seed);
    engine::AppFolders::SetPersistentDataPath(options.save);
    // Read back once and used for the store, the event log, the remote configuration and the
    // pictures, so they all agree on one folder.
    const auto saveFolder = engine::AppFolders::PersistentDataPath();
    engine::PlayerPrefs::Use(std::make_unique<engine::SqlitePrefsStore>(saveFolder));
    platform::EventLog::OpenFolder(saveFolder);
    auto remoteConfig = std::make_unique<platform::SimulatedRemoteConfig>();
    remoteConfig->SetDataFolder(engine::Resources::DataRoot());
    remoteConfig->SetSaveFolder(saveFolder);
    platform::RemoteConfig::Use(std::move(remoteConfig));
    // The pictures the route takes stay with its save: the screenshots' cache and the gallery.
    engine::AppFolders::SetTemporaryCachePath(saveFolder / "cache");
    auto gallery = std::make_unique<platform::SimulatedGallerySaver>();
    if (!options.desktopPictures) gallery->SetPicturesFolder(saveFolder / "Pictures");
    platform::GallerySaver::Use(std::move(gallery));

    engine_ = std::make_unique<engine::Engine>();
    renderer_ = std::make_unique<engine::Renderer>(*engine_);
    renderer_->AddPass(std::make_unique<engine::UiRenderPass>(*engine_));
    renderer_->AddOverlayPass(
        std::make_unique<engine::UiRenderPass>(*engine_, engine::UiRenderPass::Layer::PlatformOverlay));
    // A picture therefore has to request its draw before the frame is stepped, as RoutePlayer
    // does.
    engine_->SetDrawEveryFrame(false);
    // The simulated network: online, the probe page answers as a working connection would; offline,
    // no host resolves.
    engine::WebRequest::Use(nullptr);
    engine::WebRequest::UseNetwork(options.offline ? engine::WebNetwork::SimulatedOffline
                                                   : engine::WebNetwork::SimulatedOnline);
    NqToolKit::AdNetworkAdapters::Install();
    renderer_->AddPass(std::make_unique<engine::ImmediateGuiPass>(*engine_));
    if (options.adsOnScreen) platform::SimulatedAdScreen::Install(*engine_);
    GameScenes::Register(*engine_);
}

// The engine quits while the simulated network is in use and the event log is open, so code that
// runs on quitting still meets both. The members go after this body in reverse order of
// declaration: the renderer first, then the engine it was built on.
HeadlessGame::~HeadlessGame() {
    engine_->Quit();
    engine::WebRequest::UseNetwork(engine::WebNetwork::Real);
    platform::EventLog::Close();
}

void HeadlessGame::Start() { engine_->Scenes().LoadScene(0); }

}  // namespace route
