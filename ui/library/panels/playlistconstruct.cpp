// Construction of the main playlist panel: its children with their names,
// sizes, pictures and links, the registry entries it fills, and the fast
// pass it runs for the cue player and the cue/split strip.
#include "ui/library/playlistcontainer.h"

#include "model/transitions/playbackoptions.h"
#include "ui/decks/panel/editorcontainer.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/values/buttons/smallplaybuttondesign.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/playlistsaveoptionssc.h"
#include "model/lists/playlistsaveopts.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlist/sublisttabbuttons.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/controls/genbutra.h"
#include "ui/library/panels/editorplayerclass.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::New;
using platform::Ref;

namespace {

// One row of the tool bar table; left and right say which end pieces the button draws.
struct ToolButtonSpec {
    const char* name;
    const char* icon;
    bool left;
    bool right;
};

// The tool row, by index: only the ends carry the end pieces, so the seven
// buttons read as one bar.
constexpr ToolButtonSpec toolButtons[7] = {
    {"downbutton", "darrowdown", true, false},     {"upbutton", "darrowup", false, false},
    {"topbutton", "dtotopmask", false, false},     {"removebutton", "dremovemask", false, false},
    {"shufflebutton", "dshufflemask", false, false}, {"fadebutton", "dfademask", false, false},
    {"menubutton", "dthreedotsmask", false, true},
};

// The play and cue buttons of the editor player share one design; they
// differ in icon, icon place, LED hue and LED place.
Ref<advancedbuttonra> editorButton(const QString& name, const QString& icon, std::int64_t iconLeft, double ledHue,
                                   std::int64_t ledLeft)
{
    // Objects here are made in two steps, New and then Constructor, and properties are set only
    // after the second.
    auto button = New<advancedbuttonra>();
    button->Constructor();
    button->s_name = name;
    smallPlayButtonDesign(*button, icon, iconLeft, ledHue, ledLeft);
    return button;
}

} // namespace

// Uses the host's canvas; ConstructOn does the same work for a canvas the caller picks.
void PlaylistContainer::Construct()
{
    ConstructOn(panelhost::Host().Canvas());
}

// Construct2 must run first, since it creates most of the children that are linked and added here.
// With an empty canvas the children are still built and registered, but none is put on a canvas.
void PlaylistContainer::ConstructOn(const Ref<pgui>& canvas)
{
    Parentx = canvas;
    Construct2();
    const Ref<scContainer> self = platform::Self(this);
    // The tool buttons and the move button are the senders that this panel's interfacEvents tells
    // apart by pointer, so each gets the panel as its parentInv.
    for (const auto& button : ToolButton)
        button->parentInv = self;
    movebutton->parentInv = self;

    const Ref<pgui> host = canvas;
    // Skips empty children and does nothing without a canvas, so the calls below need no checks of
    // their own.
    const auto add = [&](const Ref<sc>& child) {
        if (host && child)
            host->adder(0, child, 0, 0, false, false);
    };
    add(CuePlayer);
    add(sublistviewp);
    add(subListHeading);
    add(subListScrollbar);
    add(subListHScrollbar);
    add(MiniPlayer);
    // The two tab buttons and the move button reach the canvas inside this strip, so they are not
    // added one by one.
    add(playlistrequeststabbackground);
    for (const auto& button : ToolButton)
        add(button);

    // The status bar and the save options are created here, not in Construct2, so they are still
    // unset while that runs.
    statusbar = New<StatusBarsc>();
    statusbar->Constructor();
    add(statusbar);
    add(splitteri);

    saveOptions = New<playlistSaveOptionssc>();
    saveOptions->Constructor();
    saveOptions->Construct();
    // Publishes the panel's own options object rather than making a second one, so the save
    // options must be built before this line.
    playbackOptions::saveOpts = saveOptions->ps;
    add(saveOptions);
}

