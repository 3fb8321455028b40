/*
 * Lets the user pick a target and one of its chains from two popups, and work on that chain
 * through menus and presets. The choice lives in the current tab's EffectIndex and EffectSlot, at
 * this panel's _index, and Chain looks the chain up afresh on each use. The controls' requests and
 * clicks pass through interfacEvents, matched by control name and a kind number. Menu picks come
 * back to MenuSelectionev, matched by menu name. Changes to the choice are written first and drawn
 * afterwards, so that drawing reads the new state.
 */
#include "ui/effects/effchainpdisplay.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/values/tabclass.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "model/effects/effgrid.h"
#include "model/effects/effpresetlist.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "ui/effects/effchainedit.h"
#include "ui/effects/effpresetmenu.h"
#include "ui/effects/efftypesmenu.h"
#include "ui/kit/buttons/genbutscra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/registry/panelhost.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The rows of the target selector; row 0 writes target 0, row r > 0
// target r + 1 (target 1, the right deck, goes with the left one).
constexpr const char* targetRows[] = {"Deck AB", "Main",   "Microphone", "Samples", "Deck C",
                                      "Deck D",  "Deck E", "Deck F",     "Deck G"};

// The name is what interfacEvents compares, so a button renamed here would no longer react.
Ref<genbutscra> iconButton(const QString& name, const QString& picture, std::int64_t width)
{
    const Ref<genbutscra> button = New<genbutscra>();
    button->s_name = name;
    button->wid = width;
    button->hei = 22;
    button->Icon = imageModul::giff(picture);
    button->iconLeft = 0;
    button->IconTop = 0;
    button->LeftSide = true;
    button->RightSide = true;
    button->Create();
    return button;
}

// " *Off" for a bypassed chain, " <>" when one of its effects is on, " *"
// when all are off, nothing for an empty chain.
QString slotMarker(const Ref<effChain>& chain)
{
    if (!chain)
        return QString();
    // Tested before the empty check, so a bypassed chain shows " *Off" even when it has no
    // effects.
    if (chain->bypassv == 1)
        return QStringLiteral(" *Off");
    if (chain->Eff.empty())
        return QString();
    for (const Ref<effe>& unit : chain->Eff)
        if (unit && unit->EnabledVal)
            return QStringLiteral(" <>");
    return QStringLiteral(" *");
}

// The menus show on the main window's canvas, or on the panel's own host
// where there is no main window.
Ref<pgui> menuCanvas(const sc& panel)
{
    // The result can be null when neither canvas exists; callers test it and then show no menu.
    if (const Ref<pgui> canvas = panelhost::Host().Canvas())
        return canvas;
    return panel.parentPGUi();
}

// Guards the chain lookups: without a current tab, or with a target outside the grid's rows, there
// is no chain to ask for.
bool hasTarget(std::int64_t panel)
{
    if (!Globals::ctab)
        return false;
    const std::int64_t target = effm::EIndex(panel);
    return target >= 0 && target < effm::gridRows;
}

} // namespace

bool effChainpDisplayClass::adders()
{
    nodevplacement = 1;
    popup = New<PopupscRA>();
    popup->Constructor();
    popup->s_name = QStringLiteral("popup");
    popup->wid = 150;
    popup->hei = 18;
    for (const char* row : targetRows)
        popup->AddRow(QLatin1String(row), false);
    adder(0, popup, 20, 5, false);

    slotpopup = New<PopupscRA>();
    slotpopup->Constructor();
    slotpopup->s_name = QStringLiteral("slotpopup");
    slotpopup->wid = 150;
    slotpopup->hei = 18;
    // Captions count from 1 but rows from 0: "Chain 1" is row 0, and that row number is what goes
    // into EffectSlot.
    for (std::int64_t r = 0; r < effm::gridPositions; ++r)
        slotpopup->AddRow(QStringLiteral("Chain %1").arg(r + 1), false);
    adder(0, slotpopup, 180, 5, false);

    adder(0, iconButton(QStringLiteral("chain"), QStringLiteral("ef_chain"), 60), 342, 4, false);
    const Ref<genbutscra> open = iconButton(QStringLiteral("open"), QStringLiteral("ef_open"), 38);
    adder(0, open, 783, 3, false);

    namef = New<labelscRA>();
    // Despite this name the label shows the chain's own name, which interfacEvents supplies.
    namef->s_name = QStringLiteral("presetname");
    namef->wid = 192;
    namef->hei = 22;
    namef->addBK = true;
    namef->DefaultColor = true;
    namef->UseSystemFont = true;
    namef->TextSize = 10;
    // Placed from the open button's edge, so it follows when that button moves: 783 + 38 + 6 =
    // 827.
    adder(0, namef, open->lef + open->wid + 6, 3, false);

    // Has no name and so takes no part in interfacEvents; its text comes from SetValueField and is
    // cleared by UpdateValueField.
    valuefield = New<labelsc>();
    valuefield->wid = 80;
    valuefield->hei = 20;
    valuefield->TextAlign = 1;
    valuefield->TextFont(Globals::ListTextFont);
    valuefield->TextSize = 11;
    valuefield->DefaultColor = true;
    adder(0, valuefield, 682, 4, false);
    return false;
}

