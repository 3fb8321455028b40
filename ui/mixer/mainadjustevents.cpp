// The master adjust panel's answers to its controls: values read from and
// written to the engine bridge, the limiter setting and the master tempo
// module; the tempo preset menu; the value window's answers; and the on/off
// state of the page shown.
#include "ui/mixer/mainadjust.h"

#include "base/globals/globalobjects.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/mixsettings.h"
#include "platform/format.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/displays/digitdisplaynewra.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/valuetext.h"
#include "ui/registry/panelhost.h"
#include "ui/decks/tempomodemenus.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

namespace {

// The compressor parameter of the knob's name, -1 for another name.
std::int64_t compIndex(const QString& name)
{
    // The position in this list is the parameter's number everywhere below: it indexes compResets
    // and amo::SystemCompValue and picks the case in showCompParameter. A reordering here has to
    // be made in all of them.
    static const QStringList names{QStringLiteral("comp_threshold"), QStringLiteral("comp_ratio"),
                                   QStringLiteral("comp_attack"), QStringLiteral("comp_release"),
                                   QStringLiteral("comp_gain")};
    return names.indexOf(name);
}

// Knob positions on the scale of amo::SystemCompValue, not the real values shown to the user;
// index 4, the gain, goes back to 0.137.
constexpr double compResets[] = {0.83, 0.88, 0.14, 0.11, 0.137};

void showCompParameter(std::int64_t index)
{
    const double real = amo::SystemCompValueReal(index);
    switch (index) {
    case 0:
        mawra::ViewValue(QStringLiteral("Threshold"), platform::Format(real, QStringLiteral("#%")));
        break;
    case 1:
        // The factor 100 turns the real value into the ratio, and max keeps it from falling under
        // 1: 0.04 shows as 1:4, while 0.005 gives 0.5 and shows as 1:1.
        mawra::ViewValue(QStringLiteral("Ratio"),
                         QStringLiteral("1:") + platform::Format(std::max(1.0, 100 * real), QStringLiteral("#")));
        break;
    case 2:
        mawra::ViewValue(QStringLiteral("Attack"), platform::Format(1000 * real, QStringLiteral("#")) + " ms");
        break;
    case 3:
        mawra::ViewValue(QStringLiteral("Release"), platform::Format(1000 * real, QStringLiteral("#")) + " ms");
        break;
    default:
        mawra::ViewValue(QStringLiteral("Gain"), platform::Format(real, QStringLiteral("#%")));
        break;
    }
}

std::int64_t currentPage() { return Globals::ctab->mainadjust_editindex; }

} // namespace

// The mixer panel shows some of the same values, so a change made here has to refresh its control
// too. The loop does not stop at the first match: every control bearing the name, in the same
// case, is refreshed.
void mainadjust::redrawMixerControl(const QString& name)
{
    const Ref<scContainer> mixer{std::dynamic_pointer_cast<scContainer>(mawra::cfmixerp.shared())};
    if (!mixer)
        return;
    for (const Ref<sc>& control : mixer->Controls)
        if (control && control->s_name == name)
            control->Refresh();
}

