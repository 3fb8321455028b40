// A deck's time in the skin's digits: the time played (minutes, seconds and
// optionally tenths or hundredths) or, with Remaining set, the time left at
// the deck's current tempo. The owner binds a deck (pla) and pushes its play
// position through Time on every fast refresh; the text is rebuilt only when
// the shown time changes, and a press is reported to the owner.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class ppla;

class DigitDisplaySC : public sc {
public:
    DigitDisplaySC();
    ~DigitDisplaySC() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Reports the press to the owner (code 8) and keeps the mouse when the
    // owner answers true.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Operations -------------------------------------------------
    // Turns the time (seconds) into the text shown. A kind other than 0
    // honours the deck-times hiding table: an entry of 1 for this display's
    // mMode shows time 0.
    virtual void Time(std::int64_t kind, double seconds);

    // ---- Properties -------------------------------------------------
    QString disp;
    QString lastdisp;
    double lastduration = 0;
    // The last time turned into text; -2 so the first one always is.
    double lastinput = -2;
    bool lastplab = false;
    // 1 elapsed, 2 remaining, 0 not subject to the hiding table.
    std::int64_t mMode = 0;
    platform::Ref<ppla> pla;
    bool Remaining = false;
    // Fraction digits of the elapsed time: 0 none, 1 tenths, 2 hundredths.
    std::int64_t ShowMS = 0;
    bool alignright = false;
};
