/*
 * Turns off face culling on the wired renderer's material at start.
 */
#include "battle/stage/DisableBackfaceCulling.h"

#include "engine/log/Log.h"

void DisableBackfaceCulling::Start() {
    if (!rend) return;
    rend->SetMaterialInt(CullProperty, CullOff);
    engine::Log::Error("Disable backface culling");
}
