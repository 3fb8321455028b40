// The deck player panel's layout menu, the choices of its menus, the file
// chooser's answer, drops onto the panel and the filter that shows the jog
// wheel or the artwork.
#include "ui/decks/panel/playercontainer.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "model/songs/songfromfile.h"
#include "model/lists/plit.h"
#include "platform/folderitem.h"
#include "ui/decks/deckoptionsmenu.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <array>
#include <cstddef>

using platform::Ref;
using platform::Variant;

namespace {

// The layout menu's items, each with the flag of the current tab it
// toggles. The "Waveform" flag is kept the other way round: the item is
// checked while the flag is false. "Smaller" never shows a check mark.
struct LayoutItem {
    const char* text;
    std::size_t flag;
    bool checkable;
    bool inverted;
};
constexpr std::array<LayoutItem, 6> layoutItems{{{"Smaller", 5, false, false},
                                                 {"Looping", 3, true, false},
                                                 {"Looping Memory", 7, true, false},
                                                 {"Bookmarks", 4, true, false},
                                                 {"Waveform", 11, true, true},
                                                 {"Entire Wave (2)", 8, true, false}}};

} // namespace

bool PlayerContainer::mouseDown(std::int64_t, std::int64_t)
{
    if (!RightClick())
        return false;
    const Ref<TabClass> tab = Globals::ctab;
    auto menu = platform::New<DMenu>();
    for (const LayoutItem& item : layoutItems) {
        menu->AddItem(QString::fromLatin1(item.text), QString());
        if (item.checkable)
            menu->LastChecked(tab->boolv[item.flag] != item.inverted);
    }
    menu->returnto(platform::Self<sc>(this));
    panelhost::Host().Canvas()->ShowMenu(menu, platform::Self<sc>(this));
    return false;
}

void PlayerContainer::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (menu->name.compare(QLatin1String("plaopts"), Qt::CaseInsensitive) == 0) {
        deckoptions::MenuChoice(pla, platform::Self<sc>(this), menu);
        return;
    }
    const std::int64_t chosen = menu->SelectedItem();
    if (chosen >= 0 && chosen < std::int64_t(layoutItems.size())) {
        const std::size_t flag = layoutItems[std::size_t(chosen)].flag;
        bool& value = Globals::ctab->boolv[flag];
        value = !value;
    }
    panelhost::Host().UpdUI(false, 0, 0);
}

void PlayerContainer::actione_plain(std::int64_t code, const Variant& v1, const Variant& v2)
{
    if (code != 55 || v2.StringValue().compare(QLatin1String("openfile"), Qt::CaseInsensitive) != 0)
        return;
    const Ref<platform::FolderItem> file = v1.ObjectValue<platform::FolderItem>();
    const Ref<plit> item = Globals::FileToplit(QString(), file, false, nullptr);
    if (!item)
        return;
    panelhost::Host().LoadTrackAsUserT(mawra::TrueIndex(index_for_events), item);
}

void PlayerContainer::DropObject(const Ref<InternalDragItem>& item)
{
    // A label's drag names the deck of the panel it left: the panel's own
    // title dropped back on it loads nothing.
    const QString deck = QString::number(index_for_events);
    if (item->Origin.compare(QStringLiteral("title_") + deck, Qt::CaseInsensitive) == 0)
        return;
    panelhost::Host().LoadToDeckFromDrag(index_for_events, item, QStringLiteral("playerbk") + deck);
}

bool PlayerContainer::DontAcceptGroup(std::int64_t, std::int64_t controlGroup)
{
    if (controlGroup == 0)
        return false;
    // Before there is a current tab the setting counts as off.
    const bool artwork = Globals::ctab && Globals::DeckArtworkWithinDeck();
    if (controlGroup == 1)
        return artwork;
    if (controlGroup == 2)
        return !artwork;
    return true;
}
