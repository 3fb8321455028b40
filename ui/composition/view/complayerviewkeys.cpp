// The editor's named key actions. KeybList registers each name under the
// view's key name ("Editor A: Hide Main"): its buttons' labels, its fixed
// actions with one "Add Effect: " per effect type, and its lists' menu
// items ("Part: Duplicate"). KeyPressed carries one out: a button's label
// presses that button, then the fixed actions, the list actions and the
// effect types are tried in that order; anything else is ignored.
#include "ui/composition/view/complayerview.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "composition/complayerpart.h"
#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "platform/variant.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/composition/view/viewnames.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::Ref;

// The names are gathered in one list, buttons first and keybFunctions last, and registered
// together at the end. Their spelling must stay in step with KeyPressed, which finds its action by
// comparing the same label or text.
void complayerview::KeybList()
{
    QStringList names;
    for (const Ref<sc>& control : Controls)
        if (const Ref<fourmodebuttonRA> button = complayerview::asA<fourmodebuttonRA>(control))
            if (button->Ditopp() < 310)
                names.append(button->label);
    // A list without a drawn view, a host or a document list behind it adds nothing. The limit
    // differs slightly from the one for buttons: a host at exactly 310 still counts, a button at
    // 310 does not.
    for (std::int64_t n = 0; n <= 4; ++n) {
        const Ref<compLayerListsc> drawn = listviewbyindex(n);
        const Ref<plistertsyd> host = drawn ? drawn->owner.Get() : nullptr;
        if (!host || host->Ditopp() > 310 || !drawn->list)
            continue;
        const Ref<DMenu> menu = drawn->getmenuer(-1, 1);
        // Separators carry no action and are left out. The ": " put between list name and item
        // text is the mark at which KeyPressed splits the action again.
        for (const Ref<DMenuitem>& item : menu->Items)
            if (item && !item->Separator)
                keybFunctions.append(drawn->list->clname + QStringLiteral(": ") + item->text);
    }
    names.append(keybFunctions);
    if (!Globals::Prefs)
        return;
    // The view's key name is put in front only here. KeyPressed compares the bare name, so an
    // action has to arrive there without this prefix.
    for (const QString& name : names)
        Globals::Prefs->kreg(keyboard_name + QStringLiteral(": ") + name, -1, -1, 0);
}

