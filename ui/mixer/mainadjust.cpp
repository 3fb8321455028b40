/*
 * Builds the master adjust panel and switches what it shows. Construct makes the fixed controls;
 * adders places them and then has createPages make the page switch, the compressor and tempo
 * controls and the caption strip. The lists compcontrols and tempocontrols filled there are what
 * LoadEdit shows or hides by the page index kept in Globals::ctab. In the same way updateequalizer
 * chooses between the three-band and the four-band knobs, which share one place.
 */
#include "ui/mixer/mainadjust.h"

#include "base/globals/globalobjects.h"
#include "model/bridge/amo.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/displays/digitdisplaynewra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/knobs/knob38scexternalvalue.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/meters/vumeterhorizontalsc.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "base/values/tabclass.h"
#include "ui/mixer/labelsline.h"
#include "ui/mixer/mainadjusteditswitch.h"
#include "ui/registry/mawra.h"

#include <type_traits>

using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t PanelWidth = 1024;
constexpr std::int64_t PanelHeight = 72;
constexpr std::int64_t PageLeft = 96;

// A control by its class's plain construction: the classes that have one
// run their Constructor; labels and four-mode buttons are complete when made.
template <class T> Ref<T> madeAdjustControl(const QString& name, std::int64_t width, std::int64_t height)
{
    const Ref<T> control = New<T>();
    // The test is on the exact type and is settled when compiling, so the call is not even
    // compiled for the three listed classes. Another class without a Constructor method must join
    // the list.
    if constexpr (!std::is_same_v<T, labelsc> && !std::is_same_v<T, labelscRA> && !std::is_same_v<T, fourmodebuttonRA>)
        control->Constructor();
    control->s_name = name;
    // A width or height of 0 leaves the size the class gave itself.
    if (width > 0)
        control->wid = width;
    if (height > 0)
        control->hei = height;
    return control;
}

Ref<knob38RA> knob38(const QString& name, bool middle, double reset)
{
    const Ref<knob38RA> knob = madeAdjustControl<knob38RA>(name, 0, 0);
    knob->MiddlePoint = middle;
    knob->Resetvalue(reset);
    return knob;
}

// The compressor knobs' names and captions, in parameter order.
struct CompKnob {
    const char* name;
    const char* label;
};
// createPages places the knobs from left to right in this order.
constexpr CompKnob compKnobs[] = {{"comp_threshold", "Threshold"},
                                  {"comp_ratio", "Ratio"},
                                  {"comp_attack", "Attack"},
                                  {"comp_release", "Release"},
                                  {"comp_gain", "Gain"}};

struct TempoDisplay {
    // A pointer to the panel's member lets one loop fill three separately named fields.
    Ref<DigitDisplaynewRA> mainadjust::*field;
    const char* name;
    const char* label;
    double precision;
    std::int64_t decimals;
    double minimum;
    double maximum;
    double multiply;
};
constexpr TempoDisplay tempoDisplays[] = {
    {&mainadjust::tempo_tempof, "tempo_tempo", "Tempo", 0.1, 2, 0.001, 9.9999, 100},
    {&mainadjust::tempo_ratef, "tempo_rate", "Rate", 0.1, 2, 0.001, 9.9999, 100},
    {&mainadjust::tempo_pitchf, "tempo_pitch", "Pitch", 0.025, 1, -48, 48, 1},
};

} // namespace

