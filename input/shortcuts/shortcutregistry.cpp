// Registration of the actions into the shortcut groups, the restore of the
// first group's factory keys and the clean-up after the start-up's
// registration pass.
#include "base/common/dictcopy.h"
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/shortcutgroups.h"

using platform::Dictionary;
using platform::Ref;

namespace {

Ref<KeyShortcutContainer> shortcutOf(const Ref<Dictionary>& dic, const QString& name)
{
    return dic->Value(name).ObjectValue<KeyShortcutContainer>();
}

// The group walk every registration shares: each group in turn gets the
// shortcut it has for the name, or a new factory one that is stored after
// `stamp` has written the registration's fields on it.
template <class Stamp>
void registerInEveryGroup(pprefs& prefs, const QString& name, const Stamp& stamp)
{
    for (qsizetype i = 0; i < keybmod::ksdi.size(); ++i) {
        const Ref<Dictionary> dic = keybmod::ksdi[i]->dic;
        const bool found = dic->HasKey(name);
        prefs.tsd1->SetValue(name, true);
        const Ref<KeyShortcutContainer> entry = found ? shortcutOf(dic, name) : prefs.kregdef(name);
        stamp(*entry, !found);
        if (!found)
            dic->SetValue(name, entry);
        prefs.lastkreg = entry;
    }
}

} // namespace

void pprefs::kreg(const QString& name, std::int64_t, std::int64_t, std::int64_t maingroup)
{
    registerInEveryGroup(*this, name, [this, maingroup](KeyShortcutContainer& key, bool) {
        if (kreggroup != -1)
            key.grouping = kreggroup;
        key.maingroup = maingroup;
    });
}

void pprefs::kregcom(const QString& name, bool common) { kreg(name, -1, -1, common ? 1 : 0); }

void pprefs::kregcomcom(const QString& name) { kregcom(name, true); }

void pprefs::kregind(const QString& name, std::int64_t ind0, std::int64_t ind1, std::int64_t ind2,
                     std::int64_t maingroup)
{
    registerInEveryGroup(*this, name, [=, this](KeyShortcutContainer& key, bool) {
        key.ind[0] = ind0;
        key.ind[1] = ind1;
        key.ind[2] = ind2;
        key.maingroup = maingroup;
        if (kreggroup != -1)
            key.grouping = kreggroup;
    });
}

void pprefs::kregindfval(const QString& name, std::int64_t ind0, std::int64_t ind1, double value,
                         const QString& unit, bool common)
{
    registerInEveryGroup(*this, name, [&, this](KeyShortcutContainer& key, bool isNew) {
        key.ind[0] = ind0;
        key.ind[1] = ind1;
        // A stored value is the user's setting.
        if (isNew)
            key.fval[0] = value;
        key.fvaltypestr[0] = unit;
        if (kreggroup != -1)
            key.grouping = kreggroup;
        if (common)
            key.maingroup = 1;
    });
}

Ref<KeyShortcutContainer> pprefs::kreg_(const QString& name)
{
    for (qsizetype i = 0; i < keybmod::ksdi.size(); ++i) {
        if (keybmod::ksdi[i]->dic->HasKey(name))
            continue;
        Ref<KeyShortcutContainer> entry = kregdef(name);
        tsd1->SetValue(name, true);
        return entry;
    }
    return nullptr;
}

void pprefs::kreg_set(const QString& name, const Ref<KeyShortcutContainer>& entry)
{
    for (qsizetype i = 0; i < keybmod::ksdi.size(); ++i) {
        const Ref<Dictionary> dic = keybmod::ksdi[i]->dic;
        if (!dic->HasKey(name))
            dic->SetValue(name, entry);
    }
}

void pprefs::kregredef()
{
    if (keybmod::ksdi.isEmpty())
        return;
    const Ref<ksdict> first = keybmod::ksdi.first();
    const Ref<Dictionary> dic = first->dic;
    for (qsizetype i = dic->Count() - 1; i >= 0; --i) {
        const platform::Variant key = dic->Key(i);
        const Ref<KeyShortcutContainer> old = dic->Value(key).ObjectValue<KeyShortcutContainer>();
        const Ref<KeyShortcutContainer> factory = kregdef(key.StringValue());
        factory->grouping = old->grouping;
        factory->maingroup = old->maingroup;
        factory->fval = old->fval;
        factory->fvaltypestr = old->fvaltypestr;
        factory->ind = old->ind;
        factory->repeat = old->repeat;
        dic->SetValue(key, factory);
    }
    first->dic = Globals::sortDict(dic);
    keybmod::ksd1 = keybmod::curkeyGroup();
}

void pprefs::kregclean()
{
    // No groups: the shortcuts were never read, so there is nothing to clean.
    if (keybmod::ksdi.isEmpty())
        return;
    for (qsizetype g = 0; g < keybmod::ksdi.size(); ++g) {
        const Ref<ksdict> group = keybmod::ksdi[g];
        const Ref<Dictionary> dic = group->dic;
        // The group's keyed set, made before the clean-up, loses the same
        // actions: it is what the key poller walks and what the file keeps.
        const Ref<Dictionary> keyed = g < keybmod::ksdi_user.size() ? keybmod::ksdi_user[g] : nullptr;
        // From the last entry down, so that a removal leaves the entries
        // still to be visited in place.
        for (qsizetype i = dic->Count() - 1; i >= 0; --i) {
            const platform::Variant key = dic->Key(i);
            if (tsd1->HasKey(key))
                continue;
            dic->Remove(key);
            if (keyed && keyed->HasKey(key))
                keyed->Remove(key);
        }
        group->dic = Globals::sortDict(dic);
        keybmod::ksd1 = keybmod::curkeyGroup();
    }
    tsd2 = Globals::DuplicateDict(keybmod::ksdi.first()->dic, 2);
}
