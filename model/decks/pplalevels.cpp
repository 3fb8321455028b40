// What the interface polls a deck for: its level, spectrum and progress, and
// the silent A/B section.
#include "model/decks/ppla.h"

#include "base/globals/globalobjects.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplastate.h"
#include "platform/checked.h"
#include "platform/softlib.h"
#include "base/values/tabclass.h"

#include "vorta.h"

#include <algorithm>
#include <cmath>

double ppla::GetLevel()
{
    if (!phan(0))
        return 0;
    return VORTA(GetDeckLevel)(phana());
}

void ppla::GetSpectrum(std::vector<double>& values)
{
    constexpr int bands = 19;
    // A shorter list grows to hold every band rather than being written
    // past its end.
    if (values.size() < bands)
        values.resize(bands);
    if (!IsPlaying()) {
        std::fill_n(values.begin(), bands, 0.0);
        return;
    }
    BC* player = phana();
    if (!player)
        return;
    for (int band = 0; band < bands; ++band)
        values[std::size_t(band)] = VORTA(GetEqualizerSpectrum)(player, band);
}

void ppla::UpdateSpectrum()
{
    if (NoFXFlag || !phan(0))
        return;
    // The analysis runs only while the current tab can show it.
    const platform::Ref<TabClass>& tab = Globals::ctab;
    const QString spectrum = QStringLiteral("Spectrum");
    const bool shown = tab && (tab->ShowSpectrum() || tab->hasdeviceindevicetabs(spectrum));
    VORTA(SetSpectrumBypass)(phan(0), !shown);
}

double ppla::Duration() { return inspconv ? inspconv->Duration() : 0; }

double ppla::playedPerc()
{
    const double start = StartTime(0);
    const double length = Duration() - start;
    if (length == 0)
        return 0;
    return std::clamp((Position(0) - start) / length, 0.0, 1.0);
}

double ppla::playedPercSec(std::int64_t which, std::int64_t whole)
{
    const double length = Duration() - StartTime(0);
    if (length == 0)
        return 0;
    double elapsed = playedPerc() * length;
    if (whole == 1)
        elapsed = std::round(elapsed);
    if (which == 0)
        return elapsed;
    // Whole seconds left as well: a length a hair short of a whole second
    // would otherwise read a second short on every whole-second display.
    if (which == 1)
        return std::max(0.0, whole == 1 ? std::round(length - elapsed) : length - elapsed);
    return 0;
}

void ppla::Silentab(std::int64_t index, double position)
{
    platform::At(pst()->silentab, index) = position;
    updatesilentab();
}

void ppla::updatesilentab()
{
    const platform::Ref<pplastate> state = pst();
    state->Clstreaminfo_update();
    BC_Setfval(3, state->silentab[0]);
    BC_Setfval(4, state->silentab[1]);
    BC_Setfval(5, state->silentabincr);
}
