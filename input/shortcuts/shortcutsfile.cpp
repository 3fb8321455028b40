// The file "key shortcuts" of the settings folder: the group count, then
// per group its name, the count of its keyed shortcuts and each one's action
// name and shortcut record. Shortcuts without a key are not written; the
// registration at the next start gives them their factory key again.
#include "base/common/dictcopy.h"
#include "base/records/keyrecords.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/shortcutgroups.h"

using platform::Dictionary;
using platform::Ref;

namespace {

const QString shortcutsFile = QStringLiteral("key shortcuts");

void readGroup(const Ref<bmStream>& stream)
{
    auto group = platform::New<ksdict>();
    keybmod::ksdi.append(group);
    group->na = stream->ReadString();
    sectionfiles::counted(stream, [&group](const Ref<bmStream>& st, std::int64_t) {
        const QString name = st->ReadString();
        // A record that cannot be read leaves the action out of the group:
        // its registration then gives it a fresh shortcut.
        if (const Ref<KeyShortcutContainer> key = writers::RKeys(st))
            group->dic->SetValue(name, key);
    });
}

// The group's keyed shortcuts: its keyed dictionary, or, for a group that
// has none yet, its shortcuts with a key.
Ref<Dictionary> keyedShortcuts(qsizetype index)
{
    if (index < keybmod::ksdi_user.size() && keybmod::ksdi_user[index])
        return keybmod::ksdi_user[index];
    auto keyed = platform::New<Dictionary>();
    const Ref<Dictionary>& dic = keybmod::ksdi[index]->dic;
    for (const platform::Variant& name : dic->Keys()) {
        const Ref<KeyShortcutContainer> key = dic->Value(name).ObjectValue<KeyShortcutContainer>();
        if (key->KeyCode != -1)
            keyed->SetValue(name, key);
    }
    return keyed;
}

} // namespace

void pprefs::readKeyShortcutGroups()
{
    sectionfiles::read(shortcutsFile, [](const Ref<bmStream>& stream) {
        sectionfiles::counted(stream, [](const Ref<bmStream>& st, std::int64_t) { readGroup(st); });
    });
    if (keybmod::ksdi.isEmpty())
        keybmod::ksdi.append(platform::New<ksdict>(QStringLiteral("Group 1")));
}

void pprefs::finishKeyShortcutGroups()
{
    keybmod::removeUnsetshortcutsUser();
    keybmod::curShGroupSet(0);
    tsd2 = Globals::DuplicateDict(keybmod::ksdi.first()->dic, 2);
}

void pprefs::GetKeyShortCuts(const Ref<pprefFile>&)
{
    readKeyShortcutGroups();
    tsd1 = platform::New<Dictionary>();
    kregvocabulary();
    finishKeyShortcutGroups();
}

void pprefs::PutKeyShortcuts()
{
    sectionfiles::write(shortcutsFile, [](const Ref<bmStream>& stream) {
        stream->writeint32(keybmod::ksdi.size());
        for (qsizetype i = 0; i < keybmod::ksdi.size(); ++i) {
            stream->WriteString(keybmod::ksdi[i]->na);
            const Ref<Dictionary> keyed = keyedShortcuts(i);
            stream->writeint32(keyed->Count());
            for (const platform::Variant& name : keyed->Keys()) {
                stream->WriteString(name.StringValue());
                writers::WKeys(stream, keyed->Value(name).ObjectValue<KeyShortcutContainer>());
            }
        }
    });
}
