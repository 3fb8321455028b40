// The library search field typed into through the canvas on a manual
// clock: a burst of typing gives one search more than 20 ticks after its
// last key, Return searches at once and the keypad's Enter does not, and a
// held search records nothing.
#include "tests/ui/kit/textfields/textfieldtest.h"
#include "tests/ui/songlist/coretest.h"

#include "base/settings/prefs.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "model/lists/playlistkinds.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/sourcesext.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "tests/support/mawrequests.h"

using platform::Ref;

namespace {

class SearchFieldTest : public textfieldtest::Fixture {
protected:
    void SetUp() override
    {
        textfieldtest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedWindow = Globals::mainWindow;
        makeCanvas(400, 60);
        Globals::mainWindow = platform::New<maw>();
        Globals::mainWindow->interf = canvas;
        search = platform::New<searchfieldsc>();
        search->hei = 22;
        canvas->adder(0, search, 10, 10, false, false);
        mawra::libraryarea = platform::New<LibraryContainer>();
        mawra::libraryarea->SearchField = search;
        // The library list the search applies to, with what it reports to.
        mawra::sourcesextp = platform::New<sourcesext>();
        mawra::libraryarea->statusbar = platform::New<StatusBarsc>();
        mawra::libraryarea->Alphabets = platform::New<AlphabetCanvasClasssc>();
        mawra::searchfieldp = search;
        tlist = platform::New<tlistsc>();
        tlist->Construct();
        tlist->LoadPlaylist(platform::New<plitlivie>(Module2::NewEditPlaylist()), -1);
        mawra::tlist = tlist;
        mawra::SearchTicks = 0;
        search->SetFocus();
    }
    void TearDown() override
    {
        if (tlist)
            tlist->preparetoClose();
        tlist = nullptr;
        mawra::tlist = nullptr;
        mawra::searchfieldp = nullptr;
        mawra::sourcesextp = nullptr;
        mawra::libraryarea = nullptr;
        mawra::SearchTicks = 0;
        search = nullptr;
        Globals::mainWindow = savedWindow;
        Globals::Prefs = savedPrefs;
        textfieldtest::Fixture::TearDown();
    }
    // One slow event of the main window's timer per tick, for that many
    // ticks; answers the ticks after which the searches so far were run.
    std::vector<std::int64_t> passTicks(std::int64_t ticks)
    {
        std::vector<std::int64_t> at;
        for (std::int64_t t = 1; t <= ticks; ++t) {
            const std::int64_t before = searches();
            clock.advanceTicks(1);
            Globals::mainWindow->mactimer_slowsteps();
            if (searches() != before)
                at.push_back(t);
        }
        return at;
    }
    std::int64_t searches() const { return requests.searchesRun; }
    void type(QChar c)
    {
        QTest::keyClicks(canvas->canvas(), QString(c));
    }

    coretest::ListSurroundings surroundings;
    guitest::MawRequests requests;
    Ref<searchfieldsc> search;
    Ref<tlistsc> tlist;
    Ref<pprefs> savedPrefs;
    Ref<maw> savedWindow;
};

} // namespace

TEST_F(SearchFieldTest, ABurstOfTypingGivesOneSearchAfterThePause)
{
    type('a');
    passTicks(2);
    type('b');
    passTicks(3);
    type('c');
    ASSERT_EQ(search->Text(), "abc");
    EXPECT_EQ(searches(), 0) << "typing alone searches nothing";
    const std::vector<std::int64_t> at = passTicks(40);
    ASSERT_EQ(at.size(), 1u) << "one search for the burst";
    EXPECT_GE(at[0], 21) << "more than 20 ticks after the third letter";
    EXPECT_LE(at[0], 33) << "at the slow event's next 11-tick step";
    EXPECT_EQ(requests.lastSearchText, "abc") << "with the field's text";
    EXPECT_EQ(mawra::SearchTicks, 0);
}

TEST_F(SearchFieldTest, ReturnSearchesAtOnceAndKeypadEnterDoesNot)
{
    type('x');
    passTicks(2);
    // Keypad Enter: the key goes to the field; no search yet.
    QTest::keyClick(canvas->canvas(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(searches(), 0);
    QTest::keyClick(canvas->canvas(), Qt::Key_Return);
    EXPECT_EQ(searches(), 1) << "Return searches at once";
    // The timed search recorded by typing still runs when due.
    const std::vector<std::int64_t> at = passTicks(30);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(searches(), 2);
}

TEST_F(SearchFieldTest, HeldSearchRecordsNothingAndReturnSearchesNothing)
{
    Globals::mainWindow->DontDoSearch = true;
    type('q');
    EXPECT_EQ(mawra::SearchTicks, 0);
    QTest::keyClick(canvas->canvas(), Qt::Key_Return);
    passTicks(30);
    EXPECT_EQ(searches(), 0);
    EXPECT_EQ(search->Text(), "q") << "the field still takes the keys";
}
