// The mixer panel's construction: every control made once with its name,
// size, pictures and reset value, then the container's construction (which
// places them) and the equaliser switch.
#include "ui/mixer/cfmixersc.h"

#include "model/bridge/amo.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtermodeselectra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/basicbuttonscra.h"

using platform::New;
using platform::Ref;

namespace {

// A control by its plain construction, named and sized.
template <class T> Ref<T> madeMixerControl(const QString& name, std::int64_t w, std::int64_t h)
{
    auto control = New<T>();
    // The choice is made at compile time. A type on which Constructor() can be called without
    // arguments uses that call; for others, such as one whose overload with parameters hides the
    // inherited form, the qualified call reaches the version in sc.
    if constexpr (requires { control->Constructor(); })
        control->Constructor();
    else
        control->sc::Constructor();
    // Set after the constructor has run, so the name and size given here replace any it assigned.
    control->s_name = name;
    control->wid = w;
    control->hei = h;
    return control;
}

// Reset value and MiddlePoint are separate choices: the pan and three tone knobs take 0.5 with it
// set, gain takes 0.5 with it clear, and filterresknob takes 0 with it clear.
Ref<knob38RA> knob(const QString& name, double reset, bool middle)
{
    auto k = madeMixerControl<knob38RA>(name, 38, 38);
    k->Resetvalue(reset);
    k->MiddlePoint = middle;
    return k;
}

// Unlike knob(), this leaves nothing but the name to choose: each band knob is 28 by 28, resets to
// 0.5 and has MiddlePoint set.
Ref<knob28RA> bandKnob(const QString& name)
{
    auto k = madeMixerControl<knob28RA>(name, 28, 28);
    k->MiddlePoint = true;
    k->Resetvalue(0.5);
    return k;
}

// A four-frame button strip with its mask.
Ref<fourmodebuttonRA> stripButton(const QString& name, std::int64_t w, std::int64_t h, const QString& picture,
                                  const QString& mask)
{
    auto b = madeMixerControl<fourmodebuttonRA>(name, w, h);
    b->pic = imageModul::giffe(picture, mask);
    return b;
}

} // namespace

