/*
 * Builds and runs a panel that edits the parameters of a tempo-mode set-up: buttons for
 * whole-number choices, sliders for fractional values. LoadParamControls lays the controls out for
 * the current type, and interfacEvents answers their questions and takes their changes. A change
 * is written into the parameter set being edited and then sent on by pla_tempomodeupdate. A
 * control's place in buttons or sliders is also its parameter's index, so the panel has to be
 * reloaded when the type changes. The master set-up takes the place of the deck's while it is in
 * effect.
 */
#include "ui/decks/tempomodifiersc.h"

#include "app/appobject.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodefactorypreset.h"
#include "model/tempomodes/tempomodefactorypresets.h"
#include "model/tempomodes/tempomodesetup.h"
#include "platform/format.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "ui/decks/tempomodemenus.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t ModifierButtonWidth = 70;
// Sliders are 22 high, so a step of 24 leaves 2 between rows.
constexpr std::int64_t RowStep = 24;

Ref<fourmodebuttonRA> fourMode(const QString& label, bool labelChanges)
{
    auto button = platform::New<fourmodebuttonRA>(label, QString(), labelChanges, 0);
    // The width is set before the button is placed, since LoadParamControls reads it through
    // Diwid() to find the next x.
    button->wid = ModifierButtonWidth;
    return button;
}

// An enabled master without a preset does not count; the deck's own set-up is edited then.
bool masterInEffect() { return mainadjustmodule::tempo_enabled == 1 && mainadjustmodule::tempo_preset; }

// Compares by identity, not by name, and answers -1 for a control that is not in the list. Callers
// use the result directly as the parameter index.
template <class T> qsizetype position(const std::vector<Ref<T>>& list, const Ref<sc>& control)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Ref<sc>(list[i]) == control)
            return qsizetype(i);
    return -1;
}

} // namespace

bool tempoModifiersc::adders()
{
    nodevplacement = 1;
    factorylabel = platform::New<labelscRA>();
    factorylabel->s_name = QStringLiteral("factorypreset");
    factorylabel->wid = 78;
    factorylabel->hei = 20;
    factorylabel->TextSize = 10;
    factorylabel->addBK = true;
    factorylabel->addbk_roundedges = 4;
    factorylabel->addbk_coloridx = 0;
    factorylabel->textcolor_idx = 1;
    factorylabel->TextAlign = 1;
    normalheight = 100;
    hei = 100;
    return false;
}

void tempoModifiersc::SetPlaMain() { plap = mawra::GuiPlayer(ind); }

Ref<tempoModeSetup> tempoModifiersc::tempomodesetup()
{
    if (masterInEffect())
        return mainadjustmodule::tempo_preset;
    if (plap)
        return plap->pst()->tempomodecc(-1);
    return nullptr;
}

Ref<tempoModeSetup> tempoModifiersc::tempomodesetupB() { return plap ? plap->pst()->tempomodep(1) : nullptr; }

std::int64_t tempoModifiersc::numsubparams()
{
    const Ref<tempoModeSetup> setup = tempomodesetup();
    return setup && setup->paramsp ? setup->paramsp->numsubparams() : 1;
}

// Brings the index back into -1 to n - 1, where -1 is shown as "All". With n = 4, stepping on from
// 3 gives 4 and becomes -1; stepping back from -1 gives -2 and becomes 3. It also catches an index
// left over from a type with more sets.
std::int64_t tempoModifiersc::subparamindex()
{
    const std::int64_t n = numsubparams();
    if (subparamindexp >= n)
        subparamindexp = -1;
    else if (subparamindexp < -1)
        subparamindexp = n - 1;
    return subparamindexp;
}

// This may leave the index one step out of range until subparamindex corrects it, so the value
// should be read through that method.
void tempoModifiersc::subparamindex_next() { subparamindexp += RightClick() ? -1 : 1; }

void tempoModifiersc::pla_tempomodeupdate()
{
    if (masterInEffect())
        mainadjustmodule::updatePlayers(1);
    else if (plap)
        plap->tempoModeUpdate();
}

