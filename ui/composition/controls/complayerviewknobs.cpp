// The editor's knobs and its timeline. The mix knobs act on the whole
// composition (crossfade, master, headphones, the selected track's link
// adjustment, the silence fade, the metronome level; the timeline jumps in
// the current part); the part knobs on the current part (fade-in, fade-out,
// gain) and its selected track (pan). Taking hold of a knob that changes the
// document stores its undo step before the drag changes anything.
#include "ui/composition/view/complayerview.h"

#include "composition/clext.h"
#include "composition/complayerpart.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "ui/composition/view/viewnames.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/pointeditor/xydisp.h"

using platform::Ref;
using platform::Variant;

namespace {

// One row ties a knob's name to its undo text and to how its value is read and written. The
// functions get the composition as an argument because the table is shared by all views, so the
// lambdas must capture nothing.
struct MixKnob {
    const char* name;
    const char* undo;
    double (*read)(compLayer&);
    void (*write)(compLayer&, double);
};

// A plain composition knob needs only a row here. A null undo text, as for "Beat Level", means
// that taking hold stores no undo step.
const MixKnob mixKnobs[] = {
    {"cross", "crossfade", [](compLayer& c) { return c.CrossAd(); }, [](compLayer& c, double v) { c.CrossAd(v); }},
    {"master", "master", [](compLayer& c) { return c.masterv; }, [](compLayer& c, double v) { c.master(v); }},
    {"headphones", "headphones", [](compLayer& c) { return c.headphonesf; },
     [](compLayer& c, double v) { c.headphones(v); }},
    {"link A", "link adjust", [](compLayer& c) { return c.linkAdjust(); },
     [](compLayer& c, double v) { c.linkAdjust(v); }},
    {"Beat Level", nullptr, [](compLayer& c) { return c.clextp->metronome_levelv; },
     [](compLayer& c, double v) { c.clextp->metronome_level(v); }},
};

// The selected track's player with its deck state, or nothing.
Ref<ppla> knobPlayer(const Ref<complayerLayer>& layer)
{
    // Both checks are made here so that callers can use pst() after testing the player alone.
    const Ref<ppla> player = layer ? layer->pla() : nullptr;
    return player && player->pst() ? player : nullptr;
}

} // namespace

// An empty optional means the name belongs to no control of this section; an empty Variant means
// the control was recognised but has no value to give.
std::optional<Variant> complayerview::mixOthers(const QString& name, const Variant& value, std::int64_t code,
                                                const Ref<sc>&)
{
    using clview::is;
    compLayer& c = *clp;
    for (const MixKnob& knob : mixKnobs) {
        if (!is(name, knob.name))
            continue;
        // Code 8 is taking hold, 2 a new value, 0 a query. With a null undo text, code 8 matches
        // no branch and ends in the empty answer below.
        if (code == 8 && knob.undo)
            c.undoStore(QString::fromLatin1(knob.undo), 0);
        else if (code == 2)
            knob.write(c, value.DoubleValue());
        else if (code == 0)
            return Variant(knob.read(c));
        return Variant();
    }
    if (is(name, "Silent AB Fade")) {
        const Ref<ppla> player = knobPlayer(Sellayer());
        if (code == 0)
            return player ? Variant(player->pst()->silentabincr) : Variant(std::int64_t(0));
        if (code == 2) {
            // Without a player the drag is answered with false and nothing is stored.
            if (!player)
                return Variant(false);
            // The new step goes into the deck state first, since updatesilentab() is called
            // without the value.
            player->pst()->silentabincr = value.DoubleValue();
            player->updatesilentab();
        }
        return Variant();
    }
    if (is(name, "timeline")) {
        // The timeline only takes positions here; a query gets an empty answer.
        if (code == 2)
            c.setpartposition(value.DoubleValue());
        return Variant();
    }
    return std::nullopt;
}

std::optional<Variant> complayerview::partOthers(const QString& name, const Variant& value, std::int64_t code,
                                                 const Ref<sc>&)
{
    using clview::is;
    const Ref<compLayerPart> p = Curp();
    // Stays null for "pan" alone, which is how the code below tells the track's value from the
    // part's own fields.
    double compLayerPart::*field = nullptr;
    const char* undo = nullptr;
    if (is(name, "fin")) {
        field = &compLayerPart::fadein;
        undo = "fade in";
    } else if (is(name, "fout")) {
        field = &compLayerPart::fadeout;
        undo = "fade out";
    } else if (is(name, "gain")) {
        field = &compLayerPart::gain;
        undo = "gain";
    } else if (is(name, "pan")) {
        undo = "pan";
    } else {
        return std::nullopt;
    }
    if (code == 8) {
        clp->undoStore(QString::fromLatin1(undo), 0);
        return Variant();
    }
    if (!field) {
        const Ref<complayerLayer> l = p->selLayer();
        if (code == 0)
            return Variant(l ? l->pan() : 0.0);
        if (code == 2) {
            // With no track selected a query reads 0.0 and a drag changes nothing.
            if (!l)
                return Variant(std::int64_t(0));
            l->pan(value.DoubleValue());
        }
        return Variant();
    }
    if (code == 0)
        return Variant((*p).*field);
    if (code == 2) {
        (*p).*field = value.DoubleValue();
        // The field is written directly, so the part has to be told afterwards: dragging "gain" to
        // 0.8 stores 0.8 in gain, then calls update(). Only a fade-out change in wave point mode 1
        // also refreshes the effect panel's point display, if there is one.
        p->update();
        if (field == &compLayerPart::fadeout && clp->clextp->wavepoints_modev == 1 && eff && eff->pxydisp)
            eff->pxydisp->positionTimerNoParams(2);
    }
    return Variant();
}
