// The vertical level meter of the mixer, deck and composition panels. Its
// owner sets Value from a timer with the level polled from the engine (the
// largest sample magnitude since the last poll, 0 to 1 at full scale). The
// bar grows upward, a mark a few rows thick shows the held peak, and values
// above full scale light the overdrive strip above the bar, full at 2.0.
// The meter keeps its coloured, masked pictures and makes them again only
// after a change of size or skin.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class vumetersc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool scalablecontrol() override { return true; }
    void skinChangedUpdatee() override;

    // ---- Operations -------------------------------------------------
    // Named, 10 x 122: the overdrive strip's room, the bar and one row.
    // The mixer makes its meters with the base's Constructor and sizes them.
    using sc::Constructor;
    virtual void Constructor(const QString& name);
    // Stores a changed value and redraws, unless "no meters" is on.
    void Value(double value);
    // Part lengths in rows, zoomed and truncated.
    std::int64_t toppartheight() const;
    std::int64_t vuheight() const;
    std::int64_t vupartheight() const;
    std::int64_t odpartheight() const;
    std::int64_t peakpartheight() const;
    std::int64_t vupartheight1() const;

    // ---- Properties -------------------------------------------------
    bool ForceRedraw = false;
    bool hasBorder = false;
    std::int64_t lastintpeak = 0;
    std::int64_t lastintvalue = 0;
    std::int64_t LastPeakTicks = 0;
    double Peak = 0;
    double valueval = 0;
    platform::Ref<Pocture> dpvu2;
    platform::Ref<Pocture> dpvuclip2;

private:
    void makePictures();
};
