// Events of the main playlist panel's tool buttons and move button, and the
// panel menu's choice. The commands act on the list the host shows now (the
// main playlist or the requests box), read anew for every event.
#include "ui/library/playlistcontainer.h"

#include "model/lists/plit.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

namespace {

// The codes a tool button raises: the press (8, then 10) and a complete
// click (6).
constexpr std::int64_t pressCode = 8;
constexpr std::int64_t clickCode = 6;

const QString panelMenuName = QStringLiteral("mainplaylist_menu");
const QString saveAsItem = QStringLiteral("Save Playlist As...");

Ref<songListsc> shownList()
{
    return platform::Cast<songListsc>(mawra::sublistview->Item);
}

void popUp(const Ref<DMenu>& menu, const Ref<sc>& sender)
{
    const Ref<pgui> canvas = panelhost::Host().Canvas();
    if (canvas)
        canvas->ShowMenu(menu, sender->RealLeft(), sender->RealTop());
}

} // namespace

platform::Variant PlaylistContainer::interfacEvents(const QString&, const platform::Variant&, std::int64_t code,
                                                    std::int64_t, const Ref<sc>& sender, bool, bool)
{
    const Ref<songListsc> list = shownList();
    const auto is = [&](std::size_t index) { return sender.get() == ToolButton[index].get(); };

    if (code == pressCode) {
        if (is(4)) {
            list->Shuffle(0, platform::Variant());
        } else if (is(5)) {
            auto menu = platform::New<DMenu>();
            menu->name = QStringLiteral("addtoplaylist");
            menu->AddItem(QStringLiteral("Insert Pause Playlist"), QString());
            menu->AddItem(QStringLiteral("Insert Fade Out"), QString());
            menu->AddItem(QStringLiteral("Insert Silent Track..."), QString());
            menu->AddItem(QStringLiteral("Insert Text..."), QString());
            popUp(menu, sender);
        } else if (is(6)) {
            auto menu = platform::New<DMenu>();
            menu->name = panelMenuName;
            menu->AddItem(saveAsItem, QString());
            menu->returnto(platform::Self(static_cast<sc*>(this)));
            popUp(menu, sender);
        }
        return platform::Variant();
    }
    if (code != clickCode)
        return platform::Variant();

    if (is(0)) {
        list->movedown();
    } else if (is(1)) {
        list->moveup();
    } else if (is(2)) {
        list->movetotop(sender->RightClick());
    } else if (is(3)) {
        list->RemoveSelected(0);
    } else if (sender.get() == movebutton.get() && movebutton) {
        // Moves the selected entries between the main playlist and the
        // requests box, in row order, appended to the other list.
        const bool mainShown = mawra::sublistview->Item.get() == static_cast<plisterSuper*>(sublistp.get());
        const Ref<songListsc> source = mainShown ? mawra::sublist : mawra::requestsbox;
        const Ref<songListsc> target = mainShown ? mawra::requestsbox : Ref<songListsc>(sublistp);
        const std::int64_t n = source->ListCount();
        if (n == 0)
            return platform::Variant();
        songListsc::Entries entries;
        for (std::int64_t row = 0; row < n; ++row)
            if (source->Selected(row))
                entries.push_back(source->plit(row));
        if (!entries.empty()) {
            target->Addrows(entries);
            source->RemoveSelected(0);
            target->UpdateAll();
        }
    }
    return platform::Variant();
}

void PlaylistContainer::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (menu && menu->name.compare(panelMenuName, Qt::CaseInsensitive) == 0 &&
        menu->text().compare(saveAsItem, Qt::CaseInsensitive) == 0)
        Globals::saveAutoList();
}
