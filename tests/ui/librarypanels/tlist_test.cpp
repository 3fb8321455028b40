// The library track list's events reach the library panel: the status line
// goes to the panel's status bar, the letter flags to its letter bar, the
// browser question to the tab, and removal from the library asks first
// unless the setting says otherwise.
#include "tests/ui/songlist/painttest.h"

#include "app/settings/prefs.h"
#include "ui/kit/dialogs/areyousurewinskin.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/tabmodule.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

class TlistTest : public painttest::Fixture {
protected:
    void SetUp() override
    {
        painttest::Fixture::SetUp();
        mawra::libraryarea = New<LibraryContainer>();
        mawra::libraryarea->statusbar = New<StatusBarsc>();
        mawra::libraryarea->Alphabets = New<AlphabetCanvasClasssc>();
    }
    void TearDown() override
    {
        if (areyousurewinskin::exists())
            areyousurewinskin::instance()->Save(false);
        if (tlist)
            tlist->preparetoClose();
        tlist = nullptr;
        mawra::libraryarea = nullptr;
        painttest::Fixture::TearDown();
    }
    void makeTlist(const Ref<plitli>& playlist)
    {
        makeCanvas(500, 300);
        host = New<plistertsyd>();
        host->bounder(10, 10, 440, 240);
        host->AddTo(canvas, 10, 10);
        tlist = New<tlistsc>();
        tlist->Construct();
        tlist->DefaultRowHeight(lineHeight, lineHeight);
        tlist->DefaultTextSize = 12;
        tlist->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(tlist);
        tlist->UpdateColumns(columns({{{QStringLiteral("Title")}, 200}}), 1);
        tlist->LoadPlaylist(New<plitlivie>(playlist), -1);
    }
    Ref<tlistsc> tlist;
};

TEST_F(TlistTest, StatusLineReachesThePanelStatusBar)
{
    makeTlist(songs(3));
    const QString loaded = mawra::libraryarea->statusbar->textval;
    EXPECT_TRUE(loaded.contains(QStringLiteral("items"))) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QStringLiteral("selected")));
    // A click through the canvas selects a row; the bar follows.
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(30, 8));
    EXPECT_EQ(mawra::libraryarea->statusbar->textval, loaded + QStringLiteral("  1 selected"));
}

TEST_F(TlistTest, LetterFlagsAndBrowserQuestionGoToThePanelAndTab)
{
    makeTlist(songs(2));
    std::array<bool, 27> flags{};
    flags[3] = true;
    tlist->AlphabetsAvailable(flags);
    EXPECT_EQ(mawra::libraryarea->Alphabets->HasAlpha, flags);
    Globals::ctab->ShowBrowser(true);
    EXPECT_TRUE(tlist->BrowserVisiblee());
    Globals::ctab->ShowBrowser(false);
    EXPECT_FALSE(tlist->BrowserVisiblee());
}

TEST_F(TlistTest, RemovingFromTheLibraryAsksUnlessTheSettingIsOff)
{
    const Ref<plitli> library = tabmodule::libraryPlaylist();
    for (const Ref<plitli>& entries = songs(3); const auto& entry : entries->itemvalue)
        library->itemvalue.append(entry);
    makeTlist(library);
    tlist->listn(true, 1);
    tlist->RemoveSelected(0);
    EXPECT_EQ(tlist->ListCount(), 3); // asked first: nothing removed yet
    ASSERT_TRUE(areyousurewinskin::exists());
    areyousurewinskin::instance()->Save(false);
    EXPECT_EQ(tlist->ListCount(), 3);

    Globals::Prefs->SetInt(QStringLiteral("confirm lib remove"), 0);
    tlist->listn(true, 1);
    tlist->RemoveSelected(0);
    ASSERT_EQ(tlist->ListCount(), 2);
    EXPECT_EQ(tlist->plit(1)->oso->titlevalue, QStringLiteral("Title 2"));
    EXPECT_FALSE(tlist->libraryconfirmed);
}

} // namespace
