// The main window's sources panel: the library pop-up (shown with "multiple
// libs" 1), the top-folder pop-up (shown when the tab asks for it), the row
// of new-playlist, new-folder and delete buttons with the dual-select and
// iTunes toggles, and the playlist source list with its scroll bar filling
// the rest. An invisible panel: every child sits on the host canvas Parentx
// and names the panel as its event parent; the panel lays them out, hears
// their events and refills the two pop-ups.
#pragma once

#include "platform/ref.h"
#include "ui/kit/widgets/panels/sccontainerinvisible.h"
#include "ui/registry/mawra.h"

#include <cstdint>

class DMenu;
class PopupscRA;
class SourceListbox;
class genbutra;
class plisterScrollBarsc;
class plistertsyd;
class sourcesLibSelect;

class SourcesContainer : public scContainerInvisible {
public:
    // ---- Construction (ui/library/panels/sourcesconstruct.cpp) ----------
    // Makes every child on the canvas c (the main window's host canvas when
    // none is given) and registers the list and its host with the main
    // window's registry.
    void Construct() override;
    void Construct(const platform::Ref<pgui>& canvas);
    // The buttons, the source list, its host and its scroll bar.
    void Construct2();

    // ---- Layout and events (ui/library/panels/sourceslayout.cpp,
    // sourcesevents.cpp) ----------------------------------------------------
    std::int64_t eMinWidth() override;
    void eSetPositions() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& sender, bool flag1,
                                     bool flag2) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;

    // ---- Refresh (ui/library/sourcescontainer.cpp) ------------------------
    // Refills the library pop-up with the library names, selects the current
    // library, then refreshes the top folders.
    void RefreshLibs();
    // Refills the top-folder pop-up from the current library's top folders;
    // a current top folder past the last one or on the separator (2) becomes
    // 0 first. Nothing before the pop-up is made.
    void Refreshtopfolders();

    // Drops the references between the panel and its children (their event
    // parent names the panel), so that both can go when the window does.
    void Release();

    // ---- Fields -----------------------------------------------------------
    platform::Ref<genbutra> DeletePlaylistButton;
    platform::Ref<genbutra> iTunesButton;
    platform::Ref<PopupscRA> libpopup;
    platform::Ref<sourcesLibSelect> libselect;
    platform::Ref<plisterScrollBarsc> ListScrollbar;
    platform::Ref<genbutra> NewFolderButton;
    platform::Ref<genbutra> NewPlaylistButton;
    platform::Ref<SourceListbox> playlistmenucp;
    platform::Ref<plistertsyd> playlistmenucviewp;
    platform::Ref<genbutra> dualselectformainb;
    platform::Ref<PopupscRA> topfolderpop;

    // How often each pop-up was refilled; the library catalogue's tests
    // read them.
    std::int64_t libsRefreshes = 0;
    std::int64_t topfoldersRefreshes = 0;
};

namespace mawra {

// The sources panel, while the main window exists.
inline platform::Ref<SourcesContainer> sourcesarea;

} // namespace mawra

namespace sourcespanel {

// The reaction of the sources panel to a changed "show iTunes playlists":
// the source list reads its rows again and the iTunes button shows the
// setting. The main window calls it from its interface refresh hook.
void SourceListChanged();

} // namespace sourcespanel
