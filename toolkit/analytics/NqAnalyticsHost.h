#pragma once

namespace NqToolKit {

// What the event front reads from the module that starts it: the start time, the run's activity
// counts, the stored user-property counters and the connection state. The analytics module's root
// provides it; without one the front reads a module that has not started (see DefaultHost).
class NqAnalyticsHost {
public:
    virtual ~NqAnalyticsHost() = default;

    // Game time at the module's start; base of the loading time.
    virtual float TimeStart() const = 0;
    virtual int UserActiveDay() const = 0;
    virtual int UserActiveSession() const = 0;
    // The last day and session sent as user properties (-1 before the first).
    virtual int PropertyDay() const = 0;
    virtual void SetPropertyDay(int day) = 0;
    virtual int PropertySession() const = 0;
    virtual void SetPropertySession(int session) = 0;
    virtual bool IsInternetAvailability() const = 0;
};

}  // namespace NqToolKit
