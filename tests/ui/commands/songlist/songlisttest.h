// The song-list menu tests' fixture: the main window's real canvas (its
// menu dispatch included), offscreen on the generated skin, holding the
// main playlist's list (five songs of the live main playlist), the library
// list (four songs of the library) and the Requests list (three songs),
// three sampler banks and two main decks whose playing state the test sets;
// and right clicks on rows and clicks on the rows of the open menu.
#pragma once

#include "tests/ui/sampler/loadskept.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/menus/menurows.h"
#include "tests/ui/songlist/painttest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/lists/playlistkinds.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcesext.h"
#include "model/library/tabmodule.h"
#include "ui/main/maw.h"
#include "ui/main/mawcanvas.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"

#include <QTest>

namespace songlisttest {

inline const QString label = QStringLiteral("ui-main-commands");

// A main deck without engine players whose playing state the test sets.
class FakeDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

class Fixture : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        saved = {Globals::MixModeValue, Globals::NowPlaying, Globals::otherdeck, prefmo::numSamplers};
        savedMaster = Globals::MasterPlaylist;
        savedRequests = Globals::RequestsPlaylist;
        Globals::ctab->Constructor(false);
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        Globals::MixModeValue = 0;
        prefmo::numSamplers = 3;
        for (std::int64_t bank = 0; bank < 3; ++bank) {
            sampmo::Main[std::size_t(bank)] = platform::New<SamplerClass>(bank);
            sampmo::Main[std::size_t(bank)]->display = platform::New<samplerkit::LoadsKept>();
        }
        decks = {platform::New<FakeDeck>(), platform::New<FakeDeck>()};
        mawra::pla = {decks[0], decks[1]};
        // What the library list reports to.
        mawra::sourcesextp = platform::New<sourcesext>();
        mawra::libraryarea = platform::New<LibraryContainer>();
        mawra::libraryarea->statusbar = platform::New<StatusBarsc>();
        mawra::libraryarea->Alphabets = platform::New<AlphabetCanvasClasssc>();

