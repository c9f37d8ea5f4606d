#pragma once

// The stored setting a switch stands for.
enum class SettingEnum : int { MUSIC = 0, SOUND = 1, VIBRATION = 2 };
