// The artwork browser tests' fixture: the generated skin, a real artworks
// store over the test's own settings folder with one-colour covers stored
// by album, a library list (whose album filter and reloads the view uses)
// shown on a current tab with the artwork browser on, the main window's
// canvas for the menus, and one fixed 1440 x 900 screen.
#pragma once

#include "tests/pictures/artwork/artworktest.h"
#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "tests/ui/songlist/loadtest.h"

#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "pictures/artworkmodule.h"
#include "platform/gui/keystate.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/windowmod.h"
#include "ui/library/artwork/artworkbrowserviewdev.h"
#include "ui/library/artwork/largeartworkview.h"
#include "ui/library/artwork/largeartworkwin.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <cstdlib>
#include <initializer_list>

namespace platform {
// Failure messages show colours as red, green, blue.
inline std::ostream& operator<<(std::ostream& out, Color c)
{
    return out << int(c.red) << "," << int(c.green) << "," << int(c.blue);
}
} // namespace platform

namespace artworkbrowsertest {

using platform::New;
using platform::Ref;

constexpr QRgb red = 0xffd02020;
constexpr QRgb green = 0xff20c040;
constexpr QRgb blue = 0xff2040d0;

// A colour within a few steps of another, channel by channel.
inline bool near(platform::Color a, platform::Color b, int tolerance = 3)
{
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance
           && std::abs(a.blue - b.blue) <= tolerance;
}
inline platform::Color rgb(QRgb c) { return platform::Color{std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))}; }

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        Colormods::LoadColors();
        platform::KeyState::Clear();
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        dcst::Init();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        tab = New<TabClass>();
        tab->ShowArtworkBrowser(true);
        tab->deviceheightval = {0, 0};
        Globals::ctab = tab;
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });

        QFile::remove(artworktest::artworksPath());
        ArtworkModule::ramloadedartworks_clear();
        Module1::zembrioartworksp = New<zembrioartworksfile>();
        ASSERT_TRUE(Module1::zembrioartworksp->streamget(true));

        list = New<loadtest::RecordingList>();
        list->Construct();
        mawra::tlist = list;
        savedWindow = Globals::mainWindow;
    }
    void TearDown() override
    {
        if (largeartworkwin* window = largeartworkwin::existing())
            delete window;
        ArtworkModule::largeartworkwin_open = false;
        ArtworkModule::artworkbrowserdevp = nullptr;
        if (view) {
            view->tlist = nullptr;
            view->scrollbarp = nullptr;
        }
        if (panel) {
            panel->view->tlist = nullptr;
            panel->Destruct();
        }
        Globals::mainWindow = savedWindow;
        mawra::tlist = nullptr;
        Globals::ctab = nullptr;
        Module1::zembrioartworksp = nullptr;
        ArtworkModule::ramloadedartworks_clear();
        ArtworkModule::ramloadedartworks_lastsizeused = 0;
        QFile::remove(artworktest::artworksPath());
        windowmod::SetScreenSource({});
        tabmodule::libraries().clear();
        platform::KeyState::Clear();
        inputtest::Fixture::TearDown();
    }

    // A library entry of the album, whose one-colour cover (of that size)
    // is stored in the artworks store; no colour gives the song no picture
    // (artwork id -1).
    Ref<plit> entry(const char* album, QRgb colour, int width = 64, int height = 64)
    {
        const Ref<Song> song = artworktest::songOf(QString::fromUtf8(album));
        song->titlevalue = QString::fromUtf8(album) + QStringLiteral(" song");
        Module1::zembrioartworksp->addartwork(colour ? artworktest::picture(width, height, colour) : nullptr, song);
        return New<plit>(song);
    }
    // The entries as the library list's playlist, shown in its view.
    Ref<plitli> libraryOf(std::initializer_list<Ref<plit>> entries)
    {
        playlist = New<plitli>();
        playlist->Name(QStringLiteral("Library"));
        for (const Ref<plit>& e : entries)
            playlist->itemvalue.append(e);
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
        return playlist;
    }
    std::vector<std::int64_t> allRows() const
    {
        std::vector<std::int64_t> rows;
        for (qsizetype i = 0; i < playlist->itemvalue.size(); ++i)
            rows.push_back(i);
        return rows;
    }

    // The view (width x height) with its scroll bar to its right on a shown
    // canvas that is the main window's.
    void place(std::int64_t width, std::int64_t height)
    {
        makeCanvas(int(width + 16), int(height));
        view = New<artworkbrowserviewdev>();
        view->s_name = QStringLiteral("artworkbrowser");
        view->wid = width;
        view->hei = height;
        view->tlist = list;
        scrollbar = New<ZembrioScrollbarsc>();
        scrollbar->wid = 16;
        scrollbar->hei = height;
        view->scrollbarp = scrollbar;
        canvas->adder(0, view, 0, 0, false, false);
        canvas->adder(0, scrollbar, width, 0, false, false);
        Globals::mainWindow = New<maw>();
        Globals::mainWindow->interf = canvas;
    }
    // A view that stands on no canvas: metrics and loading alone.
    void loose(std::int64_t width, std::int64_t height)
    {
        view = New<artworkbrowserviewdev>();
        view->wid = width;
        view->hei = height;
        view->tlist = list;
        scrollbar = New<ZembrioScrollbarsc>();
        view->scrollbarp = scrollbar;
    }

    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    platform::Color pixelAt(const QImage& image, int x, int y) { return hosttest::at(image, x, y); }
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(canvas->canvas(), button, {}, p);
    }
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(canvas->canvas(), button, {}, p);
    }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        press(p, button);
        release(p, button);
    }

    Ref<TabClass> tab;
    Ref<loadtest::RecordingList> list;
    Ref<plitli> playlist;
    Ref<artworkbrowserviewdev> view;
    Ref<ZembrioScrollbarsc> scrollbar;
    Ref<artworkbrowserdev> panel;
    Ref<maw> savedWindow;
};

} // namespace artworkbrowsertest
