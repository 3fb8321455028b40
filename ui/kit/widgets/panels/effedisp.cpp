/*
 * Builds the shared frame of an effect panel and turns what its controls and menus report into
 * calls on the effect unit. The unit is held weakly, so each handler fetches it anew and gives up
 * when it is gone; the reference fetched keeps it alive for that call. The panel class shapes the
 * frame through its question events, adds its own controls last, and receives the requests and
 * menus that the frame does not know. The effect menu opens in mouseDown and comes back to
 * MenuSelectionev, which tells its items apart by their text alone.
 */
#include "ui/kit/widgets/panels/effedisp.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/reverbp.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetlist.h"
#include "model/effects/efftypes.h"
#include "platform/text.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/buttons/genbutscra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/effectmeterhorizontalsc.h"
#include "ui/kit/widgets/panels/effectpanelactions.h"
#include "ui/kit/windows/mainwindowview.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The menus of a panel show on the main window's canvas, or on the panel's
// own host where there is no main window.
Ref<pgui> menuCanvas(sc& panel)
{
    if (const Ref<pgui> canvas = Globals::mainView().canvas())
        return canvas;
    // This can be null as well, so callers test the result before showing a menu.
    return panel.parentPGUi();
}

} // namespace

// ---- Construction -------------------------------------------------------

void effedisp::Construct()
{
    scContainer::Construct();
    isUIDevice(0, true);
    guizoom2_apply();
}

void effedisp::ConstructEvent()
{
    effectTag = 1;
    // Must run before the size is read, since a panel class can set efwid and efhei here. Those
    // left at 0 give a panel of 512 by 73.
    beforeConstruct();
    wid = efwid == 0 ? 512 : efwid;
    hei = efhei == 0 ? 73 : efhei;
}

bool effedisp::adders()
{
    onload = 1;
    if (!NoPreset()) {
        const Ref<genbutscra> preset = New<genbutscra>();
        preset->s_name = QStringLiteral("preset");
        preset->wid = 38;
        preset->hei = 22;
        preset->Icon = imageModul::giff(QStringLiteral("ef_open"));
        preset->iconLeft = 0;
        preset->IconTop = 0;
        preset->LeftSide = true;
        preset->RightSide = true;
        // Its face is built from the skin when the panel opens.
        adder(0, preset, 4, 2, true);

        // Stays null for a class that answers NoPreset, which is why DrawName tests it.
        namedisplay = New<labelscRA>();
        namedisplay->s_name = QStringLiteral("presetname");
        namedisplay->wid = 320;
        namedisplay->hei = 22;
        namedisplay->addBK = true;
        namedisplay->DefaultColor = true;
        namedisplay->UseSystemFont = true;
        namedisplay->TextSize = 10;
        adder(0, namedisplay, 46, 2, false);
    }
    if (!NoSwitch()) {
        swit = New<fourmodebuttonRA>();
        swit->s_name = QStringLiteral("switch");
        swit->wid = 35;
        swit->hei = 13;
        swit->picFromName(QStringLiteral("ef_switch"));
        adder(0, swit, 472, 6, false);
    }
    if (!nodrywet()) {
        // Both values leave 53 pixels to the right edge: 512 - 459 and 1024 - 971. A width other
        // than 1024 gets 459.
        drywetknobleft = efwid == 1024 ? 971 : 459;
        dw = New<knob28RA>();
        dw->Constructor(QStringLiteral("Dry/Wet"));
        dw->labelforbk = QStringLiteral("DRY / WET");
        dw->labelforbk_align = 1;
        adder(0, dw, drywetknobleft, 30, false);
    }
    // The meter depends on the switch too: a class without a switch gets no meter, even if its
    // nometer answers false.
    if (!NoSwitch() && !nometer()) {
        meter = New<EffectmeterHorizontalsc>();
        meter->wid = 72;
        meter->hei = 8;
        adder(0, meter, 376, 10, false);
    }
    // Comes after the frame, so the class can already reach dw, swit, meter and drywetknobleft,
    // and before the loop, so that its own controls are tagged as well.
    AddEffectControls();
    for (const Ref<sc>& control : Controls)
        control->effectTag = 1;
    return false;
}

// ---- Requests -------------------------------------------------------------