// Callers must expect null: it is the answer without a set-up or parameters, and an empty list is
// caught before params_editing is asked.
Ref<tempomodedefineParams> tempoModifiersc::editedSet(const Ref<tempoModeSetup>& setup)
{
    if (!setup || !setup->paramsp || setup->paramsp->params.isEmpty())
        return nullptr;
    return setup->paramsp->params_editing(subparamindex());
}

// Takes the controls off the panel but leaves the lists filled. It has to run before
// LoadParamControls clears them, because the old buttons and sliders are found through those
// lists. The deck button stays in place.
void tempoModifiersc::ClearparamControls()
{
    for (const Ref<fourmodebuttonRA>& button : buttons)
        removescItem(button);
    for (const Ref<HorizontalSliderRA>& slider : sliders)
        removescItem(slider);
    removescItem(subparambutton);
    removescItem(subparamsolobutton);
}

void tempoModifiersc::LoadParamControls()
{
    // Runs before the checks below, so a panel without players or a set-up loses its old parameter
    // controls instead of keeping them.
    ClearparamControls();
    const Ref<tempoModeSetup> setup = mawra::pla.isEmpty() ? nullptr : tempomodesetup();
    if (!setup || !setup->paramsp)
        return;
    tempoModeDefine& define = *setup->paramsp;
    const std::int64_t w = Diwid();
    std::int64_t x = 4;
    if (type.value(0) == 0) {
        if (!loadparams_initialdone) {
            deckbut = fourMode(QStringLiteral("l"), true);
            deckbut->s_name = QStringLiteral("deck");
            adder(0, deckbut, 4, 2, false);
        }
        x = (deckbut ? deckbut->Diwid() : ModifierButtonWidth) + 8;
    }
    buttons.clear();
    if (define.hasSubParams()) {
        if (!subparambutton) {
            subparambutton = fourMode(QStringLiteral("sub"), true);
            subparambutton->s_name = QStringLiteral("sub");
            subparamsolobutton = fourMode(QStringLiteral("sub solo"), true);
            subparamsolobutton->s_name = QStringLiteral("sub solo");
        }
        const std::int64_t selectorW = subparambutton->Diwid(), soloW = subparamsolobutton->Diwid();
        adder(0, subparambutton, x, 2, false);
        adder(0, subparamsolobutton, x + selectorW + 10, 2, false);
        // With buttons 70 wide, x goes from 78 to 238: two widths and 20 for the gaps.
        x += selectorW + soloW + 20;
    }
    std::int64_t y = 2;
    const std::int64_t choices = define.params.isEmpty() ? 0 : define.paramCount_int();
    if (!define.paramsi_private())
        for (std::int64_t i = 0; i < choices; ++i) {
            const Ref<fourmodebuttonRA> button = fourMode(QString(), true);
            button->s_name = QStringLiteral("choice ") + QString::number(i + 1);
            buttons.push_back(button);
            // A button that would pass the right edge starts a new row. With w = 300 and buttons
            // at 78, 152 and 226, the next would run from 300 to 370, so it goes to x = 4 one row
            // down.
            if (w < x + button->Diwid()) {
                y += RowStep;
                x = 4;
            }
            adder(0, button, x, y, false);
            x += button->Diwid() + 4;
        }
    // Room for three sliders and four gaps of 4: a width of 316 gives sliders of 100, at 4, 108
    // and 212 in a fresh row.
    const std::int64_t sw = (wid - 16) / 3;
    if (!define.paramsf_private()) {
        sliders.clear();
        const std::int64_t values = define.params.isEmpty() ? 0 : define.paramCount_float();
        for (std::int64_t j = 0; j < values; ++j) {
            const Ref<HorizontalSliderRA> slider = platform::New<HorizontalSliderRA>();
            slider->Constructor();
            slider->wid = sw;
            slider->hei = 22;
            slider->s_name = platform::Format(double(j + 1), QStringLiteral("#"));
            sliders.push_back(slider);
            // With wid and w at 600 a slider is 194 wide. At x = 412 it would end at 606, but the
            // remaining 188 exceed 180, so it is narrowed to 188. At x = 424 only 176 remain, so
            // it moves to the next row and the one after it starts at 202.
            if (x + sw <= w) {
                adder(0, slider, x, y, false);
                x += sw + 4;
            } else if (w - x > 180) {
                // The rest of the row is wide enough: the slider fills it.
                slider->wid = w - x;
                adder(0, slider, x, y, false);
                x = 4;
                y += RowStep;
            } else {
                adder(0, slider, 4, y + RowStep, false);
                x = sw + 8;
                y += RowStep;
            }
        }
    }
    normalheight = y + RowStep;
    moreparamsheight = 0;
    sethei(y + RowStep);
    isUIDevice(0, isUIdevicev);
    // The host registers the new controls for drawing; only a panel that
    // sits on the canvas itself is handed to it, so it is never moved there.
    if (const Ref<pgui> host = parentPGUi()) {
        const Ref<sc> self = platform::Self(static_cast<sc*>(this));
        if (std::find(host->Controls.begin(), host->Controls.end(), self) != host->Controls.end())
            host->adder(0, self, 0, 0, false, false);
    }
    // Set only at the end of a full load, so the deck button is made the first time a set-up is
    // there and kept for later loads.
    loadparams_initialdone = true;
    guizoom2_apply();
}

