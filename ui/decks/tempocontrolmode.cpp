/*
 * Draws a deck's tempo-mode control and turns presses on it into mode steps, menus or the toggle
 * of the parameter editor. What it shows is read from the deck at each drawing, so a handler
 * changes the deck's state first and redraws afterwards. Menus are handed back to the control
 * through returnto, and the name for a new preset arrives in actione. A preset is saved from the
 * master set-up while that is in effect, otherwise from the deck's; editedSetup makes that choice.
 */
#include "ui/decks/tempocontrolmode.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/system/keyboardstate.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "ui/decks/deckaltview.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "base/values/tabclass.h"
#include "ui/registry/panelhost.h"

#include <QStringList>

using platform::Ref;
using platform::Variant;

namespace {

// The left part of the control steps the view mode; it is tested first, so
// with the usual width of 90 it also takes x = 50 … 55 of the range part.
constexpr std::int64_t modeZoneRight = 55;

} // namespace

void TempoControlModeClasssc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colormods::getdisplaycolor);
    const std::int64_t arc = hei / 4;
    g->FillRoundRectTC(0, 0, wid, hei, arc, arc);
    if (!p)
        return;
    g->ForeColor(Colormods::getdisplaycolorselect);
    g->TextSize(11);
    g->TextFont(prefmo::devicefont);
    const std::int64_t baseline = g->TextHYC(Dihei(), false, 1.0);
    const QString range = QString::number(p->tempoRateRange());
    // Right-aligned with a margin of 4: at a width of 90, a text 18 wide starts at 68.
    g->DrawStrTC(range, 0, std::int64_t(double(Diwid()) - g->strWid(range, 0) - 4), baseline);
    static const QStringList labels{QStringLiteral("Tempo"), QStringLiteral("Rate"), QStringLiteral("Pitch")};
    const std::int64_t mode = p->pst()->viewmodev;
    if (mode >= 0 && mode < labels.size())
        g->DrawStrTC(labels[qsizetype(mode)], 0, 4, baseline);
}

bool TempoControlModeClasssc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    // An unbound control has no deck to show or steer.
    if (!p)
        return false;
    if (x >= 0 && x <= modeZoneRight) {
        // Shift is tested before the right button, so a right press with Shift held toggles the
        // editor and opens no menu.
        if (Keyboard::AsyncShiftKey()) {
            Showmodifiers();
            panelhost::Host().UpdUI(false, 0, 0);
        } else if (RightClick()) {
            showtempomenu(platform::Self<sc>(this));
        } else {
            p->pst()->nextViewMode();
            // The pitch slider shows the quantity that was just changed, so it is redrawn along
            // with this control.
            if (p->cont_pitch)
                p->cont_pitch->Draw(nullptr, false, false);
            Draw(nullptr, false, false);
        }
    } else if (x >= Diwid() - 40) {
        showRangeMenu(x);
    }
    return false;
}

void TempoControlModeClasssc::showRangeMenu(std::int64_t)
{
    const std::int64_t range = p->tempoRateRange();
    const pplastate& state = *p->pst();
    auto menu = platform::New<DMenu>();
    // MenuSelectionev recognises the range menu by this name and hands SelectedItem() to the
    // deck's adjusttempomax.
    menu->name = QStringLiteral("TempoControlDisplayMenu");
    menu->extra = ind;
    menu->extra2 = range;
    if (state.viewmodev == 2) {
        static const char* const items[] = {"1 sem",      "5 sem",      "7 sem",  "12 sem",
                                            "12+5 sem",   "12+7 sem",   "24 sem", "48 sem"};
        // Pitch ranges are stored in tenths of a semitone, one for each caption above: "12+5 sem"
        // is 17 semitones, hence 170. The two arrays must keep the same order and length.
        static constexpr std::int64_t tenths[] = {10, 50, 70, 120, 170, 190, 240, 480};
        for (int i = 0; i < 8; ++i) {
            menu->AddItem(QString::fromLatin1(items[i]), QString());
            // The stored range itself: an unset one (0) checks no item.
            menu->LastChecked(state.pitchrangev == tenths[i]);
        }
        menu->addsep();
        menu->AddItem(QStringLiteral("as Rate"), QString());
        menu->LastChecked(state.pitchasRate == 1);
    } else {
        static constexpr std::int64_t percents[] = {15, 30, 50, 75, 100, 200, 300, 400};
        for (std::int64_t percent : percents) {
            menu->AddItem(QString::number(percent) + QStringLiteral(" %"), QString());
            menu->LastChecked(range == percent);
        }
    }
    menu->returnto(platform::Self<sc>(this));
    if (panelhost::Host().Canvas())
        menu->Show(panelhost::Host().Canvas(), RealLeftout() + x_alt(), RealTopout());
    Draw(nullptr, false, false);
}

