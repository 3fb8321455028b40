// The main window's entry into tag editing: the tag editor opens on the
// library list's selected entries, placed where it stood last or, the first
// time, over the library list.
#include "ui/main/maw.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "model/lists/plit.h"
#include "platform/numbers.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/tageditor/tageditwin.h"
#include "ui/library/librarycontainer.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::Ref;

namespace {

// Where the editor goes: its stored place held within the main window's
// width and height, or, while either coordinate is 0, centred over the
// library list but no lower than 80 pixels above the screen's bottom. The
// place is stored, then the window is kept on the screen.
void place(TagEditWin& editor, const plistertsyd& listHost)
{
    const Ref<maw> main = Globals::mainWindow;
    if (!main || !main->window)
        platform::throwMissingObject();
    const windowm& mainWindow = *main->window;
    windowm* window = editor.window();
    if (!window)
        return;
    const std::int64_t width = window->width();
    const std::int64_t height = window->height();
    std::int64_t left = 0;
    std::int64_t top = 0;
    if (Globals::tageditwinleft != 0 && Globals::tageditwintop != 0) {
        left = std::max<std::int64_t>(0, std::min<std::int64_t>(Globals::tageditwinleft, mainWindow.width() - width));
        top = std::max<std::int64_t>(0, std::min<std::int64_t>(Globals::tageditwintop, mainWindow.height() - height));
    } else {
        const windowmod::Screen screen = windowmod::CurrentScreen();
        left = mainWindow.x() + listHost.lef + (listHost.wid - width) / 2;
        top = std::min<std::int64_t>(screen.height - height - 80,
                                     mainWindow.y() + listHost.topp + (listHost.hei - height) / 2);
    }
    Globals::tageditwinleft = left;
    Globals::tageditwintop = top;
    windowmod::PositionWindow(*window, int(left), int(top));
}

} // namespace

void maw::EditTags(bool onlyReload)
{
    const Ref<songListsc> list = mawra::tlist;
    const Ref<plistertsyd> listHost = mawra::tlistview;
    if (!list || !listHost)
        platform::throwMissingObject();

    if (list->Selcount() == 1) {
        const Ref<plit> entry = list->plit(list->listn());
        if (onlyReload) {
            // Previous and Next: the open editor shows the new row's entry.
            if (const Ref<TagEditWin> open = TagEditWin::current())
                open->OpenSingle(entry);
            return;
        }
        // A row without an entry or song fails before any window is made or
        // placed, so no hidden editor is left behind.
        if (!entry || !entry->Song())
            platform::throwMissingObject();
        const Ref<TagEditWin> editor = TagEditWin::create();
        editor->Construct(false);
        place(*editor, *listHost);
        editor->OpenSingle(entry);
        editor->Show();
        Globals::MessageboxUi(QStringLiteral("tag edit"));
        return;
    }

    QList<Ref<plit>> entries;
    for (std::int64_t row = 0; row < list->ListCount(); ++row)
        if (list->Selected(row))
            if (const Ref<plit> entry = list->plit(row))
                entries.append(entry);
    if (entries.isEmpty())
        return;
    const Ref<TagEditWin> editor = TagEditWin::create();
    editor->Construct(true);
    place(*editor, *listHost);
    editor->OpenMulti(entries);
    editor->Show();
    Globals::MessageboxUi(QStringLiteral("tag edit"));
}
