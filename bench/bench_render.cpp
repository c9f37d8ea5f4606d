// A software render of one 540 x 960 frame with 200 interface-like elements: panels, pictures and labels.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/render/SdlRenderContext.h"
#include "engine/render/SdlSurface.h"

namespace {

// Fills the background, then lays 200 cells in 4 columns and 50 rows, 540 x 950 in all, so they
// fit the frame. The column also picks the kind of element: i = 6 is a label at x = 270, y = 19.
void DrawElements(engine::RenderContext& context) {
    context.FillRect({0, 0, 540, 960}, engine::Color(0.1f, 0.1f, 0.15f, 1));
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>((i % 4) * 135);
        const float y = static_cast<float>((i / 4) * 19);
        const engine::Rect cell{x + 2, y, 131, 18};
        switch (i % 4) {
            case 0: context.FillRect(cell, engine::Color(1, 1, 1, 0.35f)); break;
            // Seventeen different names come round in turn, so pictures repeat within a frame.
            case 1: context.DrawPicture("Icon_" + std::to_string(i % 17), cell, engine::Color::White(), 0.8f); break;
            case 2: context.DrawText("<color=#FFD700>" + std::to_string(i * 25) + "</color> coins", cell,
                                     engine::Color::White(), 14); break;
            default:
                context.PushClip(cell);
                // At 160 x 40 the picture is larger than its 131 x 18 cell, so the clip really
                // cuts it. The pop keeps the clip from reaching the next cells.
                context.DrawPicture("Button_Play", {x, y - 10, 160, 40}, engine::Color(1, 1, 1, 0.9f));
                context.PopClip();
                break;
        }
    }
}

void BM_RenderUiFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    // Declared before the context, which draws on it, so that it outlives the context.
    engine::SdlSurface frame(540, 960);
    engine::SdlRenderContext context(*frame.Get());
    DrawElements(context);  // fonts opened outside the timing
    // Time per iteration is the time of one frame.
    for (auto _ : state) DrawElements(context);
}
BENCHMARK(BM_RenderUiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
