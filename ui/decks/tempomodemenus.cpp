/*
 * Fills menus with the tempo mode types and with the factory presets of a type; the captions
 * double as keys, since the choice handlers look the type or the preset up by the item's text.
 */
#include "ui/decks/tempomodemenus.h"

#include "model/tempomodes/tempomodefactorypreset.h"
#include "model/tempomodes/tempomodefactorypresets.h"
#include "model/tempomodes/tempomodesetup.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;

namespace tempomodemenus {

void addtoMenu(const tempoModeSetup& setup, DMenu& menu)
{
    const std::int64_t current = setup.typeInEffect();
    for (std::int64_t type = 0; type < setup.typec(); ++type) {
        menu.AddItem(setup.typeStr(type), QString());
        menu.LastChecked(type == current);
    }
}

void addtomenu(const tempomodefactorypresets& presets, DMenu& menu, std::int64_t type)
{
    // A type without a list adds nothing.
    if (const Ref<tempomodefactorypresetsbytype> list = presets.listOf(type)) {
        for (const Ref<tempomodefactorypreset>& preset : list->item)
            menu.AddItem(preset->displayname, QString());
    }
}

} // namespace tempomodemenus