// Finds the asking control by identity, answers and returns; the compressor knobs alone are found
// by name, at the end. The null test before each comparison matters, as a field not yet filled
// would otherwise equal a null control. Some controls go by the event number in type, others by
// isGet and isSet; an empty Variant means there is no answer.
Variant mainadjust::interfacEvents(const QString& name, const Variant& value, std::int64_t type, std::int64_t,
                                   const Ref<sc>& control, bool isGet, bool isSet)
{
    const Ref<sc> self = platform::Self(static_cast<sc*>(this));

    if (control && control == tempo_presetb) {
        if (type == 1)
            return Variant(mainadjustmodule::gettempopresetname());
        if (type == 8)
            showPresetMenu();
        return {};
    }

    struct TempoField {
        Ref<DigitDisplaynewRA> display;
        double* store;
        double reset;
        const char* id;
    };
    // Tempo and rate reset to 1, pitch to 0. The ids must match those tested in actionc, because
    // the value window hands the id back with its answer.
    const TempoField tempoFields[] = {{tempo_tempof, &mainadjustmodule::tempov, 1, "tempo"},
                                      {tempo_ratef, &mainadjustmodule::ratev, 1, "rate"},
                                      {tempo_pitchf, &mainadjustmodule::pitchv, 0, "pitch"}};
    for (const TempoField& field : tempoFields) {
        if (!control || control != field.display)
            continue;
        switch (type) {
        case 2:
            *field.store = value.DoubleValue();
            // Called after the store is written, so that the players are updated from the new
            // value.
            mainadjustmodule::updatePlayers(0);
            return {};
        case 0:
            return Variant(*field.store);
        case 13:
            return Variant(field.reset);
        case 9:
            valuewin::instance()->Construct(self, field.display->lastdisplayvaluestr(), QLatin1String(field.id));
            return {};
        default:
            return {};
        }
    }

    // Lowest band first, matching the order of mastereq: knob 2 works on systemmidhivalue. A
    // reordered table would pair knobs with the wrong band.
    double* const bands[] = {&amo::systemlowvalue, &amo::systemmidvalue, &amo::systemmidhivalue,
                             &amo::systemhighvalue};
    for (std::size_t j = 0; j < mastereq.size(); ++j) {
        if (!control || control != mastereq[j])
            continue;
        if (isSet) {
            *bands[j] = value.DoubleValue();
            amo::UpdateSystemEq(false);
        }
        return isGet ? Variant(*bands[j]) : Variant();
    }

    struct ThreeBand {
        Ref<sc> knob;
        void (*update)(double, bool);
        double* store;
    };
    // These knobs share the low, middle and high stores with the four-knob arrangement, so both
    // show the same values for them; systemmidhivalue has no knob here. Writing goes through the
    // bridge's update function, and only reading uses the store directly.
    const ThreeBand threeBands[] = {{mastertrebleknob, &amo::UpdateSystemHigh, &amo::systemhighvalue},
                                    {mastermidknob, &amo::UpdateSystemMiddle, &amo::systemmidvalue},
                                    {masterbassknob, &amo::UpdateSystemLow, &amo::systemlowvalue}};
    for (const ThreeBand& band : threeBands) {
        if (!control || control != band.knob)
            continue;
        if (isSet)
            band.update(value.DoubleValue(), false);
        return isGet ? Variant(*band.store) : Variant();
    }

    if (control && control == masterlimiterbutton) {
        // The release toggles, not the press.
        if (type == 33)
            Globals::SetLimiter(false, !Globals::Limiter());
        return isGet ? Variant(Globals::Limiter()) : Variant();
    }

    if (control && control == mastercueslider) {
        if (isSet) {
            AudioModule::HeadphoneLevel(value.DoubleValue());
            redrawMixerControl(QStringLiteral("cueslider"));
        }
        // The text doubles the slider's value: 0.5 passes 1.0 to percent, and 1 passes 2.0.
        if (type == 41)
            mawra::ViewValue(QStringLiteral("Headphones"), mixervalues::percent(2 * value.DoubleValue()));
        return isGet ? Variant(AudioModule::HeadphoneLevel()) : Variant();
    }

    if (control && control == masterslider) {
        if (isSet) {
            AudioModule::SystemLevel(value.DoubleValue());
            redrawMixerControl(QStringLiteral("masterslider"));
        }
        if (type == 41)
            mawra::ViewValue(QStringLiteral("Main"),
                             amo::UseExternalMixer ? QStringLiteral("x")
                                                   : mixervalues::percent(2 * value.DoubleValue()));
        return isGet ? Variant(AudioModule::SystemLevel()) : Variant();
    }

    if (control && control == mastermixknob) {
        if (isSet) {
            AudioModule::HeadphoneMix(value.DoubleValue());
            // Each main deck routes its headphone signal again with the new mix.
            for (std::int64_t deck = 0; deck < 2; ++deck) {
                ppla& player = *mawra::deckPlayer(deck);
                // Writes back the state just read; the call is made for its effect, so a deck with
                // headphones off stays off.
                player.IsHeadphones(player.IsHeadphones());
            }
            redrawMixerControl(QStringLiteral("mixslider"));
        }
        if (type == 41)
            mawra::ViewValue(QStringLiteral("To Headphones Mix"),
                             amo::HeadphonesOK() ? mixervalues::percent(value.DoubleValue()) : QStringLiteral("x"));
        return isGet ? Variant(AudioModule::HeadphoneMixValue) : Variant();
    }

    const std::int64_t index = compIndex(name);
    if (index < 0)
        return {};
    // The knobs work with raw positions: 10 stores one and has the bridge apply it, 24 reads it,
    // 13 gives the reset position and 11 shows the real value. isGet and isSet play no part here.
    switch (type) {
    case 11:
        showCompParameter(index);
        return {};
    case 13:
        return Variant(compResets[index]);
    case 10:
        amo::SystemCompValue[std::size_t(index)] = value.DoubleValue();
        amo::UpdateSystemComp();
        return {};
    case 24:
        return Variant(amo::SystemCompValue[std::size_t(index)]);
    default:
        return {};
    }
}

