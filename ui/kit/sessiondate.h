// One listening session: when it started and how long it has lasted.
#pragma once

#include "platform/date.h"
#include "platform/ref.h"

class SessionDateClass : public platform::Object {
public:
    // Starting now; a start other than 0 sets the start's total seconds.
    explicit SessionDateClass(double start = 0);

    double TotalSeconds() const { return StartDate.TotalSeconds(); }
    // The seconds from the start to now.
    void SetDuration();

    platform::Date StartDate;
    double DurationSeconds = 0;
};
