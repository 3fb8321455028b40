// The transition effects panel's menus, built anew at every opening and
// recognised by name when a choice comes back: the shape menu of "Reset"
// ("ptranseff1"), the copy and paste menus of "C" and "P", the panel menu
// of "..." ("menubutton") with its preset sub-menu ("effChainpOpen"), and
// the effect-area length menu of "Edit" ("set area menu").
#include "ui/transitions/effectspanel/transeffdisp.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "composition/complayer.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/transitions/pointarr.h"
#include "model/transitions/ttransi.h"
#include "platform/format.h"
#include "ui/effects/effpresetmenu.h"
#include "ui/effects/efftypesmenu.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/registry/panelhost.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// Ignoring case matters here: the paste menu shows "Paste One param" while MenuSelectionev tests
// for "Paste One Param".
bool transEffTextIs(const QString& text, const char* entry)
{
    return text.compare(QLatin1String(entry), Qt::CaseInsensitive) == 0;
}

// These texts are both the menu items and the names passed unchanged to Reset, so a changed
// spelling must be changed in Reset as well.
const char* const kTransEffShapes[] = {"0 0", "0 1", "1 0", "Mid Up", "Mid Down", "Mid 2 Up", "Mid 2 Down"};
const double kTransEffAreaSeconds[] = {1, 2, 5, 10, 15, 25, 40, 60};

} // namespace

void transEffDisp::ShowMenu(std::int64_t x, std::int64_t y, bool wanted, std::int64_t kind)
{
    // Kinds other than 0, 1 and 2 do nothing, on this path as on the menu path below.
    if (!wanted) {
        if (kind == 0)
            Reset(QString());
        else if (kind == 1)
            Copy(1);
        else if (kind == 2)
            Paste(1);
        return;
    }
    auto menu = New<DMenu>();
    // Whole-chain copy and paste are offered only in a composition with target row 2 shown; they
    // work through copied_effchain_preset, apart from the envelope copies of Copy and Paste.
    const bool layerTrack = clp && prepopup && prepopup->listn() == 2;
    if (kind == 0) {
        menu->name = QStringLiteral("ptranseff1");
        menu->AddItem(QStringLiteral("Clear Param"), QString());
        menu->AddItem(QStringLiteral("Clear All Params"), QString());
        menu->addsep();
        for (const char* shape : kTransEffShapes)
            menu->AddItem(QString::fromLatin1(shape), QString());
    } else if (kind == 1) {
        menu->name = QStringLiteral("ptranseff_copy");
        if (layerTrack) {
            menu->AddItem(QStringLiteral("Copy Layer Effects"), QString());
            menu->addsep();
        }
        menu->AddItem(QStringLiteral("Copy All Params"), QString());
        menu->AddItem(QStringLiteral("Copy One Param"), QString());
    } else if (kind == 2) {
        menu->name = QStringLiteral("ptranseff_paste");
        if (layerTrack) {
            menu->AddItem(QStringLiteral("Paste Layer Effects"), QString());
            // LastDisabled acts on the item added last, so it has to follow its own AddItem before
            // the separator or another item is added.
            menu->LastDisabled(!copied_effchain_preset);
            menu->addsep();
        }
        menu->AddItem(QStringLiteral("Paste All Params"), QString());
        // The modes match those of Paste: HasCopy(0) guards the item that ends in Paste(0),
        // HasCopy(1) the one that ends in Paste(1).
        menu->LastDisabled(!HasCopy(0));
        menu->AddItem(QStringLiteral("Paste One param"), QString());
        menu->LastDisabled(!HasCopy(1));
    } else {
        return;
    }
    // Names the panel as receiver of the choice, which then arrives in MenuSelectionev and is told
    // apart by the menu's name.
    menu->returnto(platform::Self(static_cast<sc*>(this)));
    Ref<pgui> host = panelhost::Host().Canvas();
    if (!host)
        host = parentPGUi();
    // x and y are relative to the panel, so its own offset is added: with lef 100, an x of 20
    // opens the menu at 120.
    if (host)
        host->ShowMenu(menu, lef + x, topp + y);
}

