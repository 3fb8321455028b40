// Editing a mapping by hand: the type menu of the type column (with value
// editors and the key repeat for key-bound buttons), the value editor's
// answer, and clearing the selected or every binding.
#include "ui/dialogs/midi/midiwin.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/midiproperty.h"
#include "input/midi/midisetupwriter.h"
#include "input/zembriomidi.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/valuedialogs.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"

using platform::New;
using platform::Ref;

// Offers the type menu for a click in column 2. Nothing changes here: the menu carries its name
// and the clicked row, by which Main_MenuSelection later finds the mapping.
bool MidiWin::List_CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y)
{
    if (row < 0 || column != 2)
        return false;
    const Ref<MidiProperty> property = rowProperty(row);
    if (!property)
        return false;
    auto menu = New<DMenu>();
    // An item's position is the Type it stands for, so the handler can store the position as it
    // is. A mapping of another type, such as the custom one, has no item ticked.
    for (std::int64_t k = 0; k <= 5; ++k) {
        menu->AddItem(MidiProperty(nullptr, k).TypeString(), QString());
        menu->LastChecked(k == property->Type);
    }
    const Ref<KeyShortcutContainer>& key = property->key;
    if (key && (property->Type == 5 || property->Type == 4)) {
        menu->addsep();
        for (std::int64_t j = 0; j <= 4; ++j) {
            // Values without a label are skipped, so an item's position does not tell which value
            // it edits; the Tag keeps the index. With labels at 0 and 2 only, the second editor
            // item carries 2.
            QString label = key->fvaltypestr[std::size_t(j)];
            if (label.isEmpty())
                continue;
            if (!label.startsWith(QLatin1Char('(')))
                label = QLatin1Char('(') + label + QLatin1Char(')');
            menu->AddItem(QStringLiteral("Edit Value ") + label + QStringLiteral("..."), QString());
            menu->LastItem()->Tag = platform::Variant(j);
        }
        menu->AddItem(QStringLiteral("Repeat"), QString());
        auto repeats = New<DMenu>();
        // "Off" takes position 0, which makes the position equal to the stored repeat: the item
        // made for i = 3 stores 3.
        repeats->AddItem(QStringLiteral("Off"), QString());
        repeats->LastChecked(key->repeat == 0);
        for (std::int64_t i = 1; i <= 10; ++i) {
            repeats->AddItem(KeyShortcutContainer::repeats(i), QString());
            repeats->LastChecked(key->repeat == i);
        }
        repeats->extra = platform::Variant(row);
        repeats->name = QStringLiteral("repeatmenu");
        menu->LastItem()->SubMenu = repeats;
    }
    menu->extra = platform::Variant(row);
    menu->name = QStringLiteral("typemenu");
    Main->ShowMenu(menu, x + ListView->RealLeft(), y + ListView->RealTop());
    return false;
}

// Handles two menus of the canvas, told apart by name: the set-up pop-up's rows and the type menu
// with its repeat submenu.
void MidiWin::Main_MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>& submenu)
{
    if (!menu)
        return;
    if (menu->name == QStringLiteral("SetupPopup")) {
        // The choice is read before the open set-up is closed, and the pop-up moves to the new row
        // only after that, so the old set-up is dealt with while its own row is still current.
        const std::int64_t chosen = menu->SelectedItem();
        CloseCurrent(0);
        SetupPopup->listn(chosen);
        return;
    }
    if (menu->name != QStringLiteral("typemenu"))
        return;
    const Ref<MidiProperty> property = rowProperty(menu->extra.IntegerValue());
    if (!property)
        return;
    // A submenu choice ends here; going on would let the outer menu's selection be taken for a
    // type.
    if (submenu) {
        if (submenu->name == QStringLiteral("repeatmenu") && property->key) {
            property->key->repeat = submenu->SelectedItem();
            Updatecustombox();
            LoadList();
        }
        return;
    }
    const Ref<DMenuitem> item = menu->SelectedDMenuitem();
    const std::int64_t chosen = menu->SelectedItem();
    if (chosen >= 0 && chosen <= 5) {
        property->Type = chosen;
        Updatecustombox();
        LoadList();
    }
    if (item && item->text.startsWith(QStringLiteral("Edit Value")) && property->key) {
        const std::int64_t j = item->Tag.IntegerValue();
        // The index j travels with the question as its tag and comes back in
        // ListView_valuerectset.
        if (j >= 0 && j <= 4)
            prefmo::valueAskwait(platform::Format(property->key->fval[std::size_t(j)], QStringLiteral("#.#")),
                                 QStringLiteral("edit value"), ListView, platform::Variant(j),
                                 property->key->fvaltypestr[std::size_t(j)]);
    }
}

// Stores the answer to "Edit Value". The name singles out that question, and the tag must be one
// of the key's indexes 0 to 4. The list is then reloaded to show the new value.
void MidiWin::ListView_valuerectset(const QString& name, const QString& text, std::int64_t tag)
{
    const Ref<MidiProperty> property = rowProperty(List->listn());
    if (!property || name != QStringLiteral("edit value") || !property->key || tag < 0 || tag > 4)
        return;
    property->key->fval[std::size_t(tag)] = platform::Val(text);
    LoadList();
}

void MidiWin::Clearselected()
{
    const Ref<MidiProperty> property = rowProperty(List->listn());
    if (!property)
        return;
    // A new message replaces the old one, whose fields stay untouched for anything else that holds
    // it. The mapping keeps its type and key.
    property->Message = New<MidiMessage>();
    LoadList();
}

void MidiWin::ClearSelectedButton_UpActionValid() { Clearselected(); }

void MidiWin::ClearAllButton_UpActionValid()
{
    // Any answer other than 1 leaves the bindings as they are.
    if (Globals::messAsker(QStringLiteral("Are you sure you want to clear all set values?"), QString(), QString(),
                           QString(), 0) != 1)
        return;
    if (MidiInput)
        MidiInput->FlushRaw();
    Globals::SelectedControllerName.clear();
    New<MidiSetupWriter>()->Read(QString());
    LoadList();
}