        window = platform::New<maw>();
        mcanvas = platform::New<mawcanvas>(window);
        window->interf = mcanvas;
        mcanvas->canvas()->resize(900, 600);
        mcanvas->Construct();
        mcanvas->unlock();
        // Shown, so that pointer moves without a button reach the canvas.
        mcanvas->canvas()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mcanvas->canvas()));
        Globals::mainWindow = window;

        Globals::MasterPlaylist = Module2::NewLivePlaylist();
        Globals::MasterPlaylist->itemvalue = songs(5)->itemvalue;
        Globals::RequestsPlaylist = songs(3);
        const platform::Ref<plitli> library = tabmodule::libraryPlaylist();
        library->itemvalue = songs(4)->itemvalue;

        mainHost = hostAt(10, 10);
        mainList = platform::New<sublistsc>();
        show(mainList, mainHost, Globals::MasterPlaylist);
        mawra::sublist = mainList;
        mawra::sublistview = mainHost;
        libraryHost = hostAt(450, 10);
        libraryList = platform::New<tlistsc>();
        show(libraryList, libraryHost, library);
        mawra::tlist = libraryList;
        mawra::tlistview = libraryHost;
        requestsHost = hostAt(10, 290);
        requestsList = platform::New<requestsboxsc>();
        show(requestsList, requestsHost, Globals::RequestsPlaylist);
        mawra::requestsbox = requestsList;
    }
    void TearDown() override
    {
        if (mcanvas && mcanvas->CurrentMenu)
            mcanvas->StopMenu(true, false);
        const platform::Ref<songListsc> lists[] = {mainList, libraryList, requestsList};
        for (const platform::Ref<songListsc>& list : lists)
            if (list)
                list->preparetoClose();
        mainList = nullptr;
        libraryList = nullptr;
        requestsList = nullptr;
        mainHost = libraryHost = requestsHost = nullptr;
        mawra::requestsbox = nullptr;
        mawra::sublist = nullptr;
        mawra::sublistview = nullptr;
        mawra::tlist = nullptr;
        mawra::tlistview = nullptr;
        mawra::libraryarea = nullptr;
        mawra::sourcesextp = nullptr;
        mawra::fadeview = nullptr;
        mawra::pla.clear();
        mawra::PreviewItem = nullptr;
        maw::LastFocus = nullptr;
        maw::songlistMenuList = nullptr;
        maw::songlistMenuRow = -1;
        maw::songlistMenuText.clear();
        for (auto& sampler : sampmo::Main)
            sampler = nullptr;
        if (mcanvas)
            mcanvas->Destruct(0);
        mcanvas = nullptr;
        Globals::mainWindow = nullptr;
        window = nullptr;
        Globals::MasterPlaylist = savedMaster;
        Globals::RequestsPlaylist = savedRequests;
        Globals::MixModeValue = saved[0];
        Globals::NowPlaying = saved[1];
        Globals::otherdeck = saved[2];
        prefmo::numSamplers = saved[3];
        painttest::Fixture::TearDown();
    }

    platform::Ref<plistertsyd> hostAt(std::int64_t left, std::int64_t top)
    {
        auto host = platform::New<plistertsyd>();
        host->bounder(left, top, 420, 250);
        host->AddTo(mcanvas, left, top);
        return host;
    }
    static void show(const platform::Ref<songListsc>& list, const platform::Ref<plistertsyd>& host,
                     const platform::Ref<plitli>& playlist)
    {
        list->Construct();
        list->DefaultRowHeight(lineHeight, lineHeight);
        list->DefaultTextSize = 12;
        list->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(list);
        list->UpdateColumns(columns({{{QStringLiteral("Title")}, 200}, {{QStringLiteral("Artist")}, 150}}), 1);
        list->LoadPlaylist(platform::New<plitlivie>(playlist), -1);
    }

    // Rows first to first + count - 1 become the selection.
    static void select(const platform::Ref<songListsc>& list, std::int64_t first, std::int64_t count)
    {
        list->listn(true, -1);
        list->SetSelection(first, count);
    }

    QWidget* view() const { return mcanvas->canvas(); }
    platform::Ref<DMenu> open() const { return mcanvas->CurrentMenu; }
    QImage screen() const { return mcanvas->dbpv->pv->image(); }

    // Picks the item of the menu (the top menu for an empty submenu name),
    // written as `shown`, and hands that menu to the handler as the canvas
    // dispatch does.
    void pick(const platform::Ref<DMenu>& top, const QString& submenu, const QString& item, const QString& shown = {})
    {
        const platform::Ref<DMenu> menu = submenu.isEmpty() ? top : submenuOf(top, submenu);
        ASSERT_TRUE(menu) << submenu.toStdString();
        const std::int64_t row = rowOf(menu, item);
        ASSERT_GE(row, 0) << item.toStdString() << " not in " << texts(menu).join('|').toStdString();
        if (!shown.isEmpty())
            menu->Items[std::size_t(row)]->text = shown;
        menu->SelectedItem(row);
        window->songlistMenuMenuDone(menu);
    }
    // A right click in the first column of the row, past the double-click
    // time of any click before.
    void rightClick(const platform::Ref<plistertsyd>& host, std::int64_t row)
    {
        clock.advanceTicks(60);
        const QPoint p(int(host->lef + 30), int(host->topp + row * lineHeight + lineHeight / 2));
        QTest::mousePress(view(), Qt::RightButton, {}, p);
        QTest::mouseRelease(view(), Qt::RightButton, {}, p);
    }

    // The texts of the menu's rows ("-" for a separator).
    static QStringList texts(const platform::Ref<DMenu>& menu) { return menurows::texts(menu); }
    static std::int64_t rowOf(const platform::Ref<DMenu>& menu, const QString& text)
    {
        return menurows::rowOf(menu, text);
    }
    static platform::Ref<DMenu> submenuOf(const platform::Ref<DMenu>& menu, const QString& text)
    {
        const std::int64_t row = rowOf(menu, text);
        return row < 0 ? nullptr : menu->Items[std::size_t(row)]->SubMenu;
    }
    static QPoint rowPoint(const platform::Ref<DMenu>& menu, std::int64_t row)
    {
        return menurows::rowPoint(menu, row);
    }
    void moveTo(QPoint at)
    {
        QTest::mouseMove(view(), at + QPoint(3, 0));
        QTest::mouseMove(view(), at);
    }
    // Points at the row of the open menu and clicks it.
    void choose(const QString& text)
    {
        const platform::Ref<DMenu> menu = open();
        ASSERT_TRUE(menu) << "no menu open for " << text.toStdString();
        const std::int64_t row = rowOf(menu, text);
        ASSERT_GE(row, 0) << text.toStdString() << " not in " << texts(menu).join('|').toStdString();
        moveTo(rowPoint(menu, row));
        ASSERT_EQ(menu->SelectedItem(), row);
        clock.advanceTicks(30);
        QTest::mouseClick(view(), Qt::LeftButton, {}, rowPoint(menu, row));
        EXPECT_FALSE(open()) << "the click on " << text.toStdString() << " closes the menu";
    }
    // Opens the submenu of the parent row and points at its item; the point
    // of that item on the canvas.
    QPoint pointIn(const QString& parent, const QString& text)
    {
        const platform::Ref<DMenu> menu = open();
        if (!menu)
            return {};
        const QPoint on = rowPoint(menu, rowOf(menu, parent));
        moveTo(on);
        const platform::Ref<DMenu> sub = menu->submenu;
        const std::int64_t subRow = rowOf(sub, text);
        if (!sub || subRow < 0)
            return {};
        const int x = int(menu->left + menu->width + 30);
        const int y = int(menu->top + menu->submenutop + sub->ItemTop[std::size_t(subRow)] + sub->RowHeight() / 2);
        QTest::mouseMove(view(), QPoint(x, on.y()));
        QTest::mouseMove(view(), QPoint(x, y));
        return QPoint(x, y);
    }

    std::array<std::int64_t, 4> saved{};
    platform::Ref<plitli> savedMaster;
    platform::Ref<plitli> savedRequests;
    std::array<platform::Ref<FakeDeck>, 2> decks;
    platform::Ref<maw> window;
    platform::Ref<mawcanvas> mcanvas;
    platform::Ref<plistertsyd> mainHost;
    platform::Ref<plistertsyd> libraryHost;
    platform::Ref<sublistsc> mainList;
    platform::Ref<tlistsc> libraryList;
    platform::Ref<plistertsyd> requestsHost;
    platform::Ref<requestsboxsc> requestsList;
};

} // namespace songlisttest
