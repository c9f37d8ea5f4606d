// One frame of each of the game's scenes drawn headless (540 x 960), after the scene has settled, the
// logic of one idle home frame (no drawing), and one frame of two dressed dolls. The game starts at its first scene and plays into the home scene as a run
// does; the battle and makeover scenes are loaded from there. Time per iteration is one frame drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/adapters/AdNetworkAdapters.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/SdlSurface.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImmediateGuiPass.h"
#include "engine/ui/UiRenderPass.h"

namespace {

constexpr float kSettleSeconds = 3.0f;
constexpr float kMostSecondsToHome = 120.0f;

struct Game {
    Game() {
        engine::Log::SetEchoToStderr(false);
        engine::PlayerPrefs::UseMemory();
        engine::Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
        NqToolKit::AdNetworkAdapters::Install();
        renderer.AddPass(std::make_unique<engine::UiRenderPass>(engine));
        renderer.AddPass(std::make_unique<engine::ImmediateGuiPass>(engine));
        engine.SetDrawEveryFrame(false);
        GameScenes::Register(engine);
        engine.Scenes().LoadScene(0);
    }
    // Plays until the scene is the active one (loading it when the game does not get there by itself).
    bool Reach(const std::string& scene) {
        if (scene != GameScenes::Main && engine.Scenes().GetActiveScene().name != scene) engine.Scenes().LoadScene(scene);
        float waited = 0.0f;
        while (engine.Scenes().GetActiveScene().name != scene && waited < kMostSecondsToHome) {
            engine.StepHeadless();
            waited += engine::Engine::kDefaultDelta;
        }
        for (float t = 0.0f; t < kSettleSeconds; t += engine::Engine::kDefaultDelta) engine.StepHeadless();
        return engine.Scenes().GetActiveScene().name == scene;
    }

    engine::Engine engine;
    engine::Renderer renderer{engine};
};

// Made on first use and ended in main, before the program's statics go.
std::unique_ptr<Game>& GameSlot() {
    static std::unique_ptr<Game> game;
    return game;
}

Game& TheGame() {
    auto& game = GameSlot();
    if (!game) game = std::make_unique<Game>();
    return *game;
}

void BM_SceneFrame(benchmark::State& state, const std::string& scene) {
    Game& game = TheGame();
    if (!game.Reach(scene)) {
        state.SkipWithError(("scene " + scene + " not reached").c_str());
        return;
    }
    game.renderer.RenderFrame();  // texts shaped outside the timing, as on every later frame
    for (auto _ : state) game.renderer.RenderFrame();
}

// The logic of one frame of a settled scene, nothing drawn: the engine's step alone.
void BM_SceneStep(benchmark::State& state, const std::string& scene) {
    Game& game = TheGame();
    if (!game.Reach(scene)) {
        state.SkipWithError(("scene " + scene + " not reached").c_str());
        return;
    }
    for (auto _ : state) game.engine.Step();
}

void BM_TwoDollsFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "data");
    engine::Engine engine;
    engine::SdlSurface frame(540, 960);
    engine::SdlRenderContext context(*frame.Get());
    const char* outfits[2][5] = {{"Top/Top03", "Pant/Pant05", "Hair/Hair02", "Shoes/Shoes01", "Bag/Bag04"},
                                 {"Dress/Dress07", "Hair/Hair05", "Shoes/Shoes03", "Necklace/Necklace02", "Glass/Glass01"}};
    std::vector<engine::SkeletonAnimation*> dolls;
    for (const auto& outfit : outfits) {
        auto& doll = engine.CreateObject("doll").AddComponent<engine::SkeletonAnimation>();
        doll.Initialize("Skeleton/DollSkeleton");
        engine::Skin combined("character-combined");
        combined.AddSkin(*doll.GetSkeletonData()->FindSkin("default"));
        for (const char* item : outfit) combined.AddSkin(*doll.GetSkeletonData()->FindSkin(item));
        doll.GetSkeleton()->SetSkin(combined);
        doll.GetSkeleton()->SetSlotsToSetupPose();
        dolls.push_back(&doll);
    }
    for (auto _ : state) {
        context.Clear(engine::Color(0.2f, 0.2f, 0.25f, 1.0f));
        dolls[0]->Draw(context, {20, 120, 240, 720});
        dolls[1]->Draw(context, {280, 120, 240, 720});
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_SceneFrame, Main, std::string(GameScenes::Main))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneStep, Main, std::string(GameScenes::Main))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, Gameplay, std::string(GameScenes::Gameplay))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneFrame, SelfCare, std::string(GameScenes::SelfCare))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoDollsFrame)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GameSlot().reset();
    return 0;
}
