// The application's three-band multiband dynamics stage: its settings, kept
// here and sent at once to every engine multiband limiter it is bound to
// (the master output's stage drives the two limiters of the main sound
// system), the two effect chains around each band's dynamics, the bands'
// gain reduction for the meters, and its panel. (The engine's limiter type
// has the name mbandlim, so the object is mbandlimobj.)
//
// Engine exports are bound by name at the call; a missing one raises
// FunctionNotFoundException with what was stored before it kept.
#pragma once

#include "model/effects/mbandbands.h"
#include "platform/ref.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <array>
#include <cstdint>

class effChain;
class mbandlimsc;

class mbandlimobj : public mbandBands {
public:
    static constexpr std::int64_t floatCount = 31;

    // Binds the engine limiters (the second may be nothing), builds the
    // panel, sets the defaults and makes the band chains. Defined with the
    // panel, in ui/effects/mbandlim.cpp.
    void Constructor(void* first, void* second);
    // Per band, chain 0 (before the dynamics) "Chorus/Flanger", "Distort",
    // "Eq Big Param"; chain 1 (after) "Eq Big Param", "Reverb", "Delay";
    // each attached to every engine limiter.
    void Createeff();
    // Every band effect back to its type's defaults, its panel redrawn.
    void effinit();
    void enabled(std::int64_t value);
    // The band's gain reduction, 0 to 1: the larger of the engine limiters'
    // values; 0 while the stage is off, without asking the engine.
    double getLevel(std::int64_t band) const;
    // The default settings (the switch, solos and parameters 22 to 30 stay).
    void init();
    double paramf(std::int64_t index) const;
    void paramf(std::int64_t index, double value);
    // New engine chains 0 for the band chains, attached again.
    void recreateeff();
    // Binds engine limiter index (0 or 1); it becomes the highest in use.
    void setptr(std::int64_t index, void* handle);
    // Clears every band's show-effects flag, then sets the band's solo.
    void solo(std::int64_t band, std::int64_t value);
    // No band soloed and no band's effects shown.
    void unsolo(std::int64_t band);
    // Sends the whole stored state to freshly bound engine limiters.
    void update();
    void Cp_setparami(std::int64_t type, std::int64_t position, std::int64_t value);
    void dynamicsmode(std::int64_t value);
    void bypassmic(std::int64_t value);
    void lookahead(std::int64_t band, std::int64_t value);
    void reducebelow(std::int64_t value);
    void autogain(std::int64_t value);

    std::int64_t enabledv = 0;
    std::array<double, floatCount> paramfv{};
    platform::Ref<mbandlimsc> view;
    std::array<mbandlim*, 2> xh{};
    std::int64_t xhc = 0;
    std::int64_t dynamicsmodev = 0;
    std::int64_t bypassmicv = 0;
    std::array<std::int64_t, 3> lookaheadv{};
    std::int64_t reducebelowv = 0;
    std::int64_t autogainv = 0;

private:
    // The chain's engine chain j goes to engine limiter j, at the band and
    // position.
    void attachBandChain(const effChain& chain, std::size_t band, std::size_t position);
};

namespace effm {

// The master output's multiband stage, made with the main window; nothing
// before.
inline platform::Ref<mbandlimobj> pMainmband;

} // namespace effm
