#pragma once

#include "engine/core/Component.h"

// The hidden persistent component that runs the delayed calls' routines.
class DelayCallRunner : public engine::Component {};
