// A time or any other short digit text in the skin's large digit pictures,
// left-aligned at the control's origin. Its owner pushes the text; the
// control redraws only when the text differs from the one drawn last.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

class timedisplaysc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return digits != Lastdigits; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations -------------------------------------------------
    // Stores the text and asks for a redraw.
    virtual void Digits(const QString& text);

    // ---- Properties -------------------------------------------------
    QString digits;
    QString Lastdigits;
};
