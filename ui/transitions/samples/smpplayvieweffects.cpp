// The transition sample panel's effects: the choices of its effects menu and
// preset menus, the slot's prelisten chain handed to the effect chain window,
// and the chain stored into the sample entry as its preset slot 9.
#include "ui/transitions/smpmod.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/effects/effchain.h"
#include "model/effects/effepres.h"
#include "model/lists/plit.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/effects/effectchainwin.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace smpmod {

// Tells the menus apart by name: the two preset menus are handled first, and any other menu but
// "fxmenu" is ignored.
void smpPlayViewsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const Ref<effChain> d = chain(8);
    const auto named = [&](const char* n) { return platform::TextEquals(menu->name, QLatin1String(n)); };
    const std::int64_t chosen = menu->SelectedItem();
    if (named("effChainpOpenAdd") || named("effChainpOpen")) {
        // The first item of a preset menu saves instead of loading. The name typed in the dialog
        // comes back through actionc, which does the saving.
        if (chosen == 0) {
            Globals::AskForName(QStringLiteral("save preset"), platform::Self<sc>(this), QString(), nullptr);
            return;
        }
        if (!d || chosen < 0 || chosen >= std::int64_t(menu->Items.size()))
            return;
        const platform::Variant& tag = menu->Items[std::size_t(chosen)]->Tag;
        // The add menu passes 2 to FromPreset and the plain one 0. An item whose tag holds no
        // preset changes nothing.
        if (const Ref<effepres> preset = tag.ObjectValue<effepres>())
            d->FromPreset(preset, named("effChainpOpenAdd") ? 2 : 0);
        return;
    }
    if (!named("fxmenu"))
        return;
    const QString text = chosen >= 0 && chosen < std::int64_t(menu->Items.size())
                             ? menu->Items[std::size_t(chosen)]->text
                             : QString();
    if (text == QLatin1String("Edit Chain...")) {
        // Fills an empty slot first, since Saveeffects stores a chain only when the prelisten
        // player holds an entry.
        testSetitem();
        EditChain(-2);
    } else if (text == QLatin1String("Show Effects")) {
        if (Globals::Prefs) {
            // 1 - value flips the setting between 0 and 1.
            const QString key = QStringLiteral("transition sample view chain");
            Globals::Prefs->SetInt(key, 1 - Globals::Prefs->Int(key, 0));
        }
        mainwindow::requests().UpdUI(false, 0, 0);
    } else if (text == QLatin1String("Remove All Effects")) {
        removeAllEffects();
    } else if (chosen >= 0) {
        // Items that match no fixed text carry a number in their tag, which EditChain adds to the
        // chain; the result is then stored at once.
        EditChain(menu->Items[std::size_t(chosen)]->Tag.IntegerValue());
        Saveeffects(1);
    }
}

void smpPlayViewsc::removeAllEffects()
{
    testSetitem();
    const Ref<effChain> d = chain(8);
    if (!d)
        return;
    const Ref<plit> e = wave ? wave->tem() : nullptr;
    bool remove = true;
    // An entry with nothing under Effp(0) gets the question about default effects, and declining
    // it leaves before anything is stored. Otherwise a chain of exactly one effect is cleared
    // without a question, while an empty one or one with several asks first.
    if (e && !e->Effp(0)) {
        if (Globals::messAskerL(QStringLiteral("Remove all DEFAULT effects?"), QString(), QString(), QString()) != 1)
            return;
    } else if (d->Eff.size() != 1) {
        remove = Globals::messAskerL(QStringLiteral("Remove all effects?"), QString(), QString(), QString()) == 1;
    }
    // Declining the second question skips only the clearing; the chain is still stored below as it
    // stands.
    if (remove)
        EditChain(-1);
    Saveeffects(1);
}

// Binds the shared chain window to the slot's prelisten chain, then acts on the mode: -1 clears
// the chain, -2 shows the window, and 0 or more is the effect to add. Clearing and adding finish
// with Done and do not call Show here.
void smpPlayViewsc::EditChain(std::int64_t mode)
{
    const Ref<effChain> c = chain(30);
    if (!c)
        return;
    const Ref<EffectChainWin> window = EffectChainWin::instance();
    window->Construct(c, nullptr);
    window->smpPlayViewp1 = platform::Self(this);
    if (mode == -1) {
        window->Clear(-1);
        window->Done();
    } else if (mode == -2) {
        window->Show();
    } else if (mode >= 0) {
        window->AddToChain(mode, -1);
        window->Done();
    }
}

void smpPlayViewsc::EditChainDone(std::int64_t) { Saveeffects(1); }

// Stores into the entry held by the prelisten player, not into the one Mainitem returns; without
// such an entry nothing happens. The argument is not used.
void smpPlayViewsc::Saveeffects(std::int64_t)
{
    const Ref<plit> e = wave ? wave->tem() : nullptr;
    if (!e)
        return;
    effChain& c = platform::need(chain(30), "the prelisten chain");
    // timerslow calls this method while the flag is 1, so it is cleared here to keep the slow pass
    // from storing the same chain again and again.
    c.modified(0);
    const Ref<effepres> stored = c.ToPreset(0);
    e->Effp(9, stored);
    // The chain takes over the id of the preset just made from it, so both carry the same one.
    if (stored)
        c.presetid = stored->presetid;
    if (fxb)
        fxb->Draw(nullptr, false, false);
}

} // namespace smpmod