void TempoControlModeClasssc::actione(std::int64_t code, const Variant&, const Variant& v2, const Variant&,
                                      const Variant&)
{
    if (code != 1 || !p)
        return;
    const QString name = v2.StringValue();
    if (name.isEmpty())
        return;
    const Ref<tempoModeSetup> source = editedSetup();
    if (!source)
        return;
    // The name goes on a copy, so the set-up in use keeps its own name and later edits of it do
    // not reach the preset.
    const Ref<tempoModeSetup> copy = source->Duplicate();
    copy->name = name;
    auto& presets = Module2::tempoModePreset;
    for (qsizetype i = 0; i < presets.size(); ++i) {
        // Names are compared without regard to case: saving "soft" over "Soft" replaces that entry
        // in place and takes the new spelling. Only a new name is appended and sorted in.
        if (presets[i] && presets[i]->name.compare(name, Qt::CaseInsensitive) == 0) {
            presets[i] = copy;
            return;
        }
    }
    presets.append(copy);
    Module2::sortTempoModePresets();
}

Ref<tempoModeSetup> TempoControlModeClasssc::editedSetup() const
{
    if (mainadjustmodule::tempo_enabled == 1 && mainadjustmodule::tempo_preset)
        return mainadjustmodule::tempo_preset;
    return p ? p->pst()->tempomodecc(-1) : nullptr;
}

void TempoControlModeClasssc::Showmodifiers()
{
    if (clp) {
        clp->showTempoModifiers = 1 - clp->showTempoModifiers;
    } else if (const Ref<TabClass> tab = Globals::ctab) {
        if (type[0] == 0) {
            tab->boolv[6] = !tab->boolv[6];
        } else if (p) {
            // The view's own index picks the flag: ind 1 toggles entry 10, the one the menu's
            // check mark reads for a control of that view. Another label or index leaves the flags
            // unchanged.
            const Ref<deckaltviewsc> view = p->cont_bkalt.Get();
            if (view && view->deckalt_label == QLatin1String("deckalt") && view->ind >= 0 && view->ind <= 2)
                tab->boolv[std::size_t(view->ind + 9)] = !tab->boolv[std::size_t(view->ind + 9)];
        }
    }
    // Mode 1 reloads the editor and notes its height without drawing, which leaves the layout to
    // the UpdUI call below.
    if (const Ref<tempoModifiersc> editor = Editorp())
        editor->viewrefresh(1);
    panelhost::Host().UpdUI(false, 0, 0);
}

// The editor is found by where the control sits (composition view, player panel or alternative
// view), not through the deck as in Editorp. Mode 0 makes the editor redraw itself, or lay the
// window out again if its height changed.
void TempoControlModeClasssc::viewRefresh()
{
    Ref<tempoModifiersc> editor;
    if (clp) {
        if (clp->view && clp->view->plaview)
            editor = clp->view->plaview.Get()->tempoModifierView;
    } else if (type[0] == 0) {
        editor = Module2::tempoModifierView;
    } else if (type[1] >= 0 && std::size_t(type[1]) < Module2::tempoModifierViewA.size()) {
        editor = Module2::tempoModifierViewA[std::size_t(type[1])];
    }
    if (editor)
        editor->viewrefresh(0);
}

std::int64_t TempoControlModeClasssc::AskTempoRange() { return getvaluevariant(Variant()).IntegerValue(); }

Ref<tempoModifiersc> TempoControlModeClasssc::Editorp() { return p ? p->cont_tempoModifiers.Get() : nullptr; }
