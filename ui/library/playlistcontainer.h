// The main window's panel of the main playlist: the main playlist list in
// its list host with a column heading and two scroll bars, the requests box
// that can take the list's place in the same host, a tab strip with the
// "Playlist" and "Requests" tab buttons and a move button, the cue player
// strip of the editor player with a play and a cue button for it, a
// prelisten strip, a row of seven tool buttons, a status bar, the cue/split
// transport strip and the playlist save options.
//
// The panel is an invisible container: its children live on the main
// window's canvas (Parentx), the panel places them in the rectangle its
// layout group gives (eSetPositions) and receives the interface events of
// the tool buttons and the move button. Sources: ui/library/panels/.
#pragma once

#include "platform/ref.h"
#include "ui/kit/widgets/panels/sccontainerinvisible.h"

#include <array>
#include <cstdint>

class advancedbuttonra;
class editorcontainer;
class fzoomsubvert;
class genbutra;
class playlistSaveOptionssc;
class playlisttabbuttonsc;
class plisterScrollBarHorizontal;
class plisterScrollBarsc;
class plistertsyd;
class ppreviewView;
class requestsboxsc;
class RequestsTabButtonsc;
class splitterViewsc;
class StatusBarsc;
class sublistheadersc;
class sublistsc;

class PlaylistContainer : public scContainerInvisible {
public:
    // ---- Handlers of the base's events (layout: playlistlayout.cpp) -----
    std::int64_t eMinWidth() override;
    void eSetPositions() override;
    // ---- Events of the tool buttons and the move button, and the panel
    // menu's choice (playlistevents.cpp) --------------------------------
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t index, const platform::Ref<sc>& sender, bool flag1,
                                     bool flag2) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // ---- Construction and the fast pass (playlistconstruct.cpp) ---------
    // The main window's fast pass: the cue/split strip (when there is one)
    // and the cue player redraw what changed.
    void timer();
    // Makes and configures every child and its links; Construct calls it
    // once the canvas is known.
    void Construct2();
    // Builds the whole panel on the main window's canvas; replaces the
    // container base's construction.
    void Construct() override;
    // As Construct, on the given canvas (the main window's, or a test's).
    void ConstructOn(const platform::Ref<pgui>& canvas);

    // ---- Children, empty until Construct ---------------------------------
    platform::Ref<editorcontainer> CuePlayer;
    platform::Ref<sublistheadersc> subListHeading;
    platform::Ref<plisterScrollBarHorizontal> subListHScrollbar;
    platform::Ref<plisterScrollBarsc> subListScrollbar;
    platform::Ref<ppreviewView> MiniPlayer;
    platform::Ref<RequestsTabButtonsc> RequestsTabbutton;
    platform::Ref<playlistSaveOptionssc> saveOptions;
    platform::Ref<splitterViewsc> splitteri;
    platform::Ref<StatusBarsc> statusbar;
    // The tool row: 0 down, 1 up, 2 to top, 3 remove, 4 shuffle, 5 insert
    // menu, 6 panel menu.
    std::array<platform::Ref<genbutra>, 7> ToolButton;
    // A vertical zoom strip; the panel never sets it.
    platform::Ref<fzoomsubvert> zoomer;
    platform::Ref<sublistsc> sublistp;
    platform::Ref<plistertsyd> sublistviewp;
    platform::Ref<playlisttabbuttonsc> playlisttabbutton;
    platform::Ref<genbutra> movebutton;
    platform::Ref<scContainer> playlistrequeststabbackground;
    platform::Ref<requestsboxsc> requestsboxp;
    platform::Ref<advancedbuttonra> editorplaybutton;
    platform::Ref<advancedbuttonra> editorcuebutton;
};
