/*
 * Connects the two tab buttons to the lists that share one host view. The base class does all the
 * work through list(), requests() and other(), which the two subclasses answer. Which list is
 * showing is read from the host when needed, so drags and drops switch only if the button's list
 * is hidden, while a press switches regardless.
 */
#include "ui/lists/songlist/sublisttabbuttons.h"

#include "platform/variant.h"
#include "ui/library/playlistcontainer.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void SubListTabButtonsc::Open()
{
    // The canvas keeps no per-control list of types: these declare what the
    // button takes, and filter nothing.
    for (const char* type : {"ZSCP", "ZSPL", "ZIPL", "itun", "furl"})
        AcceptRawDataDrop(platform::Variant(QString::fromLatin1(type)));
}

bool SubListTabButtonsc::listShown() const
{
    const Ref<songListsc> mine = list();
    // Both pointers are compared as plain addresses, and a missing list counts as not shown, even
    // if the host is empty too.
    return mawra::sublistview && mine &&
           static_cast<const void*>(mawra::sublistview->Item.get()) == static_cast<const void*>(mine.get());
}

bool SubListTabButtonsc::DragOver(std::int64_t, std::int64_t, const Ref<InternalDragItem>&)
{
    if (!listShown())
        mawra::ShowRequestsPlaylist(requests());
    return false;
}

void SubListTabButtonsc::DropObject(const Ref<InternalDragItem>& item)
{
    const Ref<songListsc> mine = list();
    if (!mine)
        return;
    // The drop row must be set before the drop is handled; the row count points behind the last
    // row, so the item is appended.
    mine->DropRow = mine->ListCount();
    mine->ADropObject(item);
    if (!listShown())
        mawra::ShowRequestsPlaylist(requests());
}

void SubListTabButtonsc::MouseDown(std::int64_t, std::int64_t)
{
    mawra::ShowRequestsPlaylist(requests());
    if (const Ref<sc> button = other())
        button->Draw(nullptr, false, false);
}

Ref<songListsc> playlisttabbuttonsc::list() const { return mawra::sublist; }
Ref<sc> playlisttabbuttonsc::other() const
{
    return mawra::playlistarea ? Ref<sc>(mawra::playlistarea->RequestsTabbutton) : nullptr;
}

Ref<songListsc> RequestsTabButtonsc::list() const { return mawra::requestsbox; }
Ref<sc> RequestsTabButtonsc::other() const
{
    return mawra::playlistarea ? Ref<sc>(mawra::playlistarea->playlisttabbutton) : nullptr;
}
