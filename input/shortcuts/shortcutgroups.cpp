/*
 * Switches the current-group variables together and derives the keyed dictionaries from the full
 * ones. removeUnsetshortcutsUser has to run before curkeyGroupuser can hand out a group's keyed
 * dictionary. It has to run again after a key is set or cleared, since a changed KeyCode alone
 * moves no shortcut in or out.
 */
#include "input/shortcuts/shortcutgroups.h"

#include "base/common/texthelpers.h"
#include "base/values/keyshortcutcontainer.h"

using platform::Dictionary;
using platform::Ref;

namespace keybmod {

void curShGroupSet(std::int64_t index)
{
    const std::int64_t last = std::int64_t(ksdi.size()) - 1;
    if (index > last)
        index = last;
    curShGroup = index;
    ksd1 = ksdi.at(index)->dic;
    // None while no keyed dictionary has been built for this group.
    ksd1_user = index < ksdi_user.size() ? ksdi_user.at(index) : nullptr;
}

Ref<Dictionary> curkeyGroup() { return ksdi.at(curShGroup)->dic; }

Ref<ksdict> curkeyGroupg() { return ksdi.at(curShGroup); }

Ref<Dictionary> curkeyGroupuser() { return ksdi_user.at(curShGroup); }

void removeUnsetshortcutsUser()
{
    ksdi_user.resize(ksdi.size());
    deckselectkeybactive = 0;
    for (qsizetype i = 0; i < ksdi.size(); ++i) {
        auto keyed = platform::New<Dictionary>();
        const Ref<Dictionary>& dic = ksdi[i]->dic;
        const qsizetype count = dic->Count();
        for (qsizetype e = 0; e < count; ++e) {
            const platform::Variant name = dic->Key(e);
            const Ref<KeyShortcutContainer> key = dic->Value(name).ObjectValue<KeyShortcutContainer>();
            if (key->KeyCode == -1)
                continue;
            if (deckselectkeybactive == 0 && MoreGlobals::leftIs(name.StringValue(), QStringLiteral("Deck Selected")))
                deckselectkeybactive = 1;
            keyed->SetValue(name, key);
        }
        ksdi_user[i] = keyed;
    }
    // The loop stored new dictionary objects, so ksd1_user would otherwise keep pointing at the
    // old one.
    if (curShGroup >= 0 && curShGroup < ksdi_user.size())
        ksd1_user = ksdi_user[curShGroup];
}

} // namespace keybmod