// Gives null without a valid target, and callers treat that as nothing to do.
Ref<effChain> effChainpDisplayClass::Chain()
{
    const std::int64_t i = GetMyIndex();
    return hasTarget(i) ? effm::CurrentContainer(i) : nullptr;
}

// For both popups, kind 0 asks for the current row, 2 opens the menu and 3 delivers the chosen
// row. The icon buttons act on kind 8. A name or kind not handled here returns an empty Variant.
Variant effChainpDisplayClass::interfacEvents(const QString& name, const Variant& value, std::int64_t kind,
                                              std::int64_t, const Ref<sc>& control, bool, bool)
{
    const std::int64_t i = GetMyIndex();
    const auto is = [&name](const char* text) { return platform::TextEquals(name, QLatin1String(text)); };
    if (is("slotpopup")) {
        if (kind == 0)
            return Variant(Globals::ctab ? effm::CurrentSlot(i) : std::int64_t(0));
        if (kind == 2 && control)
            Showpopupmenu(control->lef, control->topp, slotpopup->themenu);
        if (kind == 3) {
            platform::At(Globals::ctab->EffectSlot, _index) = value.IntegerValue();
            DrawControlsInt();
        }
        if (kind == 4)
            return Variant(hasTarget(i) ? slotMarker(effm::curChain(i, value.IntegerValue())) : QString());
        if (kind == 5) {
            const Ref<effChain> chain = Chain();
            return Variant(chain && chain->bypassv == 1 ? QStringLiteral(" *Off") : QString());
        }
        return {};
    }
    if (is("popup")) {
        if (kind == 0) {
            const std::int64_t target = Globals::ctab ? effm::EIndex(i) : 0;
            // Undoes the row mapping: target 5 gives row 4, "Deck C". Target 1 also gives row 0,
            // since the two decks share a row.
            return Variant(target == 0 ? std::int64_t(0) : target - 1);
        }
        if (kind == 2 && control)
            Showpopupmenu(control->lef, control->topp, popup->themenu);
        if (kind == 3) {
            const std::int64_t row = value.IntegerValue();
            // Skips target 1: row 1, "Main", stores 2 and row 4, "Deck C", stores 5. The reading
            // side under kind 0 must stay the inverse of this.
            platform::At(Globals::ctab->EffectIndex, _index) = row == 0 ? 0 : row + 1;
            DrawControlsInt();
        }
        return {};
    }
    if (is("chain")) {
        if (kind != 8)
            return {};
        const Ref<effChain> chain = Chain();
        if (!chain)
            return {};
        // Built anew for each click, so the first item fits the chain's present state.
        // MenuSelectionev goes by position, with separators counted: 0 switches the bypass, 2
        // edits, 3 removes, and the effects start at 5. Inserting an item means changing both
        // places.
        const Ref<DMenu> menu = New<DMenu>();
        menu->name = QStringLiteral("effchain");
        menu->returnto(platform::Self(this));
        menu->AddItem(chain->bypassv == 1 ? QStringLiteral("Enable") : QStringLiteral("Disable"), QString());
        menu->addsep();
        menu->AddItem(QStringLiteral("Edit Chain..."), QString());
        menu->AddItem(QStringLiteral("Remove All Effects"), QString());
        menu->addsep();
        effm::addEffects(*menu, QStringLiteral("Add "));
        if (const Ref<pgui> canvas = menuCanvas(*this))
            canvas->ShowMenu(menu, control);
        return {};
    }
    if (is("open")) {
        if (kind == 8 && control)
            ShowOpenMenu(control);
        return {};
    }
    if (is("presetname")) {
        // The chain's name, as the effects model gives it for the panel.
        if (kind == 1) {
            const Ref<effChain> chain = Chain();
            return Variant(chain ? chain->Name : QString());
        }
        if (kind == 9)
            effm::NameEdit(i);
        return {};
    }
    return {};
}

