// The editor's rows: built from the current group under the filters, the
// group pop-up's items, the selection of a row by name and the first
// selected shortcut.
#include "ui/dialogs/shortcuts/shortwin.h"

#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/editorrows.h"
#include "input/shortcuts/shortcutgroups.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"

#include <algorithm>

using platform::Ref;

// Rebuilds the rows and their parallel arrays from the current group. With keep 1 the selection
// flags survive; any other value clears them and moves the cursor back to its old row where
// possible.
void shortwin::LoadShortcuts(std::int64_t keep)
{
    const std::int64_t current = KeyList->listn();
    const std::int64_t scroll = KeyList->ScrollPosition();
    // While this is set, List::Change returns early, so rebuilding doesn't touch the press-key
    // line.
    blocksetting = true;
    KeyTitleArray.clear();
    KeyValueArray.clear();
    KeyTagArray.clear();
    rro.clear();
    std::int64_t first = -1;
    std::int64_t last = -1;
    std::int64_t count = 0;
    if (keep == 1) {
        first = KeyList->firstselected();
        last = KeyList->Lastselected();
        count = KeyList->Selcount();
    } else {
        keylistsel.clear();
    }
    KeyList->DeleteAllRows(false);
    if (keybmod::ksd1) {
        editorrows::Filter filter;
        filter.mainGroup = maingrouppop->listn();
        filter.category = filterpop->Text();
        filter.search = filtfie->Text();
        filter.lastGroup = std::int64_t(keybmod::ksdi.size()) - 1;
        const platform::Dictionary& group = *keybmod::ksd1;
        rro = editorrows::Rows(group, filter);
        for (const qsizetype index : std::as_const(rro)) {
            // One append to each array per row keeps row n the same shortcut in all of them.
            const QString name = group.Key(index).StringValue();
            KeyTitleArray.append(name);
            KeyTagArray.append(name);
            KeyValueArray.append(group.Value(name).ObjectValue<KeyShortcutContainer>());
            KeyList->AddRow(false);
            if (keep != 1)
                keylistsel.append(false);
        }
    }
    if (keep == 1) {
        // A changed row count means the kept flags no longer fit the rows, so the load starts over
        // without them. Mode 0 can't come back here, and it resets blocksetting itself.
        if (keylistsel.size() != KeyList->ListCount()) {
            LoadShortcuts(0);
            return;
        }
        KeyList->firstselected(first);
        KeyList->Lastselected(last);
        KeyList->Selcount(count);
    } else if (current >= 0 && KeyList->ListCount() > 0) {
        // Cursor 9 with four rows left becomes row 3.
        KeyList->listn(false, std::min(current, KeyList->ListCount() - 1));
    }
    KeyList->ScrollPosition(false, scroll);
    KeyList->Draw(-1);
    blocksetting = false;
}

void shortwin::loadgPop()
{
    gpop->DeleteAllRows(true);
    for (const Ref<ksdict>& group : std::as_const(keybmod::ksdi))
        gpop->AddRow(group->na, false);
    gpop->Draw(nullptr, false, false);
}

void shortwin::SelNam(const QString& name)
{
    // Looks just at the rows the filters let through; the first match is selected, and without one
    // the selection stays as it is.
    for (qsizetype row = 0; row < KeyTitleArray.size(); ++row) {
        if (platform::TextEquals(KeyTitleArray[row], name)) {
            KeyList->listn(true, row);
            return;
        }
    }
}

Ref<KeyShortcutContainer> shortwin::Firstkey() const
{
    if (!keybmod::ksd1)
        return nullptr;
    const std::int64_t rows = std::min<std::int64_t>(KeyList->ListCount(), keylistsel.size());
    // The row's place in the group comes from rro, so rro has to be bounded as well as the flags.
    for (std::int64_t row = 0; row < rows && row < rro.size(); ++row)
        if (keylistsel[row])
            return keybmod::ksd1->Value(keybmod::ksd1->Key(rro[row])).ObjectValue<KeyShortcutContainer>();
    return nullptr;
}

void shortwin::tip1_Action() { LoadShortcuts(0); }