// Builds the children first and joins them at the end, because the links need both sides to exist.
// The registry entries filled here are what the event code reads.
void PlaylistContainer::Construct2()
{
    auto editor = New<editorplayerclass>();
    // Registered before Construct, and read back from the registry when the splitter is linked
    // below.
    mawra::editorplayer = editor;
    // Both flags are set ahead of Construct so that they are in place while the player builds
    // itself.
    editor->NoBPMFlag = true;
    editor->NoFXFlag = true;
    editor->Construct(QString(), 0);

    auto cue = New<editorcontainer>();
    cue->Constructor();
    cue->wid = 333;
    cue->hei = 87;
    cue->AcceptRepeatMouseDrag = true;
    cue->s_name = QStringLiteral("cueplayer");
    cue->Construct();
    CuePlayer = cue;

    auto list = New<sublistsc>();
    list->RealName = QStringLiteral("sublist");
    list->AlwaysVisible = true;
    list->ManualRedraw = true;
    list->NeedsFocusFirst = true;
    list->NoTopSongAlert = true;
    list->StatusNoName = true;
    // Marks this list as the main playlist's; the requests box below is built without the mark.
    list->ThisIsSublist = true;
    sublistp = list;

    auto host = New<plistertsyd>();
    host->Constructor(QStringLiteral("sublistview"));
    host->wid = 32;
    host->hei = 32;
    host->AccepMouseWheel = true;
    host->AcceptRepeatMouseDrag = true;
    host->NoBackgroundDrawing = true;
    host->s_AcceptDragAndDrop = true;
    host->s_AcceptFocus = true;
    sublistviewp = host;

    auto heading = New<sublistheadersc>();
    heading->Constructor();
    heading->s_name = QStringLiteral("sublistheader");
    heading->wid = 100;
    heading->hei = 17;
    subListHeading = heading;

    auto vbar = New<plisterScrollBarsc>();
    vbar->Constructor();
    vbar->AcceptRepeatMouseDrag = true;
    vbar->wid = 18;
    vbar->hei = 100;
    vbar->s_name = QStringLiteral("sublistscrollbar");
    subListScrollbar = vbar;

    auto hbar = New<plisterScrollBarHorizontal>();
    hbar->Constructor();
    hbar->AcceptRepeatMouseDrag = true;
    hbar->wid = 100;
    hbar->hei = 18;
    hbar->s_name = QStringLiteral("subtlistsHcrollbar");
    subListHScrollbar = hbar;

    auto mini = New<ppreviewView>();
    mini->Constructor();
    mini->wid = 126;
    mini->hei = 29;
    mini->s_name = QStringLiteral("previewView1");
    MiniPlayer = mini;
    // Takes slot 1 of the shared preview table, so a second panel built this way would replace the
    // entry.
    mawra::previewview[1] = mini;

    auto move = New<genbutra>();
    move->Constructor(11);
    move->s_name = QStringLiteral("movebutton");
    move->ikoni = QStringLiteral("dmoveicon");
    // Both end pieces are on because this button stands alone, apart from the two tabs.
    move->RightSide = true;
    move->LeftSide = true;
    move->wid = 47;
    move->hei = 21;
    movebutton = move;

    auto requestsTab = New<RequestsTabButtonsc>();
    requestsTab->Constructor();
    requestsTab->s_name = QStringLiteral("requeststabbutton");
    requestsTab->labeli = QStringLiteral("Requests");
    // Only the right end piece is set here and only the left one on the playlist tab, so the two
    // read as one bar with the playlist tab first.
    requestsTab->RightSide = true;
    requestsTab->s_AcceptDragAndDrop = true;
    requestsTab->wid = 81;
    requestsTab->hei = 21;
    RequestsTabbutton = requestsTab;

    auto playlistTab = New<playlisttabbuttonsc>();
    playlistTab->Constructor();
    playlistTab->s_name = QStringLiteral("playlisttabbutton");
    playlistTab->labeli = QStringLiteral("Playlist");
    playlistTab->LeftSide = true;
    playlistTab->s_AcceptDragAndDrop = true;
    playlistTab->wid = 66;
    playlistTab->hei = 21;
    playlisttabbutton = playlistTab;

    auto strip = New<scContainer>();
    strip->Constructor();
    strip->wid = 588;
    strip->hei = 26;
    strip->s_name = QStringLiteral("playlistrequeststabbackground");
    // The playlist tab starts at 1 and is 66 wide, so the requests tab follows directly at 67 and
    // ends at 148; the move button at 162 leaves a gap of 14. Change a width and these offsets
    // must change too.
    strip->adder(0, RequestsTabbutton, 67, 3, false);
    strip->adder(0, playlisttabbutton, 1, 3, false);
    strip->adder(0, movebutton, 162, 3, false);
    strip->Construct();
    playlistrequeststabbackground = strip;

    // The index ties a button to its command: interfacEvents tests ToolButton[0] to [6] by number,
    // for example 4 for shuffle and 6 for the menu. Table and handler must keep the same order,
    // and the table needs a row for every button.
    for (std::size_t i = 0; i < ToolButton.size(); ++i) {
        auto button = New<genbutra>();
        button->Constructor(11);
        button->s_name = QString::fromLatin1(toolButtons[i].name);
        button->ikoni = QString::fromLatin1(toolButtons[i].icon);
        button->wid = 35;
        button->hei = 22;
        button->LeftSide = toolButtons[i].left;
        button->RightSide = toolButtons[i].right;
        ToolButton[i] = button;
    }

    auto splitter = New<splitterViewsc>();
    splitter->Constructor(0, 111, false);
    splitter->wid = 700;
    splitter->hei = 27;
    splitter->s_name = QStringLiteral("splitterview");
    splitter->Construct();
    splitteri = splitter;

    auto requests = New<requestsboxsc>();
    requests->RealName = QStringLiteral("requestsbox");
    requests->AlwaysVisible = true;
    requests->Construct();
    requestsboxp = requests;

    // In both buttons the icon starts 8 to the right of the LED: 25 against 17 and 21 against 13.
    editorplaybutton = editorButton(QStringLiteral("editorplaybutton"), QStringLiteral("dplaymasksmall"), 25, 0.34, 17);
    editorcuebutton = editorButton(QStringLiteral("editorcuebutton"), QStringLiteral("dcuemasksmall"), 21, 0, 13);

    // Needs the editor player registered at the top of this method and the list created since.
    splitteri->pset(mawra::editorplayer, 0, nullptr);
    splitteri->list = sublistp;
    sublistviewp->ScrollBar = subListScrollbar;
    sublistviewp->HScrollBar = subListHScrollbar;
    // The event handler looks up the list on show through this entry without testing it, so it
    // must be filled before any button event arrives.
    mawra::sublistview = sublistviewp;
    mawra::sublist = sublistp;
    mawra::requestsbox = requestsboxp;
}

// The splitter may still be missing, but the cue player is used untested, so the fast pass must
// not start before Construct2 has created it.
void PlaylistContainer::timer()
{
    if (splitteri)
        splitteri->timer();
    CuePlayer->timer();
}
