// Menu commands as shortcut actions: every item of an application menu is
// registered under "__" + menu name + " Menu: " + its text, so that a key
// can run it as the menu command of the same text.
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/text.h"

#include <QStringList>
#include "input/shortcuts/shortcutgroups.h"

void pprefs::kregmenu(const QString& menuName, const QStringList& itemTexts)
{
    for (const QString& text : itemTexts) {
        if (text == QLatin1String("-"))
            continue;
        const QString name = "__" + menuName + " Menu: " + text;
        tsd1->SetValue(name, true);
        const bool notMaw = kregmenunotMaw(text);
        // Unlike the named registrations, kreggroup and lastkreg are left
        // alone: a new menu action keeps category 0.
        for (const platform::Ref<ksdict>& group : keybmod::ksdi) {
            auto entry = group->dic->Lookup(name, platform::Variant()).ObjectValue<KeyShortcutContainer>();
            if (!entry) {
                entry = kregdef(name);
                group->dic->SetValue(name, entry);
            }
            entry->maingroup = 1;
            if (notMaw)
                entry->notJustMaw = 1;
        }
    }
}

bool pprefs::kregmenunotMaw(const QString& itemText)
{
    return platform::TextEquals(itemText, QStringLiteral("Select All"));
}
