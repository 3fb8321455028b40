// The transition sample panel's one handler of its controls' events, by
// control name (letter case aside) and event type: 0 asks a button whether
// it is lit, 1 asks a label's text, 2 is a button's press, 8, 25 and 33 the
// length label's press, drag (already in seconds) and release, 30 asks a
// button's caption. Buttons act on the press.
#include "ui/transitions/smpmod.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/ttransi.h"
#include "platform/text.h"
#include "ui/decks/deckaltview.h"
#include "ui/effects/effpresetmenu.h"
#include "ui/effects/efftypesmenu.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>
#include <cmath>

using platform::Ref;
using platform::Variant;

namespace smpmod {

namespace {

// Only the value 1 counts as on; a setting never stored, or missing preferences, reads as off.
bool settingOn(const char* key)
{
    return Globals::Prefs && Globals::Prefs->Int(QString::fromLatin1(key), 0) == 1;
}

// Flips the value between 0 and 1, then asks the main window for an update so that the change
// shows.
void toggleSetting(const char* key)
{
    if (!Globals::Prefs)
        return;
    const QString name = QString::fromLatin1(key);
    Globals::Prefs->SetInt(name, 1 - Globals::Prefs->Int(name, 0));
    mainwindow::requests().UpdUI(false, 0, 0);
}

} // namespace

Variant smpPlayViewsc::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                                      const Ref<sc>& control, bool, bool)
{
    const auto is = [&](const char* n) { return platform::TextEquals(name, QLatin1String(n)); };
    const Ref<plit> m = Mainitem();
    // Clamped to 0 and 1 so that it can index the two-slot rows below, even when there is no wave.
    const std::size_t s = std::size_t(std::clamp<std::int64_t>(wave ? wave->sind : 0, 0, 1));
    // A secondary click, as the host canvas recorded the press.
    const bool right = RightClick();

    if (is(">")) {
        const Ref<ppla> p = pla();
        if (kind == 0)
            return Variant(p && p->IsPlaying());
        if (kind == 2 && p) {
            p->Cue(p->IsPaused(false), 0, 0);
            // This press answers 0, while the presses of the other buttons end with an empty
            // Variant.
            return Variant(std::int64_t(0));
        }
    } else if (is("1 F")) {
        if (kind == 30)
            return Variant(s == 0 ? QStringLiteral("Sample 1") : QStringLiteral("Sample 2"));
        if (kind == 2 && wave) {
            // 1 - sind swaps slot 0 and slot 1. The wave's Reset must follow, because it fetches
            // the wave data by the selected slot.
            wave->sind = 1 - wave->sind;
            wave->Reset();
            mainwindow::requests().UpdUI(false, 0, 0);
        }
    } else if (is("R")) {
        if (kind == 2 && m) {
            auto& row = m->smpPlay[s];
            // In a row, place 0 is the start and place 1 the length, both in seconds; places 2 and
            // 3 hold the fades as knob values.
            if (right) {
                m->smp[s] = nullptr;
                // -1 marks the start as unset, which the wave's axis() replaces with the
                // transition's own start. The fades in the row stay as they were.
                row[0] = -1;
                row[1] = 0;
                if (const Ref<ppla> p = pla())
                    if (const auto alt = p->cont_bkalt.Get())
                        alt->Reset(0);
            } else {
                const Ref<transViewsc> view = wave->trv.Get();
                if (!view || !view->transiv)
                    return Variant();
                // Writes out the start that axis() would work out for an unset one. With adjust
                // 190, a playing length of 200 and OffsetA 2 this is -8, and axis() adds the 200
                // again to begin the sample at 192.
                row[0] = view->transiv->adjust - view->NowPlayingDuration() + view->transiv->OffsetA;
                row[1] = 0;
            }
            wave->Draw(nullptr, false, false);
            lb->Draw(nullptr, false, false);
        }
    } else if (is("Set L")) {
        if (kind == 2 && m) {
            const Ref<ppla> p = wave->templa();
            auto& row = m->smpPlay[s];
            // A plain press takes the time played since the cue as the length. A secondary press
            // takes all but the fade-out: 30 seconds with a fade of 4 gives 26, and a sample
            // shorter than its fade gives 0.
            if (p)
                row[1] = right ? std::max(0.0, p->Duration() - fadeFromKnob(row[3])) : p->secsplayedOverCue(0);
            // A length other than 0 also takes the prelisten deck's current entry as the slot's
            // sample; 0 leaves the sample untouched.
            if (row[1] != 0)
                Setitem();
            lb->Draw(nullptr, false, false);
            wave->Draw(nullptr, false, false);
        }
    } else if (is("Deck")) {
        if (kind == 0)
            return Variant(settingOn("transition sample deck visible"));
        if (kind == 30)
            return Variant(QStringLiteral("Deck"));
        if (kind == 2)
            toggleSetting("transition sample deck visible");
    } else if (is("EF")) {
        if (kind == 30)
            return Variant(QStringLiteral("Effects"));
        if (kind == 0)
            return Variant(settingOn("transition sample view chain"));
        // A secondary press switches the chain view directly; the plain press opens the menu,
        // whose first item does the same.
        if (kind == 2 && right) {
            toggleSetting("transition sample view chain");
        } else if (kind == 2) {
            auto menu = platform::New<DMenu>();
            menu->AddItem(QStringLiteral("Show Effects"), QString());
            // LastChecked, like LastItem further down, works on the item added last, so each must
            // directly follow its AddItem.
            menu->LastChecked(settingOn("transition sample view chain"));
            for (const char* item : {"-", "Edit Chain...", "Remove All Effects", "Presets"})
                menu->AddItem(QString::fromLatin1(item), QString());
            menu->LastItem()->SubMenu = effm::effpresmenu(platform::Self<sc>(this), 0);
            const Ref<DMenu> add = effm::effpresmenu(platform::Self<sc>(this), 1);
            // This name is how MenuSelectionev knows that a preset is to be added to the chain.
            if (add)
                add->name = QStringLiteral("effChainpOpenAdd");
            menu->AddItem(QStringLiteral("Presets Add"), QString());
            menu->LastItem()->SubMenu = add;
            menu->AddItem(QStringLiteral("-"), QString());
            effm::addEffects(*menu, QStringLiteral("Add "));
            menu->name = QStringLiteral("fxmenu");
            // Sends the choice back to this panel, where MenuSelectionev looks for the name
            // "fxmenu" set just before.
            menu->returnto(platform::Self<sc>(this));
            panelhost::NeedCanvas().ShowMenu(menu, control);
        }
    } else if (is("length")) {
        if (kind == 1) {
            if (!m)
                return Variant(QStringLiteral("Len"));
            const double length = std::as_const(m->smpPlay)[s][1];
            // "Off" covers both a length of 0 and a slot without a sample, even if a length is
            // still stored.
            if (length == 0 || !std::as_const(m->smp)[s])
                return Variant(QStringLiteral("Off"));
            // Rounds to hundredths, so 3.14159 shows as 3.14; the 'g' format drops trailing zeros
            // and 2.50 shows as 2.5.
            return Variant(QString::number(std::round(length * 100) / 100, 'g', 15));
        }
        if (kind == 8 && m) {
            if (right) {
                m->smpPlay[s][1] = 0;
                lb->Draw(nullptr, false, false);
            } else {
                // The drag adds its value to this remembered length, not to the current one, so
                // repeated drag events do not pile up.
                startval = std::as_const(m->smpPlay)[s][1];
            }
        } else if (kind == 25 && m && !right) {
            const Ref<transViewsc> view = wave->trv.Get();
            const double limit = view ? view->NowPlayingDuration() : 0;
            // Holds the length between 0 and the playing entry's duration: from 5 a drag of -8
            // gives 0, and from 198 with a limit of 200 a drag of 10 gives 200. Without a view the
            // limit is 0, and so is the length.
            const double length = std::max(0.0, std::min(limit, startval + value.DoubleValue()));
            m->smpPlay[s][1] = length;
            // Dragging the length up from 0 on an empty slot fetches a sample for it.
            if (length != 0 && !std::as_const(m->smp)[s])
                Setitem();
            if (control)
                control->Draw(nullptr, false, false);
        } else if (kind == 33) {
            // The drag redraws only the control it was given, so the waveform is redrawn on
            // release.
            wave->Draw(nullptr, false, false);
        }
    }
    return Variant();
}

} // namespace smpmod
