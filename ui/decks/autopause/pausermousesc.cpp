/*
 * Builds the panel's row of controls and links them to the stored settings and the cycle. A
 * control's request arrives in interfacEvents, which answers from the settings or stores the new
 * value there and then calls updatepauser; that turns slider positions into seconds, resolves the
 * chosen player and hands the result to the pausermouse object. adders has to run first, since it
 * makes that object, which timer and updatepauser use without a check.
 */
#include "ui/decks/autopause/pausermousesc.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/format.h"
#include "ui/decks/autopause/pausermouse.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"
#include "ui/registry/panelhost.h"

#include <QStringList>

using platform::Ref;
using platform::Variant;

namespace {

const QString kEnable = QStringLiteral("pausermouse enab");
const QString kDest = QStringLiteral("pausermouse dest");
const QString kRepeats = QStringLiteral("pausermouse nrepeats");

// A time slider: its name, its setting and its label while the mouse is
// elsewhere.
struct TimeSlider {
    QString name;
    QString key;
    QString label;
};
// adders and updatepauser take these by index, so the order pause, repeat, continue must stay, or
// a slider would set another phase's time.
const TimeSlider kSliders[] = {
    {QStringLiteral("pause after"), QStringLiteral("pausermouse pa"), QStringLiteral("pause")},
    {QStringLiteral("repeat after"), QStringLiteral("pausermouse ra"), QStringLiteral("repeat")},
    {QStringLiteral("continue after"), QStringLiteral("pausermouse ca"), QStringLiteral("continue")},
};

// A slider shows this position while nothing is stored; the cycle runs with
// 0.2 until the slider is moved.
constexpr double kShownDefault = 0.25;
constexpr double kCycleDefault = 0.2;

const TimeSlider* sliderNamed(const QString& name)
{
    for (const TimeSlider& slider : kSliders)
        if (is(name, slider.name))
            return &slider;
    return nullptr;
}

Ref<PopupscRA> popup(const QString& name, std::int64_t width, const QStringList& rows)
{
    auto control = platform::New<PopupscRA>();
    control->Constructor();
    control->s_name = name;
    control->wid = width;
    control->hei = 21;
    for (const QString& row : rows)
        control->AddRow(row, false);
    return control;
}

Ref<HorizontalSliderRA> slider(const QString& name)
{
    auto control = platform::New<HorizontalSliderRA>();
    control->Constructor();
    control->s_name = name;
    control->wid = 190;
    control->hei = 21;
    return control;
}

// The player a "pausermouse dest" row stands for; nothing for a value that
// names none (the target then stays).
Ref<ppla> destination(std::int64_t row, bool& known)
{
    // Kept apart from the result because a known row may still yield an empty player, which
    // updatepauser then takes as the new target.
    known = true;
    switch (row) {
    case 0:
        return panelhost::Host().PreviewPlayer();
    case 1:
        return mawra::editorplayer;
    case 2:
        // In mix mode 0 "Deck A" and "Deck B" are the fixed indices 0 and 1; in other modes they
        // are the playing and the other deck at the time of the call.
        return mawra::deckPlayer(Globals::MixMode() == 0 ? 0 : Globals::NowPlaying);
    case 3:
        return mawra::deckPlayer(Globals::MixMode() == 0 ? 1 : Globals::otherdeck);
    default:
        if (row >= 4 && row <= 8) {
            // Rows 4 to 8 map to entries 0 to 4, so "Deck C" is entry 0 and "Deck G" entry 4.
            const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(row - 4)];
            if (!view)
                platform::throwMissingObject();
            return view->pla;
        }
        known = false;
        return nullptr;
    }
}

} // namespace

// The square gives finer steps at the short end: 0 gives 1 s, 0.5 gives 60.75 s and 1 gives 240 s.
double pausermousesc::sliderSeconds(double v) { return v * v * 239 + 1; }