Variant effedisp::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                                 const Ref<sc>& control, bool isGet, bool isSet)
{
    const Ref<effe> unit = Effect.Get();
    if (!unit)
        return Variant(std::int64_t(0));
    // The frame's names are matched first, so a control of a panel class that reuses one of them
    // never reaches interfacEventsEvent. Kind 0 asks for a value and kind 2 brings a new one;
    // dry/wet is the unit's parameter 0.
    if (platform::TextEquals(name, QStringLiteral("Dry/Wet"))) {
        if (kind == 0)
            return Variant(unit->fParam(0));
        if (kind == 2)
            unit->fParam(0, value.DoubleValue());
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("switch"))) {
        if (kind == 0)
            return Variant(unit->Enabled());
        // Every press flips the state, whatever it carries.
        if (kind == 2)
            unit->Enabled(!unit->Enabled());
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("save")))
        return {};
    if (platform::TextEquals(name, QStringLiteral("preset"))) {
        // The menu is placed at the sender's left edge, so a request without a sender opens
        // nothing.
        if (kind == 8 && control)
            Showmenu(control->lef);
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("presetname"))) {
        if (kind == 9)
            effectPanelActions().rename(unit);
        else if (kind == 1)
            return Variant(unit->name.isEmpty() ? effm::effName(unit->Type) : unit->name);
        return {};
    }
    return interfacEventsEvent(name, value, kind, control, isGet, isSet);
}

// ---- Drawing and the periodic update ---------------------------------------

void effedisp::DrawName()
{
    if (namedisplay)
        namedisplay->Draw(nullptr, false, false);
}

QString effedisp::FParamString(std::int64_t index, double value) const
{
    const Ref<effe> unit = Effect.Get();
    return unit ? unit->fParamString(index, value) : QString();
}

void effedisp::RedrawControls()
{
    // Walks a copy of the list, so a Draw that adds or removes controls can neither invalidate the
    // loop nor free a control still to be drawn.
    for (const Ref<sc>& control : std::vector<Ref<sc>>(Controls))
        if (control)
            control->Draw(nullptr, false, false);
}

void effedisp::timer()
{
    // Runs before the unit is looked up, so the class's own update happens even when the unit is
    // gone.
    timere();
    const Ref<effe> unit = Effect.Get();
    // The call goes to the panel recorded in the unit's Displayp, which is not assumed to be this
    // one.
    if (unit && unit->Type == 14 && unit->Displayp && unit->prev && unit->prev->showDisp == 1)
        unit->Displayp->updDisp();
}

// ---- The effect menu --------------------------------------------------------