void tempoModifiersc::ButtonPress(std::int64_t index)
{
    const Ref<tempoModeSetup> setup = tempomodesetup();
    const Ref<tempomodedefineParams> set = editedSet(setup);
    // Only a choice the panel shows a button for can be stepped (a key
    // action may name one the type does not have, or one of a type whose
    // choices are kept private).
    if (!set || index < 0 || index >= std::int64_t(buttons.size()) || index >= set->paramCount_int())
        return;
    // n is the number of values, which run from 0 to n - 1. With n = 3, a press on 2 goes to 0 and
    // a right press on 0 goes to 2.
    const std::int64_t n = setup->ival_max(-1, index);
    std::int64_t next = setup->ival_get(-1, index) + (RightClick() ? -1 : 1);
    if (next < 0)
        next = n - 1;
    else if (next >= n)
        next = 0;
    // The call below gets only the index and not the value, so the value has to be stored first;
    // the players are updated last.
    set->itemlist_int[qsizetype(index)]->ival = next;
    setup->paramsp->subparams_editingall_apply_int(subparamindex(), index);
    pla_tempomodeupdate();
    buttons[std::size_t(index)]->Draw(nullptr, false, false);
}

// With mode 1 the caller sees to the drawing, and only the height is noted. Otherwise an unchanged
// height needs just a redraw, while a changed one, say from 50 to 74, has the main window laid out
// again.
void tempoModifiersc::viewrefresh(std::int64_t mode)
{
    if (app().Quitting || mawra::pla.isEmpty())
        return;
    lastplap = plap;
    LoadParamControls();
    if (mode == 1) {
        lasthei_updui = hei;
        return;
    }
    if (hei == lasthei_updui)
        Draw(nullptr, false, false);
    else
        panelhost::Host().UpdUI(false, 0, 0);
    lasthei_updui = hei;
}

void tempoModifiersc::updatewidthheightife()
{
    // Compares with the deck of the last load, so the controls are rebuilt only after the panel's
    // deck has changed.
    if (!mawra::pla.isEmpty() && plap != lastplap) {
        lastplap = plap;
        viewrefresh(1);
    }
}

