/*
 * Turns the command line into one run of the game and an exit status. The options are parsed and
 * checked first, then the data folder is found and the save folder locked, and only then do the
 * quit signals and GameRunner start. The callback given to GameRunner registers the ad adapters,
 * the interface pass and the scenes. A run that itself ends well can still exit with 1, for unread
 * assets or an unusable save folder.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "ads/adapters/AdNetworkAdapters.h"
#include "app/AppOptions.h"
#include "app/DataFolder.h"
#include "app/GameRunner.h"
#include "app/QuitSignals.h"
#include "app/SaveFolderLock.h"
#include "app/scenes/GameScenes.h"
#include "engine/device/AppFolders.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ImmediateGuiPass.h"
#include "platform/window/SimulatedAdScreen.h"

namespace {

// For problems with the command line itself; failures met later in main use kFailed.
constexpr int kUsageError = 2;
constexpr int kFailed = 1;

int Fail(int code, const std::string& problem) {
    std::fprintf(stderr, "vestique: %s\n", problem.c_str());
    return code;
}

// A screenshot replaces only a regular file: a link, device node or pipe at the name is never written over.
std::optional<std::string> ScreenshotTargetProblem(const AppOptions& options) {
    for (const auto& shot : options.screenshots) {
        std::error_code error;
        // symlink_status looks at the name itself and does not follow a link, so a link to a
        // regular file is refused as well. A name that does not exist yet passes.
        const auto status = std::filesystem::symlink_status(shot.file, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            return "--screenshot-at: " + shot.file + " is not a regular file; name a new file or a regular one";
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    if (const auto problem = AppOptions::Parse(argc, argv, options)) {
        return Fail(kUsageError, *problem + "\n(vestique --help lists the options)");
    }
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(AppOptions::Version(), stdout);
        return 0;
    }
    if (const auto problem = ScreenshotTargetProblem(options)) return Fail(kUsageError, *problem);
    const DataFolder::Found data = DataFolder::Locate(options.dataDir, DataFolder::ProgramFolder());
    if (data.problem) return Fail(kFailed, *data.problem);
    // The folder found replaces the one asked for, before GameRunner takes its copy of the
    // options.
    options.dataDir = data.folder.string();

    // Has to come before PersistentDataPath is read below, or the lock would be taken in the
    // default folder.
    if (!options.saveDir.empty()) engine::AppFolders::SetPersistentDataPath(options.saveDir);
    const auto saveFolder = engine::AppFolders::PersistentDataPath();
    // Lives until main returns, so the folder stays locked for the whole run.
    const SaveFolderLock lock(saveFolder);
    if (lock.GetState() == SaveFolderLock::State::HeldByAnother) {
        return Fail(kFailed, "another Vestique is running on the save folder " + saveFolder.string() +
                                 "; quit it first, or name another folder with --save DIR");
    }
    const bool saveFolderUsable = lock.GetState() == SaveFolderLock::State::Held;
    // Unlike a folder held by another game, an unusable one does not stop the run; it is logged
    // here and makes the last line return 1.
    if (!saveFolderUsable) engine::Log::Error(lock.Problem() + "; this run keeps nothing");

    QuitSignals::Install();
    // The callback refers to main's own options, which outlive the runner and its Run call.
    const int code = GameRunner(options, [&options](engine::Engine& engine, engine::Renderer& renderer) {
                         // The ad front builds the simulated networks' adapters.
                         NqToolKit::AdNetworkAdapters::Install();
                         renderer.AddPass(std::make_unique<engine::ImmediateGuiPass>(engine));
                         // A person at the window closes the simulated ads and answers their consent form.
                         if (!options.headless) platform::SimulatedAdScreen::Install(engine);
                         if (options.adSample) {
                             GameScenes::RegisterAdSample(engine, options.headless);
                         } else {
                             GameScenes::Register(engine);
                         }
                     }).Run();
    // What was asked for on the command line and failed shows in the exit status.
    if (code != 0) return code;
    // Reached only when the run returned 0, so its own failure code is never replaced by this one.
    if (const int failed = engine::Resources::FailedLoads(); failed > 0) {
        engine::Log::Error(std::to_string(failed) + " data asset(s) could not be read from " + options.dataDir +
                           " (see the errors above)");
        return kFailed;
    }
    return saveFolderUsable ? 0 : kFailed;
}