void mainadjust::Construct()
{
    s_name = QStringLiteral("mainadjust");
    wid = PanelWidth;
    hei = PanelHeight;
    for (std::size_t i = 0; i < masterDeckBPM.size(); ++i)
        masterDeckBPM[i] = madeAdjustControl<bpmdisplaysc>(QStringLiteral("masterDeckBPM%1").arg(i), 60, 19);
    masterDeckBPM[1]->alignRight = true;

    mastercontrolnamefield = madeAdjustControl<labelsc>(QStringLiteral("mastercontrolnamefield"), 135, 15);
    mastercontrolnamefield->DefaultColor = true;
    mastercontrolnamefield->TextAlign = 1;
    mastercontrolnamefield->TextSize = 10;
    mastervaluefield = madeAdjustControl<labelsc>(QStringLiteral("mastervaluefield"), 135, 16);
    mastervaluefield->TextAlign = 1;
    mastervaluefield->TextSize = 12;

    masterbassknob = knob38(QStringLiteral("masterbassknob"), true, 0.5);
    mastermidknob = knob38(QStringLiteral("mastermidknob"), true, 0.5);
    mastertrebleknob = knob38(QStringLiteral("mastertrebleknob"), true, 0.5);
    for (std::size_t j = 0; j < mastereq.size(); ++j) {
        mastereq[j] = madeAdjustControl<knob28RA>(QStringLiteral("mastereq%1").arg(j), 0, 0);
        mastereq[j]->MiddlePoint = true;
        mastereq[j]->Resetvalue(0.5);
    }

    masterlimiterbutton = madeAdjustControl<fourmodebuttonRA>(QStringLiteral("masterlimiterbutton"), 37, 21);
    masterlimiterbutton->picFromName(QStringLiteral("cmasterlimiterbutton"));
    // These names, like "masterslider" below, are the ones the mixer's dispatcher passes to
    // redrawMaster after a change, so a name changed here must change there too. The mix knob's
    // field and its name differ: it goes by "mastermixslider".
    mastercueslider = knob38(QStringLiteral("mastercueslider"), false, 0.5);
    // Reset value 0: the knob asks the panel, which gives no answer.
    mastermixknob = knob38(QStringLiteral("mastermixslider"), false, 0);

    masterslider = madeAdjustControl<HorizontalSliderRA>(QStringLiteral("masterslider"), 120, 23);
    masterslider->lefw = 0;
    masterminivu = madeAdjustControl<vumeterHorizontalsc>(QStringLiteral("masterminivu"), 120, 10);

    // Comes last, when every control made above exists.
    scContainer::Construct();
}

bool mainadjust::adders()
{
    const auto add = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        adder(0, control, left, top, false);
    };
    add(masterDeckBPM[0], 380, 11);
    add(masterDeckBPM[1], 446, 11);
    add(mastercontrolnamefield, 371, 32);
    add(mastervaluefield, 371, 46);
    add(masterbassknob, 531, 23);
    add(mastermidknob, 573, 23);
    add(mastertrebleknob, 615, 23);
    // The four knobs start at 534, 566, 598 and 630, over the three-band knobs; updateequalizer
    // keeps just one set visible.
    for (std::size_t j = 0; j < mastereq.size(); ++j)
        add(mastereq[j], 534 + 32 * std::int64_t(j), 29);
    add(masterlimiterbutton, 806, 18);
    // The mixer's first limiter meter shows on this panel as well.
    if (const Ref<scContainer> mixer{std::dynamic_pointer_cast<scContainer>(mawra::cfmixerp.shared())})
        for (const Ref<sc>& control : mixer->Controls)
            if (control && control->s_name == QLatin1String("limitervu0")) {
                // Found by name among the mixer's controls, so the mixer must be registered and
                // hold the meter by now; otherwise the panel simply goes without it.
                add(control, 815, 48);
                break;
            }
    add(mastercueslider, 679, 23);
    add(mastermixknob, 721, 23);
    add(masterslider, 863, 19);
    add(masterminivu, 864, 47);
    createPages();
    return false;
}

