// The editor's duplicate test: two actions of one group on the same key and
// modifiers are reported over the editor, which switches to their group;
// the report jumps to either action or drops the older key.
#include "ui/dialogs/shortcuts/shortwin.h"

#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/editorrows.h"
#include "input/shortcuts/shortcutgroups.h"
#include "platform/timer.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscmultiline.h"

#include <algorithm>

using platform::Ref;

namespace {

// index is a position in the dictionary's key order, the same numbering that the pair, sp1 and rro
// use.
Ref<KeyShortcutContainer> entryAt(const platform::Dictionary& group, qsizetype index)
{
    return group.Value(group.Key(index)).ObjectValue<KeyShortcutContainer>();
}

} // namespace

bool shortwin::Duplicatetest(std::int64_t mode)
{
    duplicatetestmode = mode;
    const std::optional<editorrows::Pair> pair = editorrows::FindDuplicate();
    if (!pair)
        return false;
    // Clearing the search text can start tip1 through the field's changed handler, so the timer is
    // stopped straight after.
    filtfie->Text(QString());
    tip1->SetMode(platform::TimerMode::Off);
    gpop->listn(pair->group);
    const platform::Dictionary& group = *keybmod::ksdi[pair->group]->dic;
    QString first = group.Key(pair->first).StringValue();
    QString second = group.Key(pair->second).StringValue();
    const double a = entryAt(group, pair->first)->stmd();
    const double b = entryAt(group, pair->second)->stmd();
    // The smaller time is the older one: 100 against 200 marks the first action, and equal times
    // mark neither.
    if (b < a)
        second += QStringLiteral(" (older)");
    else if (a < b)
        first += QStringLiteral(" (older)");
    DuplicateText->Text(QStringLiteral("Same keyboard shortcut for at least 2 different actions. Please correct this.") +
                        QStringLiteral("\r\r") + first + QStringLiteral("\r") + second);
    sp1 = {pair->first, pair->second};
    Main->OverlayModeStart(nullptr, 0, 0, 3);
    return true;
}

void shortwin::Duplicatescrollb_UpActionValid(std::int64_t index)
{
    Main->OverlayModeStop();
    const qsizetype wanted = sp1[std::size_t(index)];
    // rro gives the group position of each row shown, so -1 means a filter hides the action.
    // Choosing "All" rebuilds the rows, and the search is repeated on the new rro.
    qsizetype row = rro.indexOf(wanted);
    if (row == -1) {
        filterpop->listn(0);
        row = rro.indexOf(wanted);
    }
    // Leaves up to four rows above the target: row 10 scrolls to 6, row 2 to 0.
    KeyList->ScrollPosition(true, std::max<qsizetype>(0, row - 4));
    KeyList->listn(true, row);
}

void shortwin::clearoldb_UpActionValid()
{
    Main->OverlayModeStop();
    if (keybmod::ksd1) {
        const platform::Dictionary& group = *keybmod::ksd1;
        const Ref<KeyShortcutContainer> a = entryAt(group, sp1[0]);
        const Ref<KeyShortcutContainer> b = entryAt(group, sp1[1]);
        if (a && b) {
            const double ta = a->stmd();
            const double tb = b->stmd();
            // -1 leaves the older action without a key; with equal times both keep theirs.
            if (ta > tb)
                b->KeyCode = -1;
            else if (ta < tb)
                a->KeyCode = -1;
        }
    }
    LoadShortcuts(0);
    // Mode 0 means Done was interrupted, so it is resumed, and its own test reports the next pair
    // if there is one.
    if (duplicatetestmode == 0)
        Doneb();
}