// Runs in three stages: the single controls, the pairs for index 0 and 1, then the container's
// construction and the equaliser switch. The knobs must all exist before the last stage, since
// updateequalizer follows their references without testing them.
void cfmixersc::Construct()
{
    s_name = QStringLiteral("advancedmixer");
    wid = 1024;
    hei = 150;

    limiterbutton = stripButton(QStringLiteral("limiterbutton"), 37, 21, QStringLiteral("cmasterlimiterbutton"),
                                QStringLiteral("+mask"));
    limitervu[1] = madeMixerControl<limiterminivumetersc>(QStringLiteral("limitervu1"), 32, 8);
    limitervu[0] = madeMixerControl<limiterminivumetersc>(QStringLiteral("limitervu0"), 32, 8);
    cueslider = knob(QStringLiteral("cueslider"), 0.5, false);
    mixslider = knob(QStringLiteral("mixslider"), 0, false);
    masterslider = madeMixerControl<volumesliderra>(QStringLiteral("masterslider"), 62, 144);
    // Written to the field itself, where the knobs go through Resetvalue; 0.5 is also the level
    // testNoSound restores.
    masterslider->resetval = 0.5;
    mainmeter = madeMixerControl<vumetersc>(QStringLiteral("mainmeter"), 10, 120);
    crossfaderslider = madeMixerControl<crossfadersliderra>(QStringLiteral("crossfaderslider"), 257, 56);
    controlnamefield = madeMixerControl<labelsc>(QStringLiteral("controlnamefield"), 118, 15);
    controlnamefield->TextSize = 10;
    controlnamefield->TextAlign = 1;
    controlnamefield->DefaultColor = true;
    valuefield = madeMixerControl<labelsc>(QStringLiteral("valuefield"), 118, 17);
    valuefield->TextAlign = 1;
    valuefield->TextSize = 12;
    valuefield->DefaultColor = true;

    for (std::size_t i = 0; i < 2; ++i) {
        // The index ends each name, so the pan knobs become panknob0 and panknob1, and the top
        // band knobs hiknob40 and hiknob41.
        const QString d = QString::number(i);
        auto cue = madeMixerControl<advancedbuttonra>(QStringLiteral("mixer cue button") + d, 64, 34);
        cue->PicR(ProGrophics::dpmixercuebutton);
        cue->picmask = imageModul::giffe(QStringLiteral("dmixercuebuttonmask"));
        cue->specialmaskx = 4;
        cue->specialmasky = 2;
        cue->specialmaskw = 2;
        cue->specialmaskh = 2;
        cue->icon = imageModul::giff(QStringLiteral("dmixercuemask"));
        cue->iconleft = 24;
        cue->icontop = 8;
        cue->ledleft = 16;
        cue->ledtop = 13;
        cue->ledhue = 0;
        mixercuebutton[i] = cue;

        // The two sides differ only in name, picture and mask: index 0 takes the left pair, index
        // 1 the right.
        crossfaderfiltermodecontrol[i] =
            i == 0 ? stripButton(QStringLiteral("crossfaderfiltermodecontrol") + d, 21, 18,
                                 QStringLiteral("cleftcfbutton"), QStringLiteral("cleftcfbuttonmask"))
                   : stripButton(QStringLiteral("crossfaderfiltermodecontrol") + d, 21, 18,
                                 QStringLiteral("crightcfbutton"), QStringLiteral("crightcfbuttonmask"));

        auto brake = madeMixerControl<basicbuttonscra>(QStringLiteral("brakebutton") + d, 45, 24);
        brake->RoundRectAmount = 12;
        brake->picFromName(QStringLiteral("cbrakebutton"));
        brake->picmask = imageModul::giffe(QStringLiteral("cbrakebuttonmask"));
        brake->icon = imageModul::giff(QStringLiteral("dbrakeicon"));
        brakebutton[i] = brake;

        deckbpm[i] = madeMixerControl<bpmdisplaysc>(QStringLiteral("deckBPM") + d, 66, 19);
        panknob[i] = knob(QStringLiteral("panknob") + d, 0.5, true);
        filterresknob[i] = knob(QStringLiteral("filterresknob") + d, 0, false);
        filtermodecontrol[i] = madeMixerControl<FilterModeSelectra>(QStringLiteral("filtermodecontrol") + d, 21, 36);
        filterslider[i] = madeMixerControl<FilterSliderra>(QStringLiteral("filterslider") + d, 21, 119);
        gainknob[i] = knob(QStringLiteral("gainknob") + d, 0.5, false);
        trebleknob[i] = knob(QStringLiteral("trebleknob") + d, 0.5, true);
        midknob[i] = knob(QStringLiteral("midknob") + d, 0.5, true);
        bassknob[i] = knob(QStringLiteral("bassknob") + d, 0.5, true);
        // The second index rises with the band, from 0 for the low knob to 3 for the high one.
        eqknob[i][3] = bandKnob(QStringLiteral("hiknob4") + d);
        eqknob[i][2] = bandKnob(QStringLiteral("midhiknob4") + d);
        eqknob[i][1] = bandKnob(QStringLiteral("midlowknob4") + d);
        eqknob[i][0] = bandKnob(QStringLiteral("lowknob4") + d);
        volumeslider[i] = madeMixerControl<volumesliderra>(QStringLiteral("volumeslider") + d, 62, 144);
        levelmeter[i] = madeMixerControl<vumetersc>(QStringLiteral("levelmeter") + d, 10, 120);
    }

    scContainer::Construct();
    // With 0 the switch acts only if the count differs from previous_equalizercount.
    updateequalizer(0);
}

// Swaps between the three larger tone knobs and the four smaller band knobs on both sides, then
// redraws the panel. Construct must have made the knobs first.
void cfmixersc::updateequalizer(std::int64_t force)
{
    const std::int64_t n = amo::equalizercount();
    // Only the exact value 1 forces the update; with any other argument an unchanged count returns
    // here and spares the redraw.
    if (n == previous_equalizercount && force != 1)
        return;
    // Three is the only count that selects the three-knob set; every other value, not just 4,
    // selects the band knobs.
    const bool three = n == 3;
    for (std::size_t i = 0; i < 2; ++i) {
        bassknob[i]->s_visible(true, three);
        midknob[i]->s_visible(true, three);
        trebleknob[i]->s_visible(true, three);
        // The flag is the opposite of the one above, so one set gets true and the other false on
        // each pass.
        for (const Ref<knob28RA>& k : eqknob[i])
            k->s_visible(true, !three);
    }
    // Recorded once the knobs are switched, so that the next unforced call with the same count
    // returns early.
    previous_equalizercount = n;
    BD(three ? bkA : bkB);
    DirtAll2();
    Draw(nullptr, false, false);
}