// The order matters: the caption strip comes last because it takes its controls from what the
// panel holds at that moment.
void mainadjust::createPages()
{
    const Ref<mainadjust> self = platform::Self(this);
    editswitchp = New<mainadjusteditswitch>();
    editswitchp->Constructor();
    editswitchp->s_name = QStringLiteral("mainadjusteditswitch");
    editswitchp->wid = 76;
    editswitchp->hei = hei;
    editswitchp->mainadjustp = self;
    adder(0, editswitchp, 17, 0, false);

    std::int64_t left = PageLeft;
    for (const CompKnob& spec : compKnobs) {
        const Ref<Knob38ParentEvent> knob = New<Knob38ParentEvent>();
        // The knob is tied to this panel as its parent for events; destructorc cuts that tie.
        knob->Constructor(Ref<scContainer>(self));
        knob->s_name = QLatin1String(spec.name);
        knob->wid = knob->hei = 38;
        knob->displaycoloredbk = true;
        knob->labelvalue = QLatin1String(spec.label);
        knob->labelalign = 1;
        compcontrols.push_back(knob);
        adder(0, knob, left, 23, false);
        // Each step is 38 + 8 = 46, so the knobs start at 96, 142, 188, 234 and 280. The last one
        // ends at 318, just before the meter at 321.
        left += knob->wid + 8;
    }
    compressorvu = madeAdjustControl<limiterminivumetersc>(QStringLiteral("comp_vu"), 32, 8);
    // The meter joins the knobs' list so that it comes and goes with their page.
    compcontrols.push_back(compressorvu);
    // Centred in the height: (72 - 8) / 2 = 32.
    adder(0, compressorvu, 321, (hei - compressorvu->hei) / 2, false);

    tempo_presetb = madeAdjustControl<labelscRA>(QStringLiteral("tempo_preset"), 75, 20);
    tempo_presetb->usesdevicefont = true;
    tempo_presetb->TextSize = 10;
    tempo_presetb->labelvalue = QStringLiteral("Preset");
    tempo_presetb->labelalign = 0;
    tempo_presetb->DefaultColor = true;
    tempocontrols.push_back(tempo_presetb);
    adder(0, tempo_presetb, PageLeft, 29, false);

    // The first display starts at 96 + 75 + 4 = 175, the next ones at 239 and 303.
    left = PageLeft + tempo_presetb->wid + 4;
    for (const TempoDisplay& spec : tempoDisplays) {
        const Ref<DigitDisplaynewRA> display = madeAdjustControl<DigitDisplaynewRA>(QLatin1String(spec.name), 60, 20);
        display->inverted = true;
        display->labelvalue = QLatin1String(spec.label);
        display->labelalign = 0;
        display->precision = spec.precision;
        display->numdecimals = spec.decimals;
        display->minimumv = spec.minimum;
        display->maximumv = spec.maximum;
        display->multiplyv = spec.multiply;
        display->displaypadding = 3;
        this->*spec.field = display;
        tempocontrols.push_back(display);
        adder(0, display, left, 29, false);
        left += display->wid + 4;
    }

    labelslinep = madeAdjustControl<labelsline>(QStringLiteral("labels"), 290, 14);
    adder(0, labelslinep, 93, 9, false);
    // Hands over all controls of the panel, not only those of the pages; the strip itself leaves
    // out hidden ones and those without a label. A control added after this needs another Load to
    // get its caption.
    labelslinep->Load(Controls);
}

// A knob may be held elsewhere and outlive the panel, so its parent is cleared and it can no
// longer send events to a panel that is gone. The cast skips the meter, which is in the list but
// is no such knob.
void mainadjust::destructorc()
{
    for (const Ref<sc>& control : compcontrols)
        if (auto* knob = dynamic_cast<Knob38ParentEvent*>(control.get()))
            knob->EventParent = nullptr;
}

void mainadjust::updateequalizer(std::int64_t force)
{
    const std::int64_t count = amo::equalizercount();
    // An unchanged count ends here, which saves a full redraw; force 1 is for when the background
    // has to be set again all the same.
    if (count == previous_equalizercount && force != 1)
        return;
    // Every count other than 3 shows the four-band set and its background.
    const bool three = count == 3;
    // The null tests allow a call before the knobs are made.
    for (const Ref<knob38RA>& knob : {masterbassknob, mastermidknob, mastertrebleknob})
        if (knob)
            knob->s_Visibleget(three);
    for (const Ref<knob28RA>& knob : mastereq)
        if (knob)
            knob->s_Visibleget(!three);
    previous_equalizercount = count;
    BD(three ? bkA : bkB);
    DirtAll();
    Refresh();
}

void mainadjust::LoadEdit()
{
    // Page 0 shows the compressor, page 1 the tempo controls; with any other index both are
    // hidden.
    const std::int64_t page = Globals::ctab->mainadjust_editindex;
    for (const Ref<sc>& control : compcontrols)
        control->s_Visibleget(page == 0);
    for (const Ref<sc>& control : tempocontrols)
        control->s_Visibleget(page == 1);
    // The strip draws only the captions of visible controls, so it is refreshed after both lists
    // have been switched. It is null until createPages has run.
    if (labelslinep)
        labelslinep->Refresh();
}
