// The editor's group controls (choose, rename, new, delete) and its edits
// of the selected rows and of whole groups.
#include "ui/dialogs/shortcuts/shortwin.h"

#include "base/common/dictcopy.h"
#include "base/dialogs/messageboxes.h"
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/editorrows.h"
#include "input/shortcuts/shortcutgroups.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/host/pgui.h"

#include <algorithm>

using platform::Ref;

namespace {

// Every selected row's shortcut in the current group.
template <class Edit>
void onSelected(const shortwin& window, Edit edit)
{
    if (!keybmod::ksd1)
        return;
    const platform::Dictionary& group = *keybmod::ksd1;
    // The list, its selection flags and the index array can differ in length, so the shortest
    // bounds the loop and no row is read past the end of one of them.
    const qsizetype rows = std::min<qsizetype>({window.KeyList->ListCount(), window.keylistsel.size(),
                                                window.rro.size()});
    // rro turns a visible row into its index in the group, because filters can hide entries: with
    // rro {2, 5}, row 1 edits entry 5.
    for (qsizetype row = 0; row < rows; ++row)
        if (window.keylistsel[row])
            if (const Ref<KeyShortcutContainer> key =
                    group.Value(group.Key(window.rro[row])).ObjectValue<KeyShortcutContainer>())
                edit(*key);
}

} // namespace

void shortwin::Setrepeat(std::int64_t value)
{
    onSelected(*this, [value](KeyShortcutContainer& key) { key.repeat = value; });
    LoadShortcuts(1);
}

void shortwin::ClearSelected()
{
    // -1 marks a shortcut without a key; the entry itself stays in the group.
    onSelected(*this, [](KeyShortcutContainer& key) { key.KeyCode = -1; });
    LoadShortcuts(1);
}

void shortwin::gpop_Changed()
{
    if (gpop->listn() < 0 || keybmod::ksdi.isEmpty())
        return;
    // The group has to be switched first: the rows and the name field are then read from the
    // current group.
    keybmod::curShGroupSet(gpop->listn());
    LoadShortcuts(0);
    nfie->Text(keybmod::curkeyGroupg()->na);
}

void shortwin::nfie_TextChanged1()
{
    const std::int64_t index = gpop->listn();
    if (index < 0 || index >= keybmod::ksdi.size())
        return;
    keybmod::ksdi[index]->na = nfie->Text();
    gpop->Text(nfie->Text());
}

void shortwin::pnap_UpActionValid()
{
    auto group = platform::New<ksdict>(editorrows::NewGroupName());
    if (Globals::Prefs->tsd2)
        group->dic = Globals::DuplicateDict(Globals::Prefs->tsd2, 2);
    keybmod::ksdi.append(group);
    // ksdi_user grows along with ksdi so that one index names the same group in both; deleting a
    // group removes it from both too.
    keybmod::ksdi_user.append(platform::New<platform::Dictionary>());
    loadgPop();
    gpop->listn(gpop->Count() - 1);
}

void shortwin::xnap_UpActionValid()
{
    const std::int64_t p = gpop->listn();
    // Group 0 is kept here, and a negative row means that none is chosen.
    if (p <= 0 || p >= keybmod::ksdi.size())
        return;
    if (Globals::messAsker(QStringLiteral("Are you sure you want to delete this key group?"), QString(), QString(),
                           QString(), 0) != 1)
        return;
    keybmod::ksdi.removeAt(p);
    if (p < keybmod::ksdi_user.size())
        keybmod::ksdi_user.removeAt(p);
    loadgPop();
    // The following group takes the deleted one's place: of four groups, deleting 1 selects 1
    // again, deleting 3 selects 2.
    gpop->listn(std::min<std::int64_t>(p, gpop->Count() - 1));
}

void shortwin::RestoreYesButton_UpActionValid()
{
    Globals::Prefs->kregredef();
    Main->OverlayModeStop();
    LoadShortcuts(0);
}

void shortwin::ClearAllYesButton_UpActionValid()
{
    if (keybmod::ksd1) {
        // Goes through the group itself and not the rows, so shortcuts hidden by the filters lose
        // their keys too.
        const platform::Dictionary& group = *keybmod::ksd1;
        for (qsizetype i = 0; i < group.Count(); ++i)
            if (const Ref<KeyShortcutContainer> key = group.Value(group.Key(i)).ObjectValue<KeyShortcutContainer>())
                key->KeyCode = -1;
    }
    Main->OverlayModeStop();
    LoadShortcuts(0);
}