Variant tempoModifiersc::interfacEvents(const QString&, const Variant& value, std::int64_t kind, std::int64_t,
                                        const Ref<sc>& control, bool, bool)
{
    if (mawra::pla.isEmpty())
        return Variant(std::int64_t(0));
    const Ref<tempoModeSetup> setup = tempomodesetup();
    const Ref<tempomodedefineParams> set = editedSet(setup);
    if (!set || !control)
        return {};
    tempoModeDefine& define = *setup->paramsp;

    if (control == Ref<sc>(factorylabel)) {
        if (kind == 1)
            return Variant(define.lastfactorypresetname);
        if (kind == 8)
            showFactoryMenu();
        return {};
    }
    if (const qsizetype j = position(sliders, control); j >= 0) {
        // The sliders may date from a load for another set-up, so the index is checked against the
        // set in use now.
        if (j >= set->itemlist_float.size())
            return {};
        tempomodedefineitem& item = *set->itemlist_float[j];
        switch (kind) {
        case 0:
            return Variant(item.fval);
        case 31:
            // While mentered is 1 the slider's text is its value times 100, so 0.256 reads 25.6;
            // otherwise it is the parameter's name.
            if (control->mentered == 1)
                return Variant(platform::Format(item.fval * 100, QStringLiteral("#.#")));
            return Variant(item.name.isEmpty() ? QStringLiteral(" ") : item.name);
        case 2:
            item.fval = value.DoubleValue();
            define.subparams_editingall_apply_float(subparamindex(), j);
            pla_tempomodeupdate();
            return {};
        default:
            return {};
        }
    }
    if (const qsizetype i = position(buttons, control); i >= 0) {
        if (i >= set->itemlist_int.size())
            return {};
        if (kind == 0)
            return Variant(false);
        if (kind == 2)
            ButtonPress(i);
        else if (kind == 30)
            return Variant(set->itemlist_int[i]->ivlist_current());
        return {};
    }
    if (deckbut && control == Ref<sc>(deckbut)) {
        if (kind == 0)
            return Variant(ind == 1);
        if (kind == 2) {
            // The order matters: SetPlaMain looks the player up by the new index, and viewrefresh
            // then loads the parameters from that player.
            ind = 1 - ind;
            SetPlaMain();
            viewrefresh(0);
        } else if (kind == 30) {
            return Variant(ind != 0 ? QStringLiteral("Right") : QStringLiteral("Left"));
        }
        return {};
    }
    if (subparambutton && control == Ref<sc>(subparambutton)) {
        if (kind == 0)
            return Variant(subparamindex() == -1);
        if (kind == 2) {
            subparamindex_next();
            viewrefresh(0);
        } else if (kind == 30) {
            const std::int64_t index = subparamindex();
            if (index == -1)
                return Variant(QStringLiteral("All"));
            if (index >= 0 && index <= 3)
                return Variant(QString::number(index + 1));
        }
        return {};
    }
    if (subparamsolobutton && control == Ref<sc>(subparamsolobutton)) {
        if (kind == 0)
            return Variant(set->solo);
        if (kind == 2) {
            set->solo = !set->solo;
            pla_tempomodeupdate();
        } else if (kind == 30) {
            return Variant(QStringLiteral("Solo"));
        }
        return {};
    }
    return {};
}

void tempoModifiersc::showFactoryMenu()
{
    const Ref<tempoModeSetup> setup = tempomodesetup();
    if (!setup || !setup->paramsp || !prefmo::tempomodefactorypresetsp || 
        !panelhost::Host().Canvas())
        return;
    const Ref<DMenu> menu = platform::New<DMenu>();
    menu->name = QStringLiteral("factorylabel");
    tempomodemenus::addtomenu(*prefmo::tempomodefactorypresetsp, *menu, setup->paramsp->type());
    menu->addsep();
    menu->AddItem(QStringLiteral("Save..."), QString());
    menu->returnto(platform::Self(static_cast<sc*>(this)));
    panelhost::Host().Canvas()->ShowMenu(menu, factorylabel);
}

void tempoModifiersc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->name != QStringLiteral("factorylabel"))
        return;
    const Ref<tempoModeSetup> setup = tempomodesetup();
    if (!setup || !setup->paramsp || !prefmo::tempomodefactorypresetsp)
        return;
    // The name is looked up within the type in use now, read anew here and not remembered from
    // when the menu was opened.
    const auto preset = prefmo::tempomodefactorypresetsp->presetbytypeandname(setup->paramsp->type(), menu->text());
    if (!preset)
        return;
    preset->applyto(*setup->paramsp);
    // The applied values reach the players like every other edit.
    pla_tempomodeupdate();
    // The preset changes values in place, so redrawing the existing controls is enough and no
    // reload is needed.
    DrawAllControls2();
}