Ref<DMenu> transEffDisp::PanelMenu()
{
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("menubutton");
    menu->AddItem(QStringLiteral("Point Editor"), QString());
    if (clMode == 1) {
        // The tick reads the same flag that pointEditort flips; transition mode below uses the
        // tab's boolv[1] instead.
        menu->LastChecked(clp && clp->ShowEffPointEdit == 1);
        menu->AddItem(QStringLiteral("Point Editor Guides"), QString());
        // The guides setting runs from 0 to 3 (pointeditorguidesnavi), so the item is ticked for
        // 1, 2 and 3 alike.
        menu->LastChecked(clp && clp->showeffPointEditguides > 0);
        menu->AddItem(QStringLiteral("Add Height"), QString());
        menu->LastChecked(clp && clp->ShowEffPointEditAddHeight == 1);
    } else {
        menu->LastChecked(Globals::ctab && Globals::ctab->boolv[1]);
    }
    menu->AddItem(QStringLiteral("Edit Chain..."), QString());
    menu->AddItem(QStringLiteral("Remove Effect"), QString());
    menu->AddItem(QStringLiteral("Remove All Effects"), QString());
    // Offered only while the first side or target is shown and there are start effects to remove.
    if (Clearstarteffects_haseffects() && prepopup && prepopup->listn() == 0)
        menu->AddItem(QStringLiteral("Remove All Start Effects"), QString());
    menu->AddItem(QStringLiteral("Presets"), QString());
    menu->LastItem()->SubMenu = effm::effpresmenu(platform::Self(static_cast<sc*>(this)), 1);
    menu->addsep();
    // These items are recognised by their tag, not their text: MenuSelectionev tests the fixed
    // texts first and hands the tag of what remains to EditChain as the effect type row.
    effm::addEffects(*menu, QStringLiteral("Add "));
    menu->returnto(platform::Self(static_cast<sc*>(this)));
    return menu;
}

Ref<DMenu> transEffDisp::AreaMenu()
{
    // The area's start is measured from the shown transition's fade-out:
    // without a transition view or a transition shown the menu is not
    // offered.
    const Ref<transViewsc> view = main.Get();
    if (!view || !view->Curt())
        return nullptr;
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("set area menu");
    for (const double seconds : kTransEffAreaSeconds) {
        menu->AddItem(platform::Format(seconds, QStringLiteral("#")) + QStringLiteral(" seconds"), QString());
        // The tag carries the number itself, so the handler never has to read it back out of the
        // label.
        menu->LastItem()->Tag = platform::Variant(seconds);
    }
    menu->returnto(platform::Self(static_cast<sc*>(this)));
    return menu;
}