bool effedisp::mouseDown(std::int64_t x, std::int64_t y)
{
    const Ref<effe> unit = Effect.Get();
    if (!unit || !RightClick())
        return false;
    const Ref<effChain> chain = unit->Container.Get();
    // Without a chain, position -1 and count 0 disable both moves below: -1 < 1, and -1 >= 0 - 1.
    // In a chain of three, position 0 disables only Move Up and position 2 only Move Down.
    const std::int64_t position = chain ? chain->Position(unit) : -1;
    const std::int64_t count = chain ? chain->Count() : 0;
    const Ref<DMenu> menu = New<DMenu>();
    menu->name = QStringLiteral("eff pop");
    menu->AddItem(QStringLiteral("Copy Preset"), QString());
    // A preset is offered for pasting only to a unit of the type it was copied from.
    if (effm::copiedPreset && effm::copiedPreset->type(0) == unit->Type)
        menu->AddItem(QStringLiteral("Paste Preset"), QString());
    menu->AddItem(QStringLiteral("Reset"), QString());
    menu->addsep();
    menu->AddItem(unit->Enabled() ? QStringLiteral("Disable") : QStringLiteral("Enable"), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Edit Chain..."), QString());
    menu->AddItem(QStringLiteral("Move Up"), QString());
    // Acts on the item added last, so it has to follow its own AddItem directly.
    menu->LastDisabled(position < 1);
    menu->AddItem(QStringLiteral("Move Down"), QString());
    menu->LastDisabled(position >= count - 1);
    menu->addsep();
    menu->AddItem(QStringLiteral("Remove"), QString());
    menu->addsep();
    effectPanelActions().addEffects(*menu, QStringLiteral("Add "));
    menu->returnto(platform::Self(this));
    // The click is relative to the panel, while the menu is placed on the canvas, hence the added
    // panel origin.
    if (const Ref<pgui> canvas = menuCanvas(*this))
        canvas->ShowMenu(menu, x + RealLeft(), y + RealTop());
    return false;
}

void effedisp::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    if (menu->name != QLatin1String("eff pop")) {
        MenuSelectionevEvent(menu);
        return;
    }
    const Ref<effe> unit = Effect.Get();
    if (!unit)
        return;
    const Ref<effChain> chain = unit->Container.Get();
    const QString item = menu->text();
    // The texts compared below must stay identical to those mouseDown adds; an item renamed in one
    // place only would end in the last branch.
    const auto is = [&item](const char* text) { return platform::TextEquals(item, QLatin1String(text)); };
    const auto relayout = [] { Globals::mainView().UpdUI(false); };
    if (is("Copy Preset")) {
        effm::copiedPreset = unit->ToPreset(0);
    } else if (is("Paste Preset")) {
        // Tested again because the copied preset is shared by all panels and may have changed
        // since the menu was built.
        if (effm::copiedPreset && effm::copiedPreset->type(0) == unit->Type) {
            unit->FromPreset(effm::copiedPreset);
            RedrawControls();
        }
    } else if (is("Reset")) {
        unit->Initialize(1, 0);
    } else if (is("Disable")) {
        // Sets the state the item named instead of flipping it, so a unit switched by other means
        // while the menu was open still ends up as chosen.
        unit->Enabled(false);
    } else if (is("Enable")) {
        unit->Enabled(true);
    } else if (is("Remove")) {
        // The second argument selects the operation: -2 takes the unit out of the chain, -1 moves
        // it up and 1 moves it down. The local reference keeps the unit alive after its removal.
        if (chain)
            chain->Move(unit, -2);
        relayout();
    } else if (is("Edit Chain...")) {
        if (chain)
            effectPanelActions().editChain(chain);
    } else if (is("Move Up")) {
        if (chain)
            chain->Move(unit, -1);
        relayout();
    } else if (is("Move Down")) {
        if (chain)
            chain->Move(unit, 1);
        relayout();
    } else if (!is("-")) {
        // An "Add " entry: a new effect before this one.
        effectPanelActions().insertBefore(unit, menu->seltag().IntegerValue(), transef.Get());
    }
    // Reset, Enable and Disable have no redraw in their branches and rely on this one.
    RedrawControls();
}

// ---- The preset menu -------------------------------------------------------

void effedisp::Showmenu(std::int64_t x)
{
    const Ref<effe> unit = Effect.Get();
    if (!unit)
        return;
    const Ref<DMenu> menu = New<DMenu>();
    menu->name = QStringLiteral("EffectPresetMenu");
    menu->AddItem(QStringLiteral("Save"), QString());
    menu->AddItem(QStringLiteral("Name and Save..."), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Make Default"), QString());
    if (!effm::Presets.empty()) {
        menu->addsep();
        for (const Ref<effepres>& preset : effm::Presets) {
            // The preset list is shared by all effect types, so only those made for this unit's
            // type are listed.
            if (!preset || preset->type(0) != unit->Type)
                continue;
            menu->AddItem(preset->nname, QString());
            // The item carries the preset itself, so two presets with the same name remain
            // distinct choices.
            menu->LastItem()->Tag = Variant(preset);
        }
    }
    // Hands the unit along with the menu, so that the choice can be applied without asking the
    // panel for it.
    menu->extra = Variant(unit);
    if (const Ref<pgui> canvas = menuCanvas(*this))
        menu->Show(canvas, x + RealLeft(), RealTop() + 2);
}

void effedisp::Savepreset()
{
    // Takes a snapshot of the unit's settings at this moment; without a unit nothing is added.
    if (const Ref<effe> unit = Effect.Get())
        effm::AddPreset(unit->ToPreset(0));
}

void effedisp::Savepresetname()
{
    if (const Ref<effe> unit = Effect.Get())
        effectPanelActions().rename(unit);
    savenamed = 1;
}
