// The editor's commands: the key capture that gives the held key to the
// current row, the row menu and its choices, the value window's answer and
// the keys typed on the canvas.
#include "ui/dialogs/shortcuts/shortwin.h"

#include "base/system/frontwindow.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keys/keybmod.h"
#include "input/keys/keycapture.h"
#include "input/keys/modifierkeys.h"
#include "input/keytests.h"
#include "input/shortcuts/shortcutgroups.h"
#include "input/zembriokeycodeclass.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/dialogs/valuedialogs.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/windows/mainwindowview.h"
#include "ui/kit/windows/windowm.h"

#include <QLocale>

using platform::Ref;

namespace {

// Codes as Globals::KeyPressed() returns them; they get special treatment only while igncheck is
// ticked.
constexpr std::int64_t downArrow = 125;
constexpr std::int64_t upArrow = 126;
constexpr std::int64_t backspace = 51;

// Whether the main window's poller acts on the key itself just now.
bool pollerTakes(std::int64_t code)
{
    // With no main window or no poller nobody else can act on the key, so the capture goes on.
    if (!Globals::mainView().present())
        return false;
    const Ref<ZembrioKeyCodeClass> poller = Globals::mainView().keyInput();
    if (!poller)
        return false;
    // The code is handed over through this field, so it has to be set before Update(1) is asked.
    poller->testkeycode = code;
    return poller->Update(1) == 1;
}

} // namespace

// Polls the keyboard rather than waiting for key events, so a key held over several firings is
// given to the row each time, with the same result but a newer time.
void shortwin::Timer1_Action()
{
    if (IsClosed() || KeyList->listn() == -1)
        return;
    // The timer keeps running while another window is in front, and keys meant for that window
    // must not become shortcuts.
    if (Globals::fwindow(0) != window())
        return;
    // No key is taken for 40 ticks after the stamp: with valuesetticks at 1000, tick 1039 is still
    // refused and 1040 is accepted.
    if (platform::Ticks() - keybmod::valuesetticks < 40)
        return;
    const std::int64_t code = Globals::KeyPressed();
    // Asked before the test for -1, so the poller is updated on these firings even when no key is
    // down.
    if (pollerTakes(code))
        return;
    if (code == -1)
        return;
    if ((code == downArrow || code == upArrow) && igncheck->Value())
        return;
    if (code == backspace && igncheck->Value()) {
        ClearSelected();
        return;
    }
    // Keeps letters typed into the name or search field from being captured.
    if (!KeyListView->HasFocus)
        return;
    const std::int64_t row = KeyList->listn();
    if (row >= KeyTagArray.size() || !keybmod::ksd1)
        return;
    const Ref<KeyShortcutContainer> key =
        keybmod::ksd1->Value(KeyTagArray[row]).ObjectValue<KeyShortcutContainer>();
    if (!key)
        return;
    const bool option = Globals::KeyboardAltKey();
    const bool shift = Globals::KeyboardShiftKey();
    const bool control = Globals::KeyboardControlKey();
    const bool command = Globals::KeyboardCommandKey();
    key->paste(code, option, shift, control, command);
    // This time decides which of two equal shortcuts the duplicate report calls older.
    key->stm = platform::Date::Now();
    LoadShortcuts(0);
}

void shortwin::KeyInterface_MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>& submenu)
{
    if (submenu && platform::TextEquals(submenu->name, QStringLiteral("repeatmenu"))) {
        // The index of the chosen item is the repeat value itself, because KeyList_CellClick adds
        // the items for 0 to 10 in order.
        Setrepeat(submenu->SelectedItem());
        return;
    }
    if (!menu || !platform::TextEquals(menu->name, QStringLiteral("rightclick key")))
        return;
    const QString chosen = menu->selectedtext();
    if (platform::TextEquals(chosen, QStringLiteral("Clear Selected"))) {
        ClearSelected();
    } else if (chosen.startsWith(QStringLiteral("Edit Value"), Qt::CaseInsensitive)) {
        // The index into fval comes from the tag, not from the place in the menu, since empty
        // units get no item: with a unit in slots 0 and 2 only, the second "Edit Value" carries
        // tag 2.
        const std::int64_t slot = menu->seltag().IntegerValue();
        const Ref<KeyShortcutContainer> first = Firstkey();
        if (!first || slot < 0 || slot >= std::int64_t(first->fval.size()))
            return;
        // The name and the slot come back in KeyListView_valuerectset, which recognises its answer
        // by "edit value".
        prefmo::valueAskwait(platform::Format(first->fval[std::size_t(slot)], QStringLiteral("#.#")),
                             QStringLiteral("edit value"), KeyListView, platform::Variant(slot),
                             first->fvaltypestr[std::size_t(slot)]);
    }
}

void shortwin::KeyInterface_keydown(const QString& key)
{
    if (Globals::IsEsc(key))
        Main->OverlayModeStop();
    else if (Globals::IsEnterOrReturn(key))
        Doneb();
}

bool shortwin::KeyList_CellClick()
{
    if (!KeyListView->RightClick())
        return false;
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("rightclick key");
    menu->AddItem(QStringLiteral("Clear Selected"), QString());
    if (const Ref<KeyShortcutContainer> first = Firstkey()) {
        menu->addsep();
        for (std::size_t i = 0; i < first->fvaltypestr.size(); ++i) {
            QString unit = first->fvaltypestr[i];
            if (unit.isEmpty())
                continue;
            // A bare unit is put in brackets and one already bracketed is left alone: "ms" and
            // "(ms)" both give "Edit Value (ms)...".
            if (!unit.startsWith(QLatin1Char('(')))
                unit = QLatin1Char('(') + unit + QLatin1Char(')');
            menu->AddItem(QStringLiteral("Edit Value ") + unit + QStringLiteral("..."), QString());
            menu->LastItem()->Tag = platform::Variant(std::int64_t(i));
        }
        menu->AddItem(QStringLiteral("Repeat"), QString());
        auto repeats = platform::New<DMenu>();
        for (std::int64_t n = 0; n <= 10; ++n) {
            repeats->AddItem(KeyShortcutContainer::repeats(n), QString());
            repeats->LastChecked(first->repeat == n);
        }
        repeats->name = QStringLiteral("repeatmenu");
        // The last item of menu is still "Repeat", as the loop added only to repeats.
        menu->LastItem()->SubMenu = repeats;
    }
    Main->ShowMenu(menu, KeyListView);
    return true;
}

void shortwin::KeyListView_valuerectset(const QString& name, const QString& text, std::int64_t tag)
{
    if (!platform::TextEquals(name, QStringLiteral("edit value")))
        return;
    // The row is looked up again and the tag checked again, because the selection may have changed
    // since the value was asked for.
    const Ref<KeyShortcutContainer> first = Firstkey();
    if (!first || tag < 0 || tag >= std::int64_t(first->fval.size()))
        return;
    // Read with the default locale, so a decimal comma counts where that locale uses one.
    first->fval[std::size_t(tag)] = platform::CDbl(text, QLocale());
    KeyListView->Draw(nullptr, false, false);
}