void transEffDisp::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    // Cleared at every choice, whichever menu it comes from, and set again only when an effect
    // type is added, so a flag from an earlier choice cannot carry over.
    editchainDoneflag = 0;
    const QString item = menu->text();
    if (transEffTextIs(menu->name, "set area menu")) {
        const Ref<transViewsc> view = main.Get();
        // The transition is resolved again because the view may have lost it between opening the
        // menu and choosing.
        const Ref<ttransi> shown = view ? view->Curt() : nullptr;
        if (!shown)
            return;
        const double seconds = menu->tag().DoubleValue();
        // Create 1 makes the effect's point set when missing, so an area can be set before any
        // point exists.
        const Ref<PointArr> envelope = Curp(1);
        if (!envelope)
            return;
        envelope->setLen(true, true, seconds);
        // The area ends where the fade-out ends: with fadeoutstartA 200, fadeoutlength 10, adjust
        // 0 and 15 seconds it starts at 195. When the fade-out ends earlier than the chosen
        // length, as at 5 with 15 seconds, the start is held at 0 rather than going to -10.
        envelope->start = std::max(0.0, shown->fadeoutstartA + shown->fadeoutlength + shown->adjust - seconds);
        if (lenlabel)
            lenlabel->Draw(nullptr, false, false);
        xydispedit_draw();
        view->Draw(nullptr, false, false);
        return;
    }
    if (transEffTextIs(menu->name, "menubutton")) {
        if (transEffTextIs(item, "Point Editor")) {
            pointEditort();
        } else if (transEffTextIs(item, "Point Editor Guides")) {
            pointeditorguidesnavi();
        } else if (transEffTextIs(item, "Add Height")) {
            if (clMode == 1 && clp) {
                // Flips between 0 and 1, which relies on the field holding no other value;
                // PanelMenu ticks the item only for exactly 1.
                clp->ShowEffPointEditAddHeight = 1 - clp->ShowEffPointEditAddHeight;
                panelhost::Host().UpdUI(false, 0, 0);
            }
        } else if (transEffTextIs(item, "Edit Chain...")) {
            EditChain(-2);
        } else if (transEffTextIs(item, "Remove Effect")) {
            EditChain(-3);
        } else if (transEffTextIs(item, "Remove All Effects")) {
            // Layer mode removes at once; transition mode asks first and goes on only when the
            // answer is 1.
            if (clMode == 1) {
                Removealleffects();
            } else if (Globals::messAskerL(QStringLiteral("Remove all effects?"), QString(), QString(), QString()) ==
                       1) {
                EditChain(-1);
            }
        } else if (transEffTextIs(item, "Remove All Start Effects")) {
            Clearstarteffects();
        } else if (!menu->tag().IsNull()) {
            // Set before EditChain, since adding an effect completes within that call and a later
            // assignment would come too late for it.
            editchainDoneflag = 1;
            EditChain(menu->tag().IntegerValue());
        }
        return;
    }
    if (transEffTextIs(menu->name, "effChainpOpen")) {
        // The first item only opens the name dialog for saving and leaves the chain alone; the
        // items after it load a preset.
        if (menu->SelectedItem() == 0) {
            Globals::AskForName(QStringLiteral("save preset"), platform::Self(static_cast<sc*>(this)), QString(),
                                nullptr);
            return;
        }
        const Ref<effChain> edited = CurChain(0, -1, -1);
        const Ref<platform::Object> held = menu->tag().ObjectValue();
        // A loading item must carry an effepres in its tag; a choice without one, or without a
        // chain to load into, is ignored.
        if (!edited || !platform::IsA<effepres>(held))
            return;
        edited->FromPreset(platform::Cast<effepres>(held), 2);
        // The preset has changed the chain's effects, so both pop-ups are refilled (0 goes on to
        // the parameters) before the window and the controls are redrawn.
        LoadSubPopup(0);
        panelhost::Host().UpdUI(true, 0, 0);
        DrawAllControls2();
        return;
    }
    if (transEffTextIs(menu->name, "ptranseff1")) {
        // The undo state has to be taken before Reset changes the points; only a composition
        // stores one here.
        if (clp)
            clp->undoStore(QStringLiteral("effect points reset"), 0);
        Reset(item);
        return;
    }
    if (transEffTextIs(menu->name, "ptranseff_copy")) {
        if (transEffTextIs(item, "Copy Layer Effects")) {
            // The chain is kept as a preset until the next such copy. Without a chain the previous
            // copy stays in place.
            if (const Ref<effChain> edited = CurChain(0, -1, -1))
                copied_effchain_preset = edited->ToPreset(0);
        } else if (transEffTextIs(item, "Copy All Params")) {
            Copy(0);
        } else if (transEffTextIs(item, "Copy One Param")) {
            Copy(1);
        }
        return;
    }
    if (transEffTextIs(menu->name, "ptranseff_paste")) {
        // As with the reset, undo is stored before the points change, and once for whichever paste
        // item was chosen.
        if (clp)
            clp->undoStore(QStringLiteral("effect points paste"), 0);
        if (transEffTextIs(item, "Paste Layer Effects")) {
            const Ref<effChain> edited = CurChain(0, -1, -1);
            if (edited && copied_effchain_preset) {
                edited->FromPreset(copied_effchain_preset, 0);
                // The pasted chain is completed through EditChainDone, the way other chain edits
                // finish.
                EditChainDone(0, 11);
            }
        } else if (transEffTextIs(item, "Paste All Params")) {
            Paste(0);
        } else if (transEffTextIs(item, "Paste One Param")) {
            Paste(1);
        }
    }
}