void mainadjust::showPresetMenu()
{
    const Ref<sc> self = platform::Self(static_cast<sc*>(this));
    const Ref<DMenu> menu = platform::New<DMenu>();
    menu->name = QStringLiteral("tempo preset");
    tempomodemenus::addtoMenu(*mainadjustmodule::tempo_preset, *menu);
    menu->addsep();
    menu->AddItem(QStringLiteral("Presets"), QString());
    const Ref<DMenuitem> presetsItem = menu->LastItem();

    const Ref<DMenu> presets = platform::New<DMenu>();
    presets->name = QStringLiteral("presets");
    for (const Ref<tempoModeSetup>& preset : Module2::tempoModePreset) {
        presets->AddItem(preset->name, QString());
        // The item carries the preset object itself, so MenuSelectionev need not look it up by
        // name and two presets of one name stay distinct.
        presets->LastItem()->Tag = Variant(preset);
    }
    presetsItem->SubMenu = presets;
    menu->returnto(self);
    panelhost::Host().Canvas()->ShowMenu(menu, self);
}

// Serves both menus of showPresetMenu, told apart by name. tempo_setpreset gets either a type with
// no preset, or -1 with a preset object. A text that yields type -1, an item without a preset in
// its tag, or another menu returns early, before the players are updated and the panel redrawn.
void mainadjust::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    if (menu->name == QLatin1String("tempo preset")) {
        const std::int64_t type = tempoModeSetup().type_fromstr(menu->selectedtext());
        if (type == -1)
            return;
        mainadjustmodule::tempo_setpreset(type, nullptr);
    } else if (menu->name.compare(QLatin1String("presets"), Qt::CaseInsensitive) == 0) {
        const Ref<tempoModeSetup> preset = menu->seltag().ObjectValue<tempoModeSetup>();
        if (!preset)
            return;
        mainadjustmodule::tempo_setpreset(-1, preset);
    } else {
        return;
    }
    mainadjustmodule::updatePlayers(0);
    DirtAll();
    Refresh();
}

// v1 carries the id that interfacEvents gave the window, and v2 the text entered. This method
// hands the text to the display and writes no store itself; an unknown id finds no display and is
// dropped.
void mainadjust::actionc(std::int64_t code, const Variant& v1, const Variant& v2, const Variant&)
{
    if (code != 2)
        return;
    const QString id = v1.StringValue();
    const Ref<DigitDisplaynewRA> display = id == QLatin1String("tempo")   ? tempo_tempof
                                           : id == QLatin1String("rate")  ? tempo_ratef
                                           : id == QLatin1String("pitch") ? tempo_pitchf
                                                                          : nullptr;
    if (display)
        display->setValueStr(v2.StringValue());
}

// The tempo flag is passed on as stored, so it can be something other than 0 or 1, while the
// compressor's answer is always one of these. A page outside 0 and 1 reads as off.
std::int64_t mainadjust::Onoff_get()
{
    switch (currentPage()) {
    case 0:
        return amo::SystemCompEnabled ? 1 : 0;
    case 1:
        return mainadjustmodule::tempo_enabled;
    default:
        return 0;
    }
}

void mainadjust::Onoff_set(std::int64_t value)
{
    switch (currentPage()) {
    case 0:
        // Only 1 switches the compressor on. The flag is set before UpdateSystemComp, which takes
        // no argument and so has to find it already stored.
        amo::SystemCompEnabled = value == 1;
        amo::UpdateSystemComp();
        break;
    case 1:
        mainadjustmodule::tempo_enabled = value;
        mainadjustmodule::updatePlayers(0);
        break;
    default:
        break;
    }
}
