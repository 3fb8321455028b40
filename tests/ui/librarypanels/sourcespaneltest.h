// The fixture of the sources panel tests: the generated skin, one library
// with two user top folders, the current tab, a main window whose host
// canvas (300 x 400, offscreen) carries the constructed panel, and the
// top-folder model.
#pragma once

#include "tests/ui/kit/buttons/buttontest.h"
#include "tests/ui/librarypanels/speciallists.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/lists/plitli.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/sourceslibselect.h"
#include "ui/library/sourcescontainer.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "model/library/topfolders.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/controls/genbutra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QTest>

#include <optional>

namespace sourcespaneltest {

// The fixture swaps the program's global state (preferences, libraries, tab, window, registry
// entries) for a small known set and builds the panel on top of it. SetUp works upwards from the
// model to the special lists, skin, canvas, window and panel, because each later step uses the
// earlier ones. TearDown takes the panel and canvas down first and only then puts the saved
// globals back. In between, tests place the panel with layout, press controls with click, and get
// menus and item indices for the top-folder commands from topMenu and itemOf.
inline const QString label = QStringLiteral("ui-library-panels");

class Fixture : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        // A fresh object is installed before InitPrefs runs, so the preferences held in savedPrefs
        // are not the ones the tests change.
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedWindow = Globals::mainWindow;
        savedTab = Globals::ctab;
        savedLibraries = tabmodule::libraries();
        savedCurlib = tabmodule::curlib;
        savedUseiTunes = Globals::useituneslibrary;
        savedShowiTunes = Globals::ShowiTunesPlaylistsValue;

        auto library = platform::New<plitLibrary>();
        library->library->Name(QStringLiteral("Main Library"));
        library->topfolders->item.append(platform::New<topfolder>(QStringLiteral("Rock"), 0));
        library->topfolders->item.append(platform::New<topfolder>(QStringLiteral("Pop"), 0));
        auto second = platform::New<plitLibrary>();
        second->library->Name(QStringLiteral("Club"));
        // Only the first library, which curlib 0 selects, is given top folders here. The
        // assignment goes through the returned reference and replaces the program's own list.
        tabmodule::libraries() = {library, second};
        tabmodule::curlib = 0;
        Globals::ctab = platform::New<TabClass>();
        Globals::ctab->Constructor(false);
        Globals::useituneslibrary = true;
        Globals::ShowiTunesPlaylistsValue = false;
        mawra::sourcesdualselectformain = false;
        mawra::sourcesextp = platform::New<sourcesext>();
        // Built after InitPrefs, so the library options it sets stand whatever that call did.
        specials.emplace();

        imageModul::UpdateSkin();
        makeCanvas(300, 400);
        Globals::mainWindow = platform::New<maw>();
        Globals::mainWindow->interf = canvas;
        panel = platform::New<SourcesContainer>();
        // The qualified name runs sc's own Constructor without virtual dispatch.
        panel->sc::Constructor();
        panel->s_name = QStringLiteral("sourcescontainer");
        // Registered before Construct, so code reached from there can already find the panel
        // through mawra.
        mawra::sourcesarea = panel;
        panel->Construct();
    }
    void TearDown() override
    {
        if (namewinSkin::exists())
            namewinSkin::instance()->Closer();
        // GoogleTest calls TearDown even when SetUp failed, so the panel and the canvas may still
        // be null here.
        if (panel)
            panel->Release();
        panel = nullptr;
        mawra::sourcesarea = nullptr;
        mawra::playlistmenuc = nullptr;
        mawra::playlistmenucview = nullptr;
        mawra::sourcesextp = nullptr;
        mawra::sourcesdualselectformain = false;
        // Destroyed by hand at this point, after the panel and before the canvas, instead of with
        // the fixture object.
        specials.reset();
        if (canvas)
            canvas->Destruct(0);
        canvas = nullptr;
        // The globals go back only now, so releasing the panel and the canvas still happens with
        // the test's window, tab and libraries in place.
        Globals::mainWindow = savedWindow;
        Globals::ctab = savedTab;
        tabmodule::libraries() = savedLibraries;
        tabmodule::curlib = savedCurlib;
        Globals::useituneslibrary = savedUseiTunes;
        Globals::ShowiTunesPlaylistsValue = savedShowiTunes;
        Globals::Prefs = savedPrefs;
        buttontest::Fixture::TearDown();
    }

    // The panel's rectangle and visibility, then one layout pass.
    void layout(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h, bool visible = true)
    {
        // All five fields are written before SetPositions, so the pass works from the new
        // rectangle.
        panel->left = l;
        panel->top = t;
        panel->width = w;
        panel->height = h;
        panel->isVisible = visible;
        panel->SetPositions(Globals::ctab);
    }
    void click(const platform::Ref<sc>& control)
    {
        // Two clicks in a row are thus at least 60 ticks apart on the test clock.
        clock.advanceTicks(60);
        // The event goes to the canvas widget, not to the control itself. A control with lef 10
        // and wid 80 is clicked at x 50.
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {},
                          QPoint(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2)));
    }
    // The top-folder menu as the pop-up builds it (its rows, a separator,
    // its commands), with item `index` chosen.
    platform::Ref<DMenu> topMenu(std::int64_t index, const QString& name = QStringLiteral("topfolderpop"))
    {
        auto menu = platform::New<DMenu>();
        menu->name = name;
        for (const QString& row : panel->topfolderpop->Item)
            menu->AddItem(row, QString());
        // The separator takes an index too: with three rows it is item 3 and the first command is
        // item 4.
        menu->AddItem(QStringLiteral("-"), QString());
        for (const QString& command : panel->topfolderpop->addedFunctions)
            menu->AddItem(command, QString());
        menu->SelectedItemval = index;
        return menu;
    }
    // The index of the first item of the text in topMenu.
    std::int64_t itemOf(const QString& text)
    {
        // The menu is built anew from the panel's present rows, so an index holds only until
        // topfolderpop changes. A folder with the same text as a command is found first, since
        // rows come before commands.
        const platform::Ref<DMenu> menu = topMenu(-1);
        for (std::size_t i = 0; i < menu->Items.size(); ++i)
            if (menu->Items[i]->text == text)
                return std::int64_t(i);
        return -1;
    }
    // Looks only in the canvas's own list, comparing references, so a control held by another
    // control is not found.
    bool onCanvas(const platform::Ref<sc>& control) const
    {
        return std::find(canvas->Controls.begin(), canvas->Controls.end(), control) != canvas->Controls.end();
    }

    platform::Ref<SourcesContainer> panel;
    std::optional<sourcelisttest::SpecialLists> specials;
    platform::Ref<pprefs> savedPrefs;
    platform::Ref<maw> savedWindow;
    platform::Ref<TabClass> savedTab;
    QList<platform::Ref<plitLibrary>> savedLibraries;
    qsizetype savedCurlib = 0;
    bool savedUseiTunes = false;
    bool savedShowiTunes = false;
};

} // namespace sourcespaneltest
