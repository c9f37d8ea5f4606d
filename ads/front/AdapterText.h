#pragma once

#include <string>

#include "ads/settings/ICustomAds.h"

// The adapter as the front's debug lines name it: its object and its type.
std::string AdapterText(NqToolKit::ICustomAds* adapter);
