#pragma once

namespace engine {

// The keys a text field listens to; typed characters arrive as text instead.
enum class KeyCode { Backspace, Return, Escape };

}  // namespace engine
