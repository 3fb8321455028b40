// Where playback of a composition stands: the position in the playing part
// in seconds and as bar and beat, the total position and duration, and the
// part whose movie is current with the audio played since it began. Each
// engine value is read in one call, without the composition lock; without
// an engine composition every value is 0.
#include "composition/complayer.h"

#include <cmath>

using platform::Ref;

double compLayer::partPositionSecs() { return double(Cp_getint(0, 0, 0, 0)) / srate(); }

QString compLayer::partPosition4S()
{
    // Limited to the part's length: the text stops in the fade-out tail.
    const double x = double(Cp_getint(5, 0, 0, 0)) / srate();
    const Ref<compLayerPart> p = Curp();
    if (!p)
        return {};
    const double beat = p->bpmAsSecs(0.0, 3, 1);
    if (beat == 0)
        return {};
    const auto n = std::int64_t(std::floor(x / beat));
    const auto bar = std::int64_t(double(n) / 4 + 1);
    return QStringLiteral("%1.%2").arg(bar).arg(n % 4 + 1);
}

double compLayer::totalDurationSecs() { return cp_compLayer_getf(1, 0, 0, 0.0); }

double compLayer::totalPositionSecs() { return cp_compLayer_getf(0, 0, 0, 0.0); }

double clFX::layerPositionPercent(compLayer& d, std::int64_t frame) const
{
    return d.cp_compLayer_getf(2, 1, frame, 0);
}

double clFX::partPositionPercent(compLayer& d, std::int64_t frame) const { return d.cp_compLayer_getf(2, 0, frame, 0); }

double clFX::layerFadeIndicatorPercent(compLayer& d, std::int64_t frame) const
{
    return d.cp_compLayer_getf(4, 1, frame, 0);
}

double clFX::partFadeIndicatorPercent(compLayer& d, std::int64_t frame) const
{
    return d.cp_compLayer_getf(4, 0, frame, 0);
}

double clFX::PositionPercent2Seconds(compLayer& d, std::int64_t frame, double percent) const
{
    // The track chain's points lie on the layer's frames, every other
    // target's on the part's.
    const std::int64_t layer = prepopupint == 2 ? 1 : 0;
    const double frames = d.cp_compLayer_getf(5, layer, frame, percent);
    const double rate = d.srate();
    return rate > 0 ? frames / rate : 0;
}

double compLayer::totalPositionPercent()
{
    const double d = totalDurationSecs();
    if (d == 0)
        return 0;
    return std::max(0.0, std::min(1.0, totalPositionSecs() / d));
}

namespace {

// The parts before the current one, nearest first: the current folder's
// earlier parts, then the earlier folders' parts from their last. Stops
// when the visitor answers true.
template <class Visit>
void walkBackFromCurrent(const compLayer& d, Visit visit)
{
    const std::int64_t first = d.firstSelected();
    const std::vector<Ref<compLayerPart>>& current = d.CurFold()->part;
    for (std::int64_t i = std::min<std::int64_t>(first, std::int64_t(current.size())) - 1; i >= 0; --i)
        if (visit(current[std::size_t(i)]))
            return;
    for (std::int64_t f = d.Curfoldp() - 1; f >= 0; --f) {
        const std::vector<Ref<compLayerPart>>& parts = d.fold[std::size_t(f)]->part;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            if (visit(*it))
                return;
    }
}

} // namespace

Ref<compLayerPart> compLayer::CurrentVideoPart(std::int64_t count) const
{
    const Ref<compLayerPart> p = Curp();
    if (p && p->mov)
        return p;
    Ref<compLayerPart> found;
    std::int64_t i = 0;
    walkBackFromCurrent(*this, [&](const Ref<compLayerPart>& each) {
        if (!each->mov)
            return false;
        if (i >= count) {
            found = each;
            return true;
        }
        ++i;
        return false;
    });
    return found;
}

double compLayer::CurrentVideoAudioPosition()
{
    const Ref<compLayerPart> p = Curp();
    if (p && p->mov)
        return partPositionSecs();
    double t = partPositionSecs();
    bool found = false;
    walkBackFromCurrent(*this, [&](const Ref<compLayerPart>& each) {
        t += each->lenSecsScaled();
        found = bool(each->mov);
        return found;
    });
    return found ? t : 0;
}
