// One listening session: when it started and how long it has lasted, and
// the text that names it in the "Sessions" folder.
#pragma once

#include "platform/date.h"
#include "platform/ref.h"

#include <QString>

class SessionDateClass : public platform::Object {
public:
    // Starting now; a start other than 0 sets the start's total seconds.
    explicit SessionDateClass(double start = 0);

    // "This Session" for a duration of 0 or less, else the start's short
    // date and time with the length, as "12/19/26 6:30 PM (1 h 2 min)".
    QString GetString() const;
    double TotalSeconds() const { return StartDate.TotalSeconds(); }
    // The seconds from the start to now.
    void SetDuration();

    platform::Date StartDate;
    double DurationSeconds = 0;
};
