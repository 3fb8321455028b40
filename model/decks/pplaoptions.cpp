// The deck's options menu, the notes window of its song and its repeat-one
// flag.
#include "model/decks/ppla.h"

#include "base/globals/globalsettings.h"
#include "model/decks/pplasettings.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "model/bridge/mainwindowrequests.h"
#include "ui/main/maw.h"

using platform::Ref;

void ppla::showOptionsMenu(std::int64_t x, std::int64_t y, const Ref<sc>& control)
{
    pplaSettings& settings = *Settingsp;
    const Ref<pgui> canvas = Globals::mainWindow->interf;
    auto menu = platform::New<DMenu>();
    menu->AddItem(QStringLiteral("Open File..."), QString());
    // Only the deck strip offers to record the deck.
    if (platform::IsA<splitterViewsc>(control))
        menu->AddItem(isrecordthis(0) == 1 ? QStringLiteral("Record This Stop") : QStringLiteral("Record This"),
                      QString());
    menu->AddItem(QStringLiteral("Song Info..."), QString());
    menu->AddItem(QStringLiteral("Comment..."), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Limiter"), QString());
    menu->LastChecked(settings.intv[0] == 1);
    menu->AddItem(QStringLiteral("Same Wave Zoom"), QString());
    menu->LastChecked(Globals::samewavezoom);
    menu->returnto(control);
    menu->name = QStringLiteral("plaopts");
    canvas->ShowMenu(menu, x, y);
}

void ppla::notes()
{
    if (!TheItem)
        return;
    // The window stays bound to the song it was made for until the deck
    // unloads.
    if (!notesw) {
        notesw = platform::New<edittextwin>();
        notesw->cont = TheItem->Song()->notes();
        notesw->Construct();
    }
    notesw->Show();
}

void ppla::IsRepeatOne(bool value)
{
    IsRepeatOneval = value;
    mainwindow::requests().UpdTransPlay(0);
}
