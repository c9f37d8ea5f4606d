#pragma once

#include "toolkit/analytics/NqAnalyticsHost.h"

namespace NqToolKit {

class NqFirebase;

// What the event front reads from the analytics module that started it.
class NqFirebaseHost : public NqAnalyticsHost {
public:
    explicit NqFirebaseHost(const NqFirebase& firebase) : firebase_(firebase) {}

    float TimeStart() const override;
    int UserActiveDay() const override;
    int UserActiveSession() const override;
    int PropertyDay() const override;
    void SetPropertyDay(int day) override;
    int PropertySession() const override;
    void SetPropertySession(int session) override;
    bool IsInternetAvailability() const override;

private:
    const NqFirebase& firebase_;
};

}  // namespace NqToolKit
