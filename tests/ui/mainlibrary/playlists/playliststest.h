// The fixture of the main window's playlist commands: a fresh library with
// the program's special lists, the real source list hosted on an offscreen
// canvas as the sources panel's list, a main window object (not
// constructed) whose action buffer takes the dialogs' confirmations, one
// fixed screen and a fixed pointer. The shared name window is answered
// with QTest keys and clicks on its own canvas.
#pragma once

#include "tests/ui/librarypanels/sourcelisttest.h"

#include "tests/support/guiapp.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "model/lists/plitli.h"
#include "platform/gui/cursor.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"

#include <QTest>

#include <gtest/gtest.h>

namespace playliststest {

class Fixture : public sourcelisttest::Fixture {
protected:
    void SetUp() override
    {
        sourcelisttest::Fixture::SetUp();
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1920, 1080, 0, 0, 1920, 1080}}; });
        platform::cursor::SetPositionSource([this] { return pointer; });
        dialogs.actionBuffer = &maw::DialogAnswer;
        previousWindows = SetWindows(&dialogs);
        savedTab = Globals::ctab;
        Globals::ctab = platform::New<TabClass>();
        savedWindow = Globals::mainWindow;
        window = platform::New<maw>();
        Globals::mainWindow = window;
        hostSources(180, 260);
        mawra::playlistmenuc = sources;
        mawra::playlistmenucview = host;
    }
    void TearDown() override
    {
        if (namewinSkin::exists())
            namewinSkin::instance()->Closer();
        mawra::playlistmenuc = nullptr;
        mawra::playlistmenucview = nullptr;
        mawra::tlist = nullptr;
        mawra::drawerlist = nullptr;
        Globals::mainWindow = savedWindow;
        window = nullptr;
        Globals::ctab = savedTab;
        SetWindows(previousWindows);
        platform::cursor::SetPositionSource({});
        windowmod::SetScreenSource({});
        sourcelisttest::Fixture::TearDown();
    }

    // The current library's playlist of that name, nothing when none.
    static platform::Ref<plitli> named(const QString& name)
    {
        for (const platform::Ref<plitli>& p : tabmodule::curlibp()->playlist)
            if (p && p->Name() == name)
                return p;
        return nullptr;
    }
    static QStringList names()
    {
        QStringList out;
        for (const platform::Ref<plitli>& p : tabmodule::curlibp()->playlist)
            out << p->Name();
        return out;
    }
    // The library's playlists, the source list rebuilt and the row of the
    // playlist (none: no row) selected.
    void library(const QList<platform::Ref<plitli>>& playlists, const platform::Ref<plitli>& selected = nullptr)
    {
        tabmodule::curlibp()->playlist = playlists;
        sources->LoadList(-1, true);
        sources->listn(true, selected ? rowOf(selected) : -1);
        if (selected)
            EXPECT_GE(rowOf(selected), 0) << "a row shows " << selected->Name().toStdString();
    }
    // The row the source list selects, as its playlist's name.
    QString selectedName() const
    {
        const platform::Ref<plitlivie> view = sources->SelectedPlaylist();
        return view && view->playlist ? view->playlist->Name() : QString();
    }

    // The open name window, or a failure.
    static platform::Ref<namewinSkin> nameWindow()
    {
        EXPECT_TRUE(namewinSkin::exists()) << "the name window is open";
        return namewinSkin::exists() ? namewinSkin::instance() : nullptr;
    }
    static QWidget* nameCanvas() { return namewinSkin::instance()->window()->pg()->canvas(); }
    // Replaces the preset (it is selected as a whole) and confirms.
    static void typeAndConfirm(const QString& text)
    {
        QTest::keyClicks(nameCanvas(), text);
        QTest::keyClick(nameCanvas(), Qt::Key_Return);
    }
    static void clickButton(const platform::Ref<dialogbutton>& button)
    {
        QTest::mouseClick(nameCanvas(), Qt::LeftButton, {},
                          QPoint(int(button->lef + button->wid / 2), int(button->topp + button->hei / 2)));
    }
    static QImage nameWindowImage()
    {
        pgui& canvas = *namewinSkin::instance()->window()->pg();
        canvas.DrawAll(nullptr, false, 0);
        return canvas.dbpv->pv->image();
    }

    ScriptedWindows scripted;
    DrawnWindows dialogs{&scripted};
    DialogWindows* previousWindows = nullptr;
    QPoint pointer{640, 410};
    platform::Ref<TabClass> savedTab;
    platform::Ref<maw> savedWindow;
    platform::Ref<maw> window;
};

// A playlist of no library yet; a folder the user made when folder is set.
inline platform::Ref<plitli> playlist(const QString& name, std::int64_t parent = 0)
{
    auto p = Module2::NewEditPlaylist();
    p->Name(name);
    p->ParentFolderID = parent;
    return p;
}
inline platform::Ref<plitli> ownFolder(const QString& name, std::int64_t parent = 0)
{
    auto f = playlist(name, parent);
    f->IsFolder = true;
    f->editableplaylist = true;
    f->AllowDelete = false;
    return f;
}

} // namespace playliststest
