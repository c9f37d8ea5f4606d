/*
 * Starts an asynchronous load by scene index and keeps no handle.
 */
#include "foundation/app/BeginLoading.h"

#include "engine/core/Engine.h"

void BeginLoading::Initialize() { GetEngine().Scenes().LoadSceneAsync(LoadingSceneIndex); }
