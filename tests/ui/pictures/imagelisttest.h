// What the image list panel tests share: the picture tools' fixture (fresh
// settings, scripted windows, a still clock), the generated skin, a tab for
// the browser, injected screens, the picture module's lists put back after
// each test, and panels built on an offscreen canvas that stands as the
// picture window's.
#pragma once

#include "tests/ui/pictures/picturetoolstest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "app/system/chooserservice.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/system/screens.h"
#include "base/values/tabclass.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"

#include <QTest>

#include <vector>

namespace imagelisttest {

using platform::New;
using platform::Ref;

// Swaps process-wide state for test state and puts it back: SetUp copies the old lists, indexes,
// tab and canvas into the saved members before it overwrites them, and TearDown writes those
// copies back. In between, a test builds its panels through panel(), which places them on the
// shared canvas and records them. TearDown relies on that record to destruct the panels while the
// canvas and the test's lists still exist. The base fixture is set up first and torn down last, so
// the rest can lean on it at both ends.
class Fixture : public picturetoolstest::Fixture {
protected:
    void SetUp() override
    {
        picturetoolstest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        dcst::Init();
        tab = New<TabClass>();
        tab->BrowserKey = {QStringLiteral("Genre"), QStringLiteral("Artist"), QStringLiteral("Album")};
        tab->BrowserKeyfb = tab->BrowserKey;
        savedTab = Globals::ctab;
        Globals::ctab = tab;
        // One screen is enough for the start. Both of its rectangles are 0, 0, 1920, 1080, so the
        // second takes nothing away from the first.
        screens({{0, 0, 1920, 1080, 0, 0, 1920, 1080}});
        // The values fill Lists by position, so they must follow the order of its members. Several
        // members share a type, and two swapped entries would still compile but restore the wrong
        // list.
        saved = {picmod::imglib, picmod::imglibv, picmod::imglibplist, picmod::imglibplistv, picmod::history,
                 picmod::historyv, picmod::bm, picmod::bmv};
        savedCurrent = picmod::imglibListn;
        savedSavef = picmod::imglibsavef;
        savedCanvas = picwin::canvas;
        // Each list gets one null entry instead of being empty, so index 0, which imglibListn is
        // set to below, exists in it.
        picmod::imglib = {nullptr};
        picmod::imglibv = {nullptr};
        picmod::imglibplist = {nullptr};
        picmod::imglibplistv = {nullptr};
        picmod::history = {nullptr};
        picmod::historyv = {nullptr};
        picmod::bm = {nullptr};
        picmod::bmv = {nullptr};
        picmod::imglibListn = 0;
        picmod::imglibsavef = nullptr;
        canvas = New<pgui>();
        canvas->canvas()->resize(900, 640);
        canvas->Construct();
        canvas->unlock();
        canvas->canvas()->show();
        // Waits in the event loop until the window is really shown. A timeout is recorded as a
        // failure, but the setup carries on, because EXPECT does not stop it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        picwin::canvas = canvas;
    }
    void TearDown() override
    {
        // A menu the canvas kept hears the panel that opened it.
        if (canvas->CurrentMenu) {
            // Done before the panels are destructed below, while the panel that the menu reports
            // to is still whole.
            canvas->CurrentMenu->returnto(nullptr);
            canvas->CurrentMenu = nullptr;
        }
        // Must come before the canvas is destructed and before the module's lists change back,
        // since the panels were built on both.
        for (const Ref<piclistsc>& built : panels)
            built->Destruct();
        panels.clear();
        FileBrowserModule::SetChooser({});
        // The global lets go of the test's canvas before that canvas is destructed, so it does not
        // name a dead one in between.
        picwin::canvas = savedCanvas;
        canvas->Destruct(0);
        picmod::imglib = saved.libs;
        picmod::imglibv = saved.libViews;
        picmod::imglibplist = saved.playlist;
        picmod::imglibplistv = saved.playlistViews;
        picmod::history = saved.history;
        picmod::historyv = saved.historyViews;
        picmod::bm = saved.bookmarks;
        picmod::bmv = saved.bookmarkViews;
        picmod::imglibListn = savedCurrent;
        picmod::imglibsavef = savedSavef;
        Globals::ctab = savedTab;
        windowmod::SetScreenSource({});
        picturetoolstest::Fixture::TearDown();
    }
    static void screens(std::vector<windowmod::Screen> list)
    {
        // The list is captured by value, because the source is asked for it long after this call
        // has returned. A test may call this again to replace the screen from SetUp.
        windowmod::SetScreenSource([list] { return list; });
    }
    // A panel of that size and form on the canvas at (0, 0), laid out
    // unless told not to.
    Ref<piclistsc> panel(std::int64_t width, std::int64_t height, std::int64_t form,
                         const QString& name = QStringLiteral("img lib"), bool layout = true)
    {
        auto made = New<piclistsc>();
        made->Constructor();
        // The size and the name and form go in before the panel joins the canvas, and Resized
        // comes last because it lays out a panel that is already in place.
        made->wid = width;
        made->hei = height;
        made->Construct(name, form);
        canvas->adder(0, made, 0, 0, false, false);
        // Without layout the panel is built and added but not yet laid out, so a test can change
        // something first and call Resized itself.
        if (layout)
            made->Resized();
        panels.push_back(made);
        return made;
    }
    // A picture entry titled so, at a path that need not exist.
    static Ref<plit> entry(const QString& title)
    {
        // Only the title is set, so the entry has no file behind it.
        auto song = New<Song>();
        song->titlevalue = title;
        return New<plit>(song);
    }
    QStringList messages() const
    {
        // Takes the texts in the order in which the scripted windows were recorded.
        QStringList texts;
        for (const auto& window : windows.messages)
            texts << window->text;
        return texts;
    }

    struct Lists {
        QList<Ref<plitli>> libs;
        QList<Ref<plitlivie>> libViews;
        QList<Ref<plitli>> playlist;
        QList<Ref<plitlivie>> playlistViews;
        QList<Ref<plitli>> history;
        QList<Ref<plitlivie>> historyViews;
        QList<Ref<plitli>> bookmarks;
        QList<Ref<plitlivie>> bookmarkViews;
    } saved;
    // An index into imglib, so it is only right together with the saved lists and is restored with
    // them.
    std::int64_t savedCurrent = 0;
    Ref<platform::FolderItem> savedSavef;
    Ref<pgui> savedCanvas;
    Ref<TabClass> savedTab;
    Ref<TabClass> tab;
    Ref<pgui> canvas;
    std::vector<Ref<piclistsc>> panels;
};

} // namespace imagelisttest
