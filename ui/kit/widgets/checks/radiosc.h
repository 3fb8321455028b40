// A radio button: the skin's radio picture in the icon colour with its label
// to the right. A press selects it (the press is not taken) and reports
// ValueChanged(true), also when it was selected already. The owner keeps a
// group exclusive, setting the others with the no-event flag.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

class Pocture;

class Radiosc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return Valueval != lastvalueval; }
    // Makes the two icon-coloured pictures on the first drawing.
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Operations -------------------------------------------------
    virtual bool Value() const { return Valueval; }
    // Stores the value, redraws and, unless noEvent, reports it.
    virtual void Value(bool noEvent, bool value);

    // ---- Events for owners ------------------------------------------
    virtual void ValueChanged(bool) {}

    // ---- Properties -------------------------------------------------
    bool Valueval = false;
    bool lastvalueval = false;
    QString Text;
    platform::Ref<Pocture> Icon;
    platform::Ref<Pocture> iconOff;
};
