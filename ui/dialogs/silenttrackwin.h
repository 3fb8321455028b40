// The silent-track window: a minutes field and a seconds field. Confirmed,
// it stores the length (at most 8 hours) and posts "addsilenttrack" with
// the whole minutes and the remaining seconds to the main window's action
// buffer; cancelled, it posts nothing. One window serves every request.
// Least form until the window's controls land: Construct fills the two
// texts from the stored length and Show counts the requests; Save is whole.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class SilentTrackWin : public platform::Object {
public:
    static platform::Ref<SilentTrackWin> instance();

    // The fields show the stored length.
    void Construct();
    void Show() { ++shown; }
    // OK (true) or Cancel (false).
    void Save(bool ok);

    QString minutes;
    QString seconds;
    std::int64_t shown = 0;
};
