// The fixture of the playlist-from-selection, delete and selection BPM
// tests: the real sources panel with its source list on an offscreen canvas,
// a main window object whose action buffer takes the drawn dialogs'
// answers, a library list showing a playlist of songs, one injected screen
// and pointer for the dialogs; helpers that make own playlists and folders,
// reload the source list and answer the question window with real keys and
// clicks. Grabs to build/screens/ui-library-import/.
#pragma once

#include "tests/ui/librarypanels/sourcespaneltest.h"
#include "tests/support/guiapp.h"

#include "base/dialogs/scriptedwindows.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/gui/cursor.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/areyousurewinskin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>

#include <initializer_list>

namespace deletestest {

inline const QString label = QStringLiteral("ui-library-import");

// A song with these tags, no file.
inline platform::Ref<plit> track(const QString& title, const QString& artist = {}, const QString& album = {})
{
    auto song = platform::New<Song>();
    song->titlevalue = title;
    song->artist(artist);
    song->album(album);
    return platform::New<plit>(song);
}

inline QStringList titlesOf(const platform::Ref<plitli>& playlist)
{
    QStringList titles;
    for (const platform::Ref<plit>& e : playlist->itemvalue)
        titles << e->oso->titlevalue;
    return titles;
}

class Fixture : public sourcespaneltest::Fixture {
protected:
    void SetUp() override
    {
        sourcespaneltest::Fixture::SetUp();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });
        platform::cursor::SetPositionSource([] { return QPoint(700, 450); });
        drawnWindows.actionBuffer = &maw::DialogAnswer;
        previousWindows = SetWindows(&drawnWindows);
        layout(0, 0, 260, 380);

        songs = Module2::NewEditPlaylist();
        library = platform::New<songListsc>();
        library->Construct();
        library->Current = platform::New<plitlivie>(songs);
        mawra::tlist = library;
    }
    void TearDown() override
    {
        if (areyousurewinskin::exists())
            areyousurewinskin::instance()->CloseWindow();
        mawra::tlist = nullptr;
        mawra::drawerlist = nullptr;
        if (library)
            library->preparetoClose();
        library = nullptr;
        SetWindows(previousWindows);
        platform::cursor::SetPositionSource(nullptr);
        windowmod::SetScreenSource(nullptr);
        sourcespaneltest::Fixture::TearDown();
        QTest::qWait(1);
    }

    // An own playlist (or folder) of the current library with that many
    // entries, inside the folder given.
    platform::Ref<plitli> own(const QString& name, int entries = 0, const platform::Ref<plitli>& parent = nullptr,
                              bool folder = false)
    {
        auto playlist = Module2::NewEditPlaylist();
        playlist->Name(name);
        playlist->IsFolder = folder;
        playlist->editableplaylist = folder;
        if (parent)
            playlist->ParentFolderID = parent->UniqueID;
        for (int i = 0; i < entries; ++i)
            playlist->itemvalue.append(track(name + QString::number(i)));
        tabmodule::curlibp()->playlist.append(playlist);
        return playlist;
    }
    platform::Ref<plitli> folder(const QString& name, const platform::Ref<plitli>& parent = nullptr)
    {
        auto f = own(name, 0, parent, true);
        f->IsOpen = true;
        return f;
    }
    // The library list shows these entries.
    void showInLibrary(const QList<platform::Ref<plit>>& entries)
    {
        songs->itemvalue = entries;
        library->Current = platform::New<plitlivie>(songs);
        library->Load(0);
    }
    static void select(const platform::Ref<songListsc>& list, std::initializer_list<std::int64_t> rows)
    {
        list->UnSelectAll();
        for (std::int64_t row : rows)
            list->Selected(row, true, true);
    }

    const platform::Ref<SourceListbox>& sources() const { return mawra::playlistmenuc; }
    void reloadSources() { sources()->LoadList(-1, false); }
    // The names of the current library's playlists.
    static QStringList libraryNames()
    {
        QStringList names;
        for (const platform::Ref<plitli>& p : tabmodule::curlibp()->playlist)
            names << p->Name();
        return names;
    }
    // The playlist of the selected source-list row, nothing without one.
    platform::Ref<plitli> selectedSource() const
    {
        const std::int64_t row = sources()->listn();
        if (row < 0 || row >= sources()->CellTag.size() || !sources()->CellTag[row])
            return nullptr;
        return sources()->CellTag[row]->playlist;
    }

    // The question window while it is open, else nothing.
    static platform::Ref<areyousurewinskin> question()
    {
        if (!areyousurewinskin::exists())
            return nullptr;
        const platform::Ref<areyousurewinskin> q = areyousurewinskin::instance();
        return q->window() && q->window()->isVisible() ? q : nullptr;
    }
    static void press(const platform::Ref<areyousurewinskin>& q, Qt::Key key)
    {
        QTest::keyClick(q->window()->pg()->canvas(), key);
    }
    void clickOn(const platform::Ref<areyousurewinskin>& q, const platform::Ref<sc>& button)
    {
        QWidget* target = q->window()->pg()->canvas();
        const QPoint at(int(button->lef + button->wid / 2), int(button->topp + button->hei / 2));
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        clock.advanceTicks(60);
    }
    static QImage picture(windowm& window)
    {
        window.pg()->DrawAll(nullptr, false, 0);
        return window.pg()->dbpv->pv->image();
    }

    ScriptedWindows scripted;
    DrawnWindows drawnWindows{&scripted};
    DialogWindows* previousWindows = nullptr;
    platform::Ref<plitli> songs;
    platform::Ref<songListsc> library;
};

} // namespace deletestest
