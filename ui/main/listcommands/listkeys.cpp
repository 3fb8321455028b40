// The main window's handler of the named list actions ("Lists: ..."): the
// gate on the shortcut's group, the marking and common-source groups, the
// strip of the name's prefix, one chain of name comparisons over the
// tables of this folder and the steps that run after it.
#include "ui/main/listcommands/listkeyactions.h"

#include "base/values/keyshortcutcontainer.h"
#include "platform/text.h"
#include "ui/kit/host/pgui.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <vector>

using platform::Ref;

namespace listkeys {

Ref<songListsc> currentSongList(const maw& window)
{
    return window.interf ? window.interf->songlist : nullptr;
}

namespace {

// The groups whose names belong to the lists: 13 the plain list actions, 14
// sort by a column, 15 the column browsers, 18 the common sources, 22 the
// marking styles.
bool isListGroup(std::int64_t grouping)
{
    return grouping == 13 || grouping == 14 || grouping == 15 || grouping == 18 || grouping == 22;
}

// The whole chain in comparison order: the first half up to "remove
// selected", the plain adding action, the browser focus actions, then the
// rest of the adding actions and the view actions.
const std::vector<Action>& chain()
{
    static const std::vector<Action> actions = [] {
        std::vector<Action> all;
        for (const std::span<const Action> part : {navigationActions(), sourceActions(), firstAddingAction(),
                                                   browserFocusActions(), moreAddingActions(), viewActions()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return actions;
}

// The length of the prefix "Lists: " that every registered list name
// carries; it is dropped without being looked at.
constexpr qsizetype prefixLength = 7;

} // namespace
} // namespace listkeys

void maw::MlistKeyb(const QString& name, const platform::Ref<KeyShortcutContainer>& key)
{
    MlistKeybName = name;
    MlistKeybKey = key;
    if (!key || !listkeys::isListGroup(key->grouping))
        return;

    // A marking style (its number in the first index) goes on the selected
    // entries of the focused song list, else of the library list, or comes
    // off those that have it already.
    if (key->grouping == 22) {
        Ref<songListsc> marked = listkeys::currentSongList(*this);
        if (!marked)
            marked = mawra::tlist;
        if (marked)
            marked->SetMarkedAs(key->ind[0], 1);
    }
    // A common source, by its letter's index: selected again (first index
    // 0) or made of the source selected now.
    if (key->grouping == 18 && mawra::playlistmenuc) {
        if (key->ind[0] == 0)
            mawra::playlistmenuc->Selectcommon(key->ind[1]);
        else
            mawra::playlistmenuc->setcommon(key->ind[1]);
    }

    const QString stripped = name.size() > listkeys::prefixLength ? name.right(name.size() - listkeys::prefixLength)
                                                                  : QString();
    const listkeys::Context context{*this, key, listkeys::currentSongList(*this)};
    // The first name equal to the stripped one, letter case aside, runs.
    for (const listkeys::Action& action : listkeys::chain()) {
        if (!platform::TextEquals(stripped, QLatin1String(action.name)))
            continue;
        if (action.run(context) == listkeys::After::EndCall)
            return;
        break;
    }
    listkeys::trailingSteps(context, stripped);
}
