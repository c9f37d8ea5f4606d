/*
 * Turns the level record held by an NqLevelTracking into the parameter lists of the start and end
 * events, one list for Firebase and one for attribution. Both entry points read the first-time
 * flag before the record and build from the saved value. At the start the two lists have the same
 * entries, while at the end EndParameters runs twice over the same record and differs only in the
 * resource amounts. A record must exist before either is called, because its pointer is
 * dereferenced.
 */
#include "toolkit/analytics/LevelEventPayload.h"

#include "toolkit/analytics/LevelTrackingEvent.h"
#include "toolkit/analytics/NqLevelTracking.h"

namespace NqToolKit {

namespace {

using Parameters = std::vector<platform::AnalyticsParameter>;

std::string Key(LevelTrackingEvent name) { return NameOf(name); }
const char* Flag(bool value) { return value ? "True" : "False"; }

struct EndFlags {
    bool firstTime;
    int isWin;
};

// One resource's entries at the end; with balance the amount is what the player holds at the end.
void AddResource(Parameters& parameters, int amount, int in, int out, bool balance, LevelTrackingEvent amountKey,
                 LevelTrackingEvent inKey, LevelTrackingEvent outKey) {
    // An amount of -1 drops all three entries, so the in and out counts of an absent resource are
    // not sent even when they are not zero.
    if (amount == -1) return;
    // With an amount of 100 at the start, 30 in and 50 out, the balance form sends 80 and the
    // other form sends 100.
    parameters.emplace_back(Key(amountKey), balance ? amount + in - out : amount);
    parameters.emplace_back(Key(inKey), in);
    parameters.emplace_back(Key(outKey), out);
}

Parameters EndParameters(const LevelEvent& record, const EndFlags& flags, bool balance) {
    using E = LevelTrackingEvent;
    Parameters parameters{{Key(E::level_name), record.levelName}, {Key(E::level_mode), record.levelMode}};
    AddResource(parameters, record.resourceAmount, record.resourceIn, record.resourceOut, balance, E::resource_amount,
                E::resource_in, E::resource_out);
    AddResource(parameters, record.resourceAmountType2, record.resourceInType2, record.resourceOutType2, balance,
                E::resource_amount_type_2, E::resource_in_type_2, E::resource_out_type_2);
    parameters.emplace_back(Key(E::result), record.result);
    parameters.emplace_back(Key(E::is_first_time), Flag(flags.firstTime));
    parameters.emplace_back(Key(E::is_win), flags.isWin);
    parameters.emplace_back(Key(E::play_time), record.playTime);
    parameters.emplace_back(Key(E::inter_show), record.interShow);
    parameters.emplace_back(Key(E::video_reward), record.videoReward);
    parameters.emplace_back(Key(E::banner_show), record.bannerShow);
    parameters.emplace_back(Key(E::native_show), record.nativeShow);
    parameters.emplace_back(Key(E::mrec_show), record.mrecShow);
    parameters.emplace_back(Key(E::aoa_show), record.aoaShow);
    parameters.emplace_back(Key(E::revenue_in_level), record.revenueInLevel);
    return parameters;
}

}  // namespace

LevelEventPayload LevelEventPayload::Start(NqLevelTracking& levelTracking) {
    using E = LevelTrackingEvent;
    const bool firstTime = levelTracking.isFirstTimeStart();
    const LevelEvent& record = *levelTracking.eventLevelPlay();
    Parameters parameters{{Key(E::level_name), record.levelName}, {Key(E::level_mode), record.levelMode}};
    if (record.resourceAmount != -1) parameters.emplace_back(Key(E::resource_amount), record.resourceAmount);
    if (record.resourceAmountType2 != -1) {
        parameters.emplace_back(Key(E::resource_amount_type_2), record.resourceAmountType2);
    }
    parameters.emplace_back(Key(E::is_first_time), Flag(firstTime));
    return {parameters, ObjectParams::From(parameters)};
}

LevelEventPayload LevelEventPayload::End(NqLevelTracking& levelTracking) {
    // Braces evaluate from left to right, so the first-time flag is read before the win value,
    // each exactly once for both lists.
    const EndFlags flags{levelTracking.isFirstTimeEnd(), levelTracking.isWin()};
    const LevelEvent& record = *levelTracking.eventLevelPlay();
    return {EndParameters(record, flags, true), ObjectParams::From(EndParameters(record, flags, false))};
}

}  // namespace NqToolKit
