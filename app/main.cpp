#include <cstdio>
#include <memory>

#include "app/AppOptions.h"
#include "ads/adapters/AdNetworkAdapters.h"
#include "app/GameRunner.h"
#include "app/scenes/GameScenes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ImmediateGuiPass.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (const auto problem = AppOptions::Parse(argc, argv, options)) {
        std::fprintf(stderr, "vestique: %s\n%s", problem->c_str(), AppOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    return GameRunner(options, [&options](engine::Engine& engine, engine::Renderer& renderer) {
               // The ad front builds the simulated networks' adapters.
               NqToolKit::AdNetworkAdapters::Install();
               renderer.AddPass(std::make_unique<engine::ImmediateGuiPass>(engine));
               if (options.adSample) {
                   GameScenes::RegisterAdSample(engine, options.headless);
               } else {
                   GameScenes::Register(engine);
               }
           })
        .Run();
}