// A button match ends the call, so a label that equals a fixed action hides that action. The fixed
// actions form one chain, and just its last branch looks at list items and effect types.
void complayerview::KeyPressed(const QString& action)
{
    // The action is noted before it is looked up, so keysHeard also holds names that lead to
    // nothing.
    keysHeard.append(action);
    // A button's label.
    for (const Ref<sc>& control : Controls) {
        const Ref<fourmodebuttonRA> button = complayerview::asA<fourmodebuttonRA>(control);
        if (!button || button->label.compare(action, Qt::CaseInsensitive) != 0)
            continue;
        // The press goes straight to Buttons as code 2 followed by code 33, with the button itself
        // as the control. The value-field dispatcher is not asked, and both answers are dropped;
        // the redraw afterwards shows the new state.
        Buttons(button->s_name, platform::Variant(std::int64_t(0)), 2, button);
        Buttons(button->s_name, platform::Variant(std::int64_t(0)), 33, button);
        button->Draw(nullptr, false, false);
        return;
    }
    if (!clp)
        return;
    const auto relayout = [] { panelhost::Host().UpdUI(false, 0, 0); };
    const auto tracks = listviewbyindex(1);
    // The new count is worked out from the current part's present one, and without a current part
    // nothing happens. "Part: Count Plus" turns 3 into 4; "Part: Count Minus" turns 1 into 0 and
    // leaves 0 as it is.
    const auto count = [this](auto change) {
        if (const Ref<compLayerPart> p = clp->Curp())
            p->nRepeats(change(p->nrepeatsv));
    };
    // The entry numbers 0 to 3 stand for Main, Part, Layer and File in the effect source popup, so
    // they depend on the order of its entries.
    const auto source = [this](std::int64_t entry) {
        if (eff && eff->prepopup)
            eff->prepopup->listn(entry);
    };
    // The popup may be null, because the callers pass nullptr when there is no effect view.
    const auto step = [](const Ref<PopupscRA>& popup, std::int64_t by) {
        if (popup)
            popup->listm(by);
    };
    if (clview::is(action, "Rec Mic"))
        clp->record(0, nullptr);
    else if (clview::is(action, "Rec Output"))
        clp->record(1, nullptr);
    else if (clview::is(action, "Prev Track")) {
        if (tracks)
            tracks->listn(true, std::max<std::int64_t>(0, tracks->listn() - 1));
    } else if (clview::is(action, "Next Track")) {
        // The row is held at the last one: with five rows, row 4 stays 4. "Prev Track" holds it at
        // 0 in the same way.
        if (tracks)
            tracks->listn(true, std::min(tracks->ListCount() - 1, tracks->listn() + 1));
    } else if (clview::is(action, "Tempo Modifiers")) {
        // The switch is kept as a number, and 1 - x flips it only while it is 0 or 1. The layout
        // is rebuilt afterwards so the change shows.
        clp->showTempoModifiers = 1 - clp->showTempoModifiers;
        relayout();
    } else if (clview::is(action, "Effect Edit Add Height")) {
        clp->ShowEffPointEditAddHeight = 1 - clp->ShowEffPointEditAddHeight;
        relayout();
    } else if (clview::is(action, "Hide Main")) {
        uihidden[0] = 1 - uihidden[0];
        relayout();
    } else if (clview::is(action, "Hide Deck")) {
        uihidden[1] = 1 - uihidden[1];
        relayout();
    } else if (clview::is(action, "Effects: Main"))
        source(0);
    else if (clview::is(action, "Effects: Part"))
        source(1);
    else if (clview::is(action, "Effects: Layer"))
        source(2);
    else if (clview::is(action, "Effects: File"))
        source(3);
    else if (clview::is(action, "Effect: Prev"))
        step(eff ? eff->popup : nullptr, -1);
    else if (clview::is(action, "Effect: On/Off")) {
        // The effect is switched even when it has no panel on display; only the redraw depends on
        // one.
        if (const Ref<effe> current = eff ? eff->CurEff() : nullptr) {
            current->Enabled(!current->Enabled());
            if (const Ref<effedisp> panel = current->Display())
                panel->DrawAllControls2();
        }
    } else if (clview::is(action, "Effect: Next"))
        step(eff ? eff->popup : nullptr, 1);
    else if (clview::is(action, "Effect: Prev Param"))
        step(eff ? eff->subpopup : nullptr, -1);
    else if (clview::is(action, "Effect: Next Param"))
        step(eff ? eff->subpopup : nullptr, 1);
    else if (clview::is(action, "Part: Count 1"))
        count([](std::int64_t) { return 1; });
    else if (clview::is(action, "Part: Count 2"))
        count([](std::int64_t) { return 2; });
    else if (clview::is(action, "Part: Count 4"))
        count([](std::int64_t) { return 4; });
    else if (clview::is(action, "Part: Count 8"))
        count([](std::int64_t) { return 8; });
    else if (clview::is(action, "Part: Count Plus"))
        count([](std::int64_t n) { return n + 1; });
    else if (clview::is(action, "Save A Copy"))
        clp->menusave(2);
    else if (clview::is(action, "Part: Count Minus"))
        count([](std::int64_t n) { return std::max<std::int64_t>(0, n - 1); });
    else {
        // A list's name, ": " and one of its menu items.
        const QString head = action.section(QStringLiteral(": "), 0, 0);
        // "Part: Duplicate" splits into "Part" and "Duplicate". Only the piece up to a second ": "
        // is taken, so an item text containing that mark would be cut short.
        const QString itemText = action.section(QStringLiteral(": "), 1, 1);
        for (std::int64_t n = 0; n <= 4; ++n) {
            const Ref<compLayerListsc> drawn = listviewbyindex(n);
            // A list whose menu currently has no items is passed over, so a key cannot run an item
            // on it.
            if (!drawn || !drawn->list || drawn->getmenuer(-1, 0)->CoUNT() == 0 ||
                head.compare(drawn->list->clname, Qt::CaseInsensitive) != 0)
                continue;
            // listmenu reads its choice from the menu's selected text, so a menu with this single
            // item, selected at index 0, takes the same path as a mouse choice. The loop does not
            // stop at a match: lists sharing a name each get the item.
            auto menu = platform::New<DMenu>();
            menu->name = QStringLiteral("list menu ") + QString::number(n);
            menu->AddItem(itemText, QString());
            menu->SelectedItemval = 0;
            listmenu(menu, n);
        }
        // This runs whether or not a list matched, and the names are built as for registration,
        // from the prefix and the type's available name.
        for (std::int64_t k = 0; k < effm::count; ++k)
            if (eff && action.compare(QStringLiteral("Add Effect: ") + effm::AvailableName(k), Qt::CaseInsensitive) == 0)
                eff->addeffect(k);
    }
}
