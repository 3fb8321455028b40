// Building the sources panel: its buttons, the playlist source list with its
// host and scroll bar, and the library and top-folder pop-ups, all on the
// main window's host canvas.
#include "ui/library/sourcescontainer.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/sourceslibselect.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/lists/sources/playlistmenucsc.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/panelhost.h"

using platform::New;
using platform::Ref;

namespace {

// Passing a null icon leaves ikoni as the constructor left it; the iTunes button does that and
// carries a text label instead. The height of 22 fits in the 28 units that the layout pass
// reserves for the button row.
Ref<genbutra> panelButton(const char* name, std::int64_t width, const char* icon)
{
    auto b = New<genbutra>();
    b->Constructor(11);
    b->s_name = QString::fromLatin1(name);
    b->wid = width;
    b->hei = 22;
    if (icon)
        b->ikoni = QString::fromLatin1(icon);
    return b;
}

// The size is only a start value: the layout pass gives either pop-up its real place, width and
// scaled height whenever it puts it at the top of the panel.
Ref<PopupscRA> panelPopup()
{
    auto p = New<PopupscRA>();
    p->Constructor();
    p->wid = 100;
    p->hei = 20;
    return p;
}

} // namespace

void SourcesContainer::Construct()
{
    Construct(panelhost::Host().Canvas());
}

// Construct2 must run first: the loop below uses the five buttons without a null check, and the
// view added from mawra is set at the end of Construct2.
void SourcesContainer::Construct(const Ref<pgui>& canvas)
{
    Parentx = canvas;
    Construct2();
    const Ref<SourcesContainer> self = platform::Self(this);
    for (const Ref<genbutra>& b : {DeletePlaylistButton, iTunesButton, NewFolderButton, NewPlaylistButton,
                                   dualselectformainb})
        b->parentInv = self;

    // With no canvas the controls are still made and linked, but none is placed on one.
    const auto add = [&](const Ref<sc>& control) {
        if (canvas)
            canvas->adder(0, control, 0, 0, false, false);
    };
    add(DeletePlaylistButton);
    add(iTunesButton);
    add(mawra::playlistmenucview);
    add(ListScrollbar);
    add(NewFolderButton);
    add(NewPlaylistButton);
    add(dualselectformainb);

    libpopup = panelPopup();
    libpopup->s_name = QStringLiteral("multiple libs");
    libpopup->addedFunctions = sourcesLibSelect::Commands();
    // Library names are any text, "-" too.
    libpopup->literalRows = true;
    libpopup->scaling_enabled = true;
    add(libpopup);

    // The library pop-up answers to libselect and not to the panel, so interfacEvents has no
    // branch for it. The two hold each other, through libpop and parentInv, and Release has to
    // clear both links.
    libselect = New<sourcesLibSelect>();
    libselect->Constructor();
    libselect->libpop = libpopup;
    libselect->parent = parent;
    libpopup->parentInv = libselect;
    RefreshLibs();
    libselect->parentInv = self;

    topfolderpop = panelPopup();
    topfolderpop->parentInv = self;
    topfolderpop->ssname(QStringLiteral("sources top folders"));
    // The order and the texts both matter. interfacEvents finds the two checkable rows by their
    // position in this list, and MenuSelectionev recognises the commands by their text, so a
    // change here must be made there too.
    topfolderpop->addedFunctions = {QStringLiteral("New Top Folder..."), QStringLiteral("Rename"),
                                    QStringLiteral("Delete Top Folder"),  QStringLiteral("-"),
                                    QStringLiteral("List Without Folders"), QStringLiteral("List Recent First")};
    topfolderpop->scaling_enabled = true;
    add(topfolderpop);
}

// Makes and links the children without touching the canvas, which is why Construct can add them in
// an order of its own afterwards.
void SourcesContainer::Construct2()
{
    DeletePlaylistButton = panelButton("deleteplaylistbutton", 34, "dremoveicon");

    dualselectformainb = panelButton("selectformainview", 34, "ddualselectformain");
    // This button keeps RightSide set. The layout pass changes the delete button's instead: off
    // when this button follows it in the row, on when it doesn't.
    dualselectformainb->RightSide = true;
    dualselectformainb->scdisabled_inuse = true;
    dualselectformainb->led_enabled = true;
    dualselectformainb->led_leftpx = 2;
    dualselectformainb->led_toppx = 3;
    dualselectformainb->led_hue = 0.75;

    iTunesButton = panelButton("iTunesbutton", 64, nullptr);
    iTunesButton->LeftSide = true;
    iTunesButton->RightSide = true;
    iTunesButton->led_enabled = true;
    iTunesButton->led_leftpx = -3;
    iTunesButton->labeli_shiftpx = 5;
    iTunesButton->led_toppx = 1;
    iTunesButton->led_hue = 0.65;
    iTunesButton->Labeli = QStringLiteral("iTunes");

    // The playlist source list, made without a constructor call; it loads
    // its rows itself.
    playlistmenucp = New<playlistmenucsc>();
    playlistmenucp->RealName = QStringLiteral("playlistmenuc");
    playlistmenucp->SelectOnMouseUp = true;

    playlistmenucviewp = New<plistertsyd>();
    // The qualified name runs the constructor step of the base class sc, even where the list host
    // has one of its own.
    playlistmenucviewp->sc::Constructor();
    playlistmenucviewp->AccepMouseWheel = true;
    playlistmenucviewp->AcceptRepeatMouseDrag = true;
    playlistmenucviewp->NoBackgroundDrawing = true;
    playlistmenucviewp->s_AcceptDragAndDrop = true;
    playlistmenucviewp->s_AcceptFocus = true;
    playlistmenucviewp->s_name = QStringLiteral("playlistmenucview");

    ListScrollbar = New<plisterScrollBarsc>();
    ListScrollbar->Constructor();
    ListScrollbar->AcceptRepeatMouseDrag = true;
    // The layout pass only shows or hides this bar and gives it no position or size itself; the
    // bar is tied to the list host through ScrollBar below.
    ListScrollbar->wid = 18;
    ListScrollbar->hei = 100;
    ListScrollbar->s_name = QStringLiteral("playlistmenucscrollbar");

    NewFolderButton = panelButton("addfolderbutton", 34, "dnewfoldericon");
    NewPlaylistButton = panelButton("addplaylistbutton", 34, "dnewplaylisticon");
    NewPlaylistButton->LeftSide = true;

    playlistmenucviewp->ScrollBar = ListScrollbar;
    // Code outside the panel's members reaches the list through these two globals:
    // reloadSourceList, for one, does nothing until playlistmenuc is set.
    mawra::playlistmenuc = playlistmenucp;
    mawra::playlistmenucview = playlistmenucviewp;
}

// Clears the links that lead back from the children to the panel, and from libpopup to libselect,
// so that they no longer refer to each other in a ring. The null check lets it run on a panel that
// was never constructed. The panel keeps its own references to the children.
void SourcesContainer::Release()
{
    // The element type is spelled out because the members are of different classes and a braced
    // list needs one common type.
    for (const Ref<sc>& child :
         std::initializer_list<Ref<sc>>{DeletePlaylistButton, iTunesButton, NewFolderButton, NewPlaylistButton,
                                        dualselectformainb, topfolderpop, libpopup, libselect})
        if (child)
            child->parentInv = nullptr;
    if (libselect)
        libselect->libpop = nullptr;
}
