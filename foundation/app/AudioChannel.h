#pragma once

// The level channels of the audio front.
enum class AudioChannel : int { Master = 0, Music = 1, Ambient = 2, fx = 3 };
