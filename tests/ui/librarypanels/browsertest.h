// The column browser's fixture: a library list over twelve entries (three
// genres, four artists, albums with one entry without album) whose browser
// refill goes to the main browser as the library list's does, a current tab
// browsing Genre, Artist and Album, and the browser on an offscreen canvas
// with the generated skin, driven by QTest.
#pragma once

#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/playlistkinds.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/gui/keystate.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QTest>

namespace browsertest {

using platform::New;
using platform::Ref;

// A library list as the library panel's: the browsers narrow it and a
// completed load refills the main browser's columns from the first on.
class LibraryList : public songListsc {
public:
    bool BrowserVisiblee() override { return shown; }
    void UpdateBrowsere(std::int64_t first) override
    {
        ++refills;
        for (std::int64_t c = first; c <= 2; ++c)
            mawra::browser[0]->LoadItems(c, reload, loadmode);
    }
    bool shown = true;
    int refills = 0;
};

struct Track {
    const char* genre;
    const char* artist;
    const char* album;
};

// Rock 5 (Ann 3, Bob 2), Jazz 4 (Cal 4), Pop 3 (Dee 2, Ann 1); one Pop
// track has no album.
inline const Track twelve[] = {
    {"Rock", "Ann", "Red"},  {"Rock", "Ann", "Red"},   {"Rock", "Ann", "Blue"}, {"Rock", "Bob", "Blue"},
    {"Rock", "Bob", "Blue"}, {"Jazz", "Cal", "Night"}, {"Jazz", "Cal", "Night"}, {"Jazz", "Cal", "Night"},
    {"Jazz", "Cal", "Day"},  {"Pop", "Dee", "Sun"},    {"Pop", "Dee", ""},       {"Pop", "Ann", "Sun"},
};

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        platform::KeyState::Clear();
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        dcst::Init();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        savedRowHeight = Globals::ListRowHeight;
        savedTextSize = Globals::ListTextSize;
        savedFont = Globals::ListTextFont;
        Globals::ListRowHeight = 16;
        Globals::ListTextSize = 11;
        Globals::ListTextFont = QStringLiteral("Geneva");
        tab = New<TabClass>();
        tab->BrowserKey = {QStringLiteral("Genre"), QStringLiteral("Artist"), QStringLiteral("Album")};
        tab->BrowserKeyfb = tab->BrowserKey;
        Globals::ctab = tab;
        prefmo::browsernfilt = 0;
        prefmo::browserwCounts = 0;

        list = New<LibraryList>();
        list->Construct();
        mawra::tlist = list;
        browser = New<BrowserClass>();
        browser->Construct();
        browser->lister = list;
        mawra::browser[0] = browser;

        playlist = New<plitli>();
        playlist->Name(QStringLiteral("Library"));
        for (const Track& t : twelve) {
            auto song = New<Song>();
            song->titlevalue = QString::fromUtf8(t.artist) + QStringLiteral(" song");
            song->dictn[1] = dcst::set(1, QString::fromUtf8(t.artist));
            song->dictn[2] = dcst::set(2, QString::fromUtf8(t.album));
            song->dictn[3] = dcst::set(3, QString::fromUtf8(t.genre));
            playlist->itemvalue.append(New<plit>(song));
        }
        view = New<plitlivie>(playlist);
    }
    void TearDown() override
    {
        if (browser)
            browser->prepareToClose();
        mawra::browser = {};
        mawra::tlist = nullptr;
        Globals::ctab = nullptr;
        prefmo::browsernfilt = 0;
        prefmo::browserwCounts = 0;
        Globals::ListRowHeight = savedRowHeight;
        Globals::ListTextSize = savedTextSize;
        Globals::ListTextFont = savedFont;
        tabmodule::libraries().clear();
        platform::KeyState::Clear();
        inputtest::Fixture::TearDown();
    }

    // The browser at (10, 10) on a canvas, of that size, laid out.
    void place(std::int64_t width, std::int64_t height)
    {
        makeCanvas(int(width + 20), int(height + 20));
        canvas->adder(0, browser, 10, 10, false, false);
        browser->wid = width;
        browser->hei = height;
        browser->SetWidths();
        browser->updatescrollbars();
    }
    void loadLibrary() { list->LoadPlaylist(view, -1); }

    // The texts of a column's rows, top to bottom.
    QStringList rows(std::int64_t column) const
    {
        QStringList out;
        const Ref<BrowserListbox> l = browser->List[std::size_t(column)];
        for (std::int64_t r = 0; r < l->ListCount(); ++r)
            out.append(l->RowText(r));
        return out;
    }
    std::int64_t pool(int key, const char* text) const { return dcst::set(key, QString::fromUtf8(text)); }

    // The canvas point in the middle of a visible row of a column.
    QPoint rowPoint(std::int64_t column, std::int64_t displayRow) const
    {
        const Ref<plistertsyd> host = browser->ListView[std::size_t(column)];
        return QPoint(int(host->RealLeft() + 20), int(host->RealTop() + displayRow * 16 + 8));
    }
    void click(QPoint p)
    {
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, p);
    }
    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    Ref<TabClass> tab;
    Ref<LibraryList> list;
    Ref<BrowserClass> browser;
    Ref<plitli> playlist;
    Ref<plitlivie> view;
    std::int64_t savedRowHeight = 16;
    std::int64_t savedTextSize = 12;
    QString savedFont;
};

} // namespace browsertest
