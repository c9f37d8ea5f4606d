#pragma once

#include "engine/core/Component.h"

// A scene component that does nothing; kept for the scenes that carry it.
class Toast : public engine::Component {};
