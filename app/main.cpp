#include <cstdio>

#include "app/AppOptions.h"
#include "ads/adapters/AdNetworkAdapters.h"
#include "app/GameRunner.h"
#include "app/scenes/GameScenes.h"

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
    return GameRunner(options, [](engine::Engine& engine, engine::Renderer&) {
               // The ad front builds the simulated networks' adapters.
               NqToolKit::AdNetworkAdapters::Install();
               GameScenes::Register(engine);
           })
        .Run();
}
