// The main playlist panel built on an offscreen canvas that stands in for
// the main window's, with a library of generated songs: the panel's
// construction runs whole, the main playlist list is shown in its host,
// and every link that would keep the panel, its children or the editor
// player alive is broken when a test ends.
#pragma once

#include "../songlist/painttest.h"

#include "base/globals/globalobjects.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/playlistcontainer.h"
#include "base/values/tabclass.h"
#include "ui/lists/headings/listheadings.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/controls/genbutra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

namespace playlistpaneltest {

using platform::Ref;

class Fixture : public painttest::Fixture {
protected:
    void TearDown() override
    {
        if (panel) {
            for (const auto& button : panel->ToolButton)
                if (button)
                    button->parentInv = nullptr;
            if (panel->movebutton)
                panel->movebutton->parentInv = nullptr;
            if (panel->splitteri)
                panel->splitteri->pset(nullptr, 0, nullptr);
            if (panel->sublistp)
                panel->sublistp->preparetoClose();
            if (panel->requestsboxp)
                panel->requestsboxp->preparetoClose();
        }
        if (mawra::editorplayer) {
            mawra::editorplayer->Destruct();
        }
        mawra::editorplayer = nullptr;
        mawra::previewview = {};
        mawra::sublistview = nullptr;
        mawra::sublist = nullptr;
        mawra::requestsbox = nullptr;
        mawra::playlistarea = nullptr;
        playbackOptions::saveOpts = nullptr;
        Globals::mainWindow = nullptr;
        panel = nullptr;
        painttest::Fixture::TearDown();
    }

    // The panel built on a canvas of that size, named and registered as the
    // main window's is, with the main playlist list shown in its host.
    platform::Ref<PlaylistContainer> build(int canvasWidth = 700, int canvasHeight = 520)
    {
        makeCanvas(canvasWidth, canvasHeight);
        Globals::mainWindow = platform::New<maw>();
        Globals::mainWindow->interf = canvas;
        // The cue player shows the window's editor wave.
        Globals::mainWindow->EditorWave = platform::New<wavec>();
        Globals::mainWindow->EditorWave->Constructor();
        panel = platform::New<PlaylistContainer>();
        panel->Constructor();
        mawra::playlistarea = panel;
        panel->s_name = QStringLiteral("playlistcontainer");
        panel->Construct();
        panel->sublistviewp->SetItem(panel->sublistp);
        panel->sublistp->Construct();
        panel->subListHeading->SetList(panel->sublistp);
        // The heading reads the current tab's set; the lists take the same.
        Globals::ctab->SubListColumns = columns({{{"Title"}, 200}, {{"Artist"}, 120}, {{"Time"}, 60}});
        for (const Ref<songListsc> list : {Ref<songListsc>(panel->sublistp), Ref<songListsc>(panel->requestsboxp)}) {
            list->DefaultRowHeight(lineHeight, lineHeight);
            list->DefaultTextSize = 12;
            list->DefaultFont = QStringLiteral("Geneva");
            list->UpdateColumns(Globals::ctab->SubListColumns, 1);
        }
        return panel;
    }

    // A tab that shows the panel's parts of these ShowPlaylistSub indexes.
    static platform::Ref<TabClass> tabWith(std::initializer_list<std::size_t> flags)
    {
        auto tab = platform::New<TabClass>();
        tab->ShowPlaylistSub = {};
        for (const std::size_t f : flags)
            tab->ShowPlaylistSub[f] = true;
        return tab;
    }

    // Lays the panel out at that rectangle.
    void place(const platform::Ref<TabClass>& tab, std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h,
               bool shown = true)
    {
        panel->left = l;
        panel->top = t;
        panel->width = w;
        panel->height = h;
        panel->isVisible = shown;
        panel->SetPositions(tab);
    }

    // The main playlist list shows a playlist of that many songs.
    void fill(const platform::Ref<songListsc>& list, int count)
    {
        list->LoadPlaylist(platform::New<plitlivie>(songs(count)), -1);
    }
    static QStringList rows(const platform::Ref<songListsc>& list)
    {
        QStringList out;
        for (std::int64_t row = 0; row < std::int64_t(list->VisibleItem.size()); ++row)
            out.append(list->plit(row)->oso->titlevalue);
        return out;
    }
    static void select(const platform::Ref<songListsc>& list, std::initializer_list<std::int64_t> chosen)
    {
        list->ClearSelection();
        for (const std::int64_t row : chosen)
            list->Current->Selected.insert(list->VisibleItem[std::size_t(row)], true);
    }
    // The centre of a control on the canvas.
    static QPoint centre(const platform::Ref<sc>& control)
    {
        return QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
    }

    platform::Ref<PlaylistContainer> panel;
};

} // namespace playlistpaneltest