bool pausermousesc::adders()
{
    ppauser = platform::New<pausermouse>();
    wid = 1024;
    hei = 37;
    std::vector<Ref<sc>> row;
    row.push_back(platform::New<fourmodebuttonRA>(QStringLiteral("Enable"), QString(), false, 0));
    // The setting holds the index of the chosen row, so this order must match the cases in
    // destination.
    row.push_back(popup(QStringLiteral("dest"), 108,
                        {QStringLiteral("Lib Prelisten"), QStringLiteral("Plist Prelisten"), QStringLiteral("Deck A"),
                         QStringLiteral("Deck B"), QStringLiteral("Deck C"), QStringLiteral("Deck D"),
                         QStringLiteral("Deck E"), QStringLiteral("Deck F"), QStringLiteral("Deck G")}));
    row.push_back(slider(kSliders[0].name));
    row.push_back(slider(kSliders[1].name));
    QStringList counts;
    for (int i = 1; i <= 9; ++i)
        counts << QString::number(i) + QStringLiteral("x");
    row.push_back(popup(QStringLiteral("nrepeats"), 56, counts));
    row.push_back(slider(kSliders[2].name));
    std::int64_t x = 4;
    // A control starts 4 pixels after the end of the one before: the 108 wide "dest" popup puts
    // the next one 112 further right.
    for (const Ref<sc>& control : row) {
        adder(0, control, x, 3, 0);
        x += control->wid + 4;
    }
    updatepauser();
    return false;
}

Variant pausermousesc::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                                      const Ref<sc>& control, bool, bool)
{
    const Ref<pprefs>& prefs = Globals::Prefs;
    if (is(name, QStringLiteral("Enable"))) {
        if (kind == 0)
            return Variant(prefs->Int(kEnable, 0) == 1);
        if (kind == 2) {
            // Enablet writes the setting first; updatepauser then reads it back into the cycle.
            Enablet();
            updatepauser();
        }
        return {};
    }
    const bool dest = is(name, QStringLiteral("dest"));
    if (dest || is(name, QStringLiteral("nrepeats"))) {
        const QString& key = dest ? kDest : kRepeats;
        // The same fallbacks as in updatepauser: with nothing stored the popups answer row 0, "Lib
        // Prelisten", and row 1, "2x", and the cycle uses just those.
        const std::int64_t fallback = dest ? 0 : 1;
        switch (kind) {
        case 0:
            return Variant(prefs->Int(key, fallback));
        case 2:
            if (const Ref<PopupscRA> shown = platform::Cast<PopupscRA>(control))
                panelhost::Host().Canvas()->ShowMenu(shown->themenu, control);
            return {};
        case 3:
            prefs->SetInt(key, value.IntegerValue());
            // The popup has to be redrawn to ask for the row just stored; until then it would show
            // the former one.
            if (control)
                control->Draw(nullptr, false, false);
            updatepauser();
            return {};
        default:
            return {};
        }
    }
    if (const TimeSlider* time = sliderNamed(name)) {
        switch (kind) {
        case 0:
            return Variant(prefs->Float(time->key, kShownDefault));
        case 2:
            prefs->SetFloat(time->key, value.DoubleValue());
            updatepauser();
            return {};
        case 31:
            if (control && control->mentered != 0)
                return Variant(platform::Format(sliderSeconds(prefs->Float(time->key, kShownDefault)),
                                                QStringLiteral("#.#")) +
                               QStringLiteral("s"));
            return Variant(time->label);
        default:
            return {};
        }
    }
    return {};
}

void pausermousesc::Enablet()
{
    Globals::Prefs->SetInt(kEnable, 1 - Globals::Prefs->Int(kEnable, 0));
    DrawAllControls2();
}

void pausermousesc::timer() { ppauser->timer(); }

void pausermousesc::updatepauser()
{
    // Until launch the cycle keeps its defaults, enabled false among them, so timer does no more
    // than reset it.
    if (!app().Launched)
        return;
    const Ref<pprefs>& prefs = Globals::Prefs;
    pausermouse& cycle = *ppauser;
    cycle.pauseaftersecs = sliderSeconds(prefs->Float(kSliders[0].key, kCycleDefault));
    cycle.repeataftersecs = sliderSeconds(prefs->Float(kSliders[1].key, kCycleDefault));
    cycle.continueaftersecs = sliderSeconds(prefs->Float(kSliders[2].key, kCycleDefault));
    // The count the chosen "nrepeats" row shows (row 0 is "1x"): from "2x"
    // on the passage plays that many times in all, and at least twice.
    cycle.repeatx = prefs->Int(kRepeats, 1) + 1;
    bool known = false;
    const Ref<ppla> target = destination(prefs->Int(kDest, 0), known);
    // Choosing the same player again leaves a running cycle alone. For a new one pla is set before
    // reset, because reset clears reset1 on the player that pla holds, and so the cycle waits
    // until the new deck is seen playing.
    if (known && target != cycle.pla) {
        cycle.pla = target;
        cycle.reset();
    }
    cycle.enabled = prefs->Int(kEnable, 0) == 1;
}
