#pragma once

#include <string>

namespace NqToolKit {

// One level record: opened at a level's start, fed while it is played, sent at its end.
struct LevelEvent {
    std::string levelName;
    std::string levelMode;
    // -1: absent.
    int resourceAmount = 0;
    int resourceAmountType2 = 0;
    bool isFirstTimeStart = false;
    bool isFirstTimeEnd = false;
    int resourceIn = 0;
    int resourceOut = 0;
    int resourceInType2 = 0;
    int resourceOutType2 = 0;
    int result = 0;
    int isWin = 0;
    int playTime = 0;
    int interShow = 0;
    int videoReward = 0;
    int bannerShow = 0;
    int nativeShow = 0;
    int mrecShow = 0;
    int aoaShow = 0;
    double revenueInLevel = 0;
};

}  // namespace NqToolKit