void effChainpDisplayClass::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const std::int64_t i = GetMyIndex();
    if (menu->name == QLatin1String("effchain")) {
        // Looked up again rather than remembered from when the menu opened, as the selection may
        // have changed or gone since then.
        const Ref<effChain> chain = Chain();
        if (!chain)
            return;
        const std::int64_t item = menu->SelectedItem();
        if (item == 0) {
            // 1 - bypassv turns 0 into 1 and 1 into 0. The slot popup is redrawn because its text
            // carries the " *Off" mark.
            chain->bypass(0, 1 - chain->bypassv);
            slotpopup->DrawM();
        } else if (item == 2) {
            effm::ChainEdit(i, -2);
        } else if (item == 3) {
            // A chain with fewer than two effects is emptied without asking; the || keeps the
            // question from appearing then. With more, only answer 1 goes ahead.
            if (chain->Count() < 2 ||
                Globals::messAsker(QStringLiteral("Remove all effects?"), QStringLiteral("No"), QStringLiteral("Yes"),
                                   QString(), 0) == 1)
                effm::ChainEdit(i, -1);
        } else if (item > 4) {
            // The item's tag, not its position, becomes the action for ChainEdit, where 0 or more
            // appends an effect.
            effm::ChainEdit(i, menu->seltag().IntegerValue());
        }
        return;
    }
    if (menu->name == QLatin1String("effChainpOpen")) {
        if (menu->SelectedItem() == 0)
            SavePreset();
        return;
    }
    // The remaining menus carry presets, and their name picks the mode given to FromPreset. An
    // unknown name leaves -1 and changes nothing.
    std::int64_t mode = -1;
    if (menu->name == QLatin1String("rep"))
        mode = 0;
    else if (menu->name == QLatin1String("ins"))
        mode = 1;
    else if (menu->name == QLatin1String("add"))
        mode = 2;
    const Ref<effChain> chain = Chain();
    if (mode == -1 || !chain)
        return;
    // The preset itself travels in the item's tag. An item holding no effepres is ignored, and the
    // type is checked before the cast.
    const Ref<platform::Object> held = menu->seltag().ObjectValue();
    if (!platform::IsA<effepres>(held))
        return;
    chain->FromPreset(platform::Cast<effepres>(held), mode);
    DrawControls();
    panelhost::Host().UpdUI(true, 0, 0);
}

void effChainpDisplayClass::DrawControlsInt()
{
    DrawControls();
    panelhost::Host().UpdUI(false, 0, 0);
}

void effChainpDisplayClass::SavePreset()
{
    const std::int64_t i = GetMyIndex();
    if (!hasTarget(i))
        return;
    effm::AddPreset(effm::CurrentContainer(i)->ToPreset(0));
}

void effChainpDisplayClass::SetValueField(const QString& text)
{
    if (valuefield)
        valuefield->Text(text);
    // Each new text restarts the waiting time, so a value that keeps changing stays visible.
    valuefieldticks = platform::Ticks();
}

void effChainpDisplayClass::UpdateValueField()
{
    // Clears the text on the first call made more than 90 ticks after it was set: set at 1000, it
    // stays at 1090 and goes at 1091. A stored 0 means nothing is waiting, which spares further
    // calls the work.
    if (valuefieldticks != 0 && platform::Ticks() - valuefieldticks > 90) {
        valuefieldticks = 0;
        if (valuefield)
            valuefield->Text(QString());
    }
}

void effChainpDisplayClass::ShowOpenMenu(const Ref<sc>& button)
{
    // The button's position is relative to this panel, so the panel's real position is added for
    // the canvas.
    if (const Ref<pgui> canvas = menuCanvas(*this))
        effm::effpresmenu(platform::Self(this), 0)->Show(canvas, RealLeft() + button->lef, RealTop() + button->topp);
}

void effChainpDisplayClass::Showpopupmenu(std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    // Set on each showing, so the menu carries the panel it was opened from.
    menu->extra = Variant(Ref<sc>(platform::Self(this)));
    // x and y are panel coordinates: a control at 180, 5 in a panel whose real position is 40, 100
    // opens its menu at 220, 105.
    if (const Ref<pgui> canvas = menuCanvas(*this))
        menu->Show(canvas, x + RealLeft(), y + RealTop());
}
