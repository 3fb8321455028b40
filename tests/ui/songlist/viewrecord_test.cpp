// The playlist view record: its defaults, Duplicate and UpdateWith with
// dictionaries of their own, Reset and the loaded baseline.
#include "model/lists/plitlivie.h"

#include "model/library/zembrioartworkitem.h"
#include "model/library/searches.h"
#include "tests/model/modeltest.h"

using platform::New;
using platform::Ref;
using Dict = plitlivie::Dict;

namespace {

// Checks what a plitlivie carries over, keeps or drops when it is built, duplicated, updated,
// reset or marked as loaded. Three tests start from filledView, whose values differ enough from
// the defaults that a field left behind shows up, then compare fields one by one. Copies are also
// changed afterwards to prove that the source does not move with them. Order matters in the
// set-up: a search with text scrolls to the top and clears the selection, so both are set after
// it. The last test reads the library's searches playlist, which searches on a view of the library
// playlist write to.
class ViewRecord : public ModelTest {};

Dict dict(std::initializer_list<std::int64_t> keys)
{
    // Every key is stored with true, so two dictionaries made here are equal exactly when their
    // keys are, and a key listed twice counts once.
    Dict made;
    for (const std::int64_t key : keys)
        made.insert(key, true);
    return made;
}

// A view on its own playlist with every field away from its default.
Ref<plitlivie> filledView()
{
    auto view = New<plitlivie>(New<plitli>());
    view->Albumfilterval = New<zembrioartworkitem>();
    view->Albumfilterval->album = QStringLiteral("Blue");
    // The tests read this number back through Code(), which is how they know the artwork item's
    // position was copied too.
    view->Albumfilterval->streamposition = 77;
    view->Albumfilterval->item = {entry(QStringLiteral("a"))};
    // Column 1 stays empty here, and so do lastbsel[1] and lastbsel[2]. The tests use the gap to
    // see what an operation does with a column that has nothing to give. No search is set either,
    // so a copy of this view keeps its scroll position.
    view->browsel[0] = dict({4});
    view->browsel[2] = dict({9, 3});
    view->lastbsel[0] = dict({5});
    view->BrowserScrollposition = {1, 2, 3};
    view->HScrollposition = 30;
    view->scrollposition(12);
    view->Selected = dict({2, 7});
    view->SortedColumn = 16;
    view->SortDescending = true;
    return view;
}

} // namespace

TEST_F(ViewRecord, ANewViewHoldsItsDefaults)
{
    const Ref<plitli> shown = New<plitli>();
    for (const Ref<plitlivie>& view : {New<plitlivie>(), New<plitlivie>(shown)}) {
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(view->browsel[i].isEmpty());
            EXPECT_TRUE(view->lastbsel[i].isEmpty());
            EXPECT_EQ(view->BrowserScrollposition[i], 0);
        }
        // The bound is the word count less one, so no words gives -1 and a loop up to it does not
        // run.
        EXPECT_EQ(view->SearchStringWordUbound, -1);
        EXPECT_TRUE(view->SearchStringWordArray.isEmpty());
        EXPECT_TRUE(view->SearchHasMinus.isEmpty());
        EXPECT_EQ(view->SearchTypem, (std::array<std::int64_t, 2>{0, 0}));
        EXPECT_EQ(view->vkindc, (std::array<std::int64_t, 2>{0, 0}));
        EXPECT_EQ(view->searchSameDict.size(), 26u);
        // The slots exist from the start but stay null until a search with text fills them.
        for (const Ref<dictmult>& cache : view->searchSameDict)
            EXPECT_FALSE(cache);
        EXPECT_TRUE(view->Selected.isEmpty());
        EXPECT_FALSE(view->Albumfilterval);
        EXPECT_EQ(view->SortedColumn, 0);
        EXPECT_FALSE(view->SortDescending);
    }
    EXPECT_EQ(New<plitlivie>(shown)->playlist, shown);
}

TEST_F(ViewRecord, DuplicateCopiesIntoDictionariesOfItsOwn)
{
    const Ref<plitlivie> view = filledView();
    const Ref<plitlivie> copy = view->Duplicate();

    EXPECT_EQ(copy->playlist, view->playlist) << "the same playlist object";
    ASSERT_TRUE(copy->Albumfilterval);
    // References compare by identity, so this asks for a new artwork item, while the checks after
    // it ask for equal contents. The entries inside its list are still shared with the source.
    EXPECT_NE(copy->Albumfilterval, view->Albumfilterval);
    EXPECT_EQ(copy->Albumfilterval->Code(), 77);
    EXPECT_EQ(copy->Albumfilterval->album, QStringLiteral("Blue"));
    EXPECT_EQ(copy->Albumfilterval->item, view->Albumfilterval->item) << "the same entries";
    EXPECT_EQ(copy->browsel[0], dict({4}));
    EXPECT_TRUE(copy->browsel[1].isEmpty()) << "an empty column stays empty";
    EXPECT_EQ(copy->browsel[2], dict({9, 3}));
    EXPECT_EQ(copy->lastbsel[0], dict({5})) << "the baseline is copied";
    EXPECT_EQ(copy->BrowserScrollposition, view->BrowserScrollposition);
    EXPECT_EQ(copy->HScrollposition, 30);
    EXPECT_EQ(copy->scrollposition(), 12) << "without a search the scroll position is kept";
    EXPECT_EQ(copy->Selected, dict({2, 7}));
    EXPECT_EQ(copy->SortedColumn, 16);
    EXPECT_TRUE(copy->SortDescending);

    // The copy's dictionaries are new ones.
    copy->browsel[0].insert(8, true);
    // The baseline and the selection lose a key where the browser column gained one; if the copy
    // shared any of the three, the source would differ in the checks below.
    copy->lastbsel[0].remove(5);
    copy->Selected.remove(2);
    EXPECT_EQ(view->browsel[0], dict({4}));
    EXPECT_EQ(view->lastbsel[0], dict({5}));
    EXPECT_EQ(view->Selected, dict({2, 7}));

    // With a search the copy starts at the top but keeps the selection.
    view->SearchString(QStringLiteral("R.Beatles"));
    // Both are set again after the search, which has just put the position at 0 and emptied the
    // selection. Otherwise the checks on the copy could not tell a kept value from a reset one.
    view->scrollposition(12);
    view->Selected = dict({2, 7});
    const Ref<plitlivie> searched = view->Duplicate();
    // The prefix is taken off and the word lowered: "R.Beatles" leaves "beatles" and kind 2.
    EXPECT_EQ(searched->SearchStringWordArray, (QList<QString>{"beatles"}));
    EXPECT_EQ(searched->SearchTypem[0], 2);
    EXPECT_EQ(searched->scrollposition(), 0);
    EXPECT_EQ(searched->Selected, dict({2, 7}));
    EXPECT_NE(searched->searchSameDict[0], view->searchSameDict[0]) << "caches of its own";
}

TEST_F(ViewRecord, UpdateWithTakesAllButThePlaylistAndTheBaseline)
{
    const Ref<plitlivie> other = filledView();
    const Ref<plitli> own = New<plitli>();
    auto view = New<plitlivie>(own);
    // These two columns are empty in filledView, so {6} and {1} can survive the update only if the
    // view keeps its own.
    view->browsel[1] = dict({6});
    view->lastbsel[2] = dict({1});
    view->UpdateWith(other);

    EXPECT_EQ(view->playlist, own);
    EXPECT_NE(view->Albumfilterval, other->Albumfilterval);
    EXPECT_EQ(view->Albumfilterval->Code(), 77);
    EXPECT_EQ(view->browsel[0], dict({4}));
    EXPECT_EQ(view->browsel[1], dict({6})) << "a column the other lacks keeps its own";
    EXPECT_TRUE(view->lastbsel[0].isEmpty()) << "the baseline is not taken";
    EXPECT_EQ(view->lastbsel[2], dict({1}));
    EXPECT_EQ(view->BrowserScrollposition, other->BrowserScrollposition);
    EXPECT_EQ(view->HScrollposition, 30);
    EXPECT_EQ(view->scrollposition(), 12);
    EXPECT_EQ(view->Selected, dict({2, 7}));
    EXPECT_EQ(view->SortedColumn, 16);
    EXPECT_TRUE(view->SortDescending);

    // Another view's search starts this one at the top with nothing selected.
    other->SearchString(QStringLiteral("rock"));
    // The other view gets a position and a selection after its search, so the 0 and the empty
    // selection expected below cannot come from copying its fields. Duplicate differs here, as it
    // keeps the selection even with a search.
    other->scrollposition(12);
    other->Selected = dict({2, 7});
    view->UpdateWith(other);
    EXPECT_EQ(view->SearchStringWordArray, (QList<QString>{"rock"}));
    EXPECT_EQ(view->scrollposition(), 0);
    EXPECT_TRUE(view->Selected.isEmpty());
    EXPECT_TRUE(other->Selected.contains(2)) << "the other view keeps its selection";


    // Nothing to update with: the view is left as it was.
    view->scrollposition(5);
    // The exception has to come before any field is touched. Position 5 is neither the default nor
    // the other view's 12, so a partial update would show.
    EXPECT_THROW(view->UpdateWith(nullptr), platform::MissingObjectException);
    EXPECT_EQ(view->scrollposition(), 5);
    EXPECT_EQ(view->SearchStringvalue, QStringLiteral("rock"));

    // An empty selection or browser column of the other view keeps this one's.
    other->SearchString(QString());
    other->Selected.clear();
    other->browsel[0].clear();
    view->Selected = dict({4});
    view->UpdateWith(other);
    EXPECT_EQ(view->Selected, dict({4}));
    // The {4} came with the first update; the other view's column is now empty and does not
    // overwrite it.
    EXPECT_EQ(view->browsel[0], dict({4}));
}

TEST_F(ViewRecord, ResetAndLoaded)
{
    const Ref<plitlivie> view = filledView();
    const Ref<plitli> shown = view->playlist;
    view->SearchString(QStringLiteral("jazz"));
    view->Reset();
    EXPECT_EQ(view->playlist, shown);
    EXPECT_FALSE(view->Albumfilterval);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(view->browsel[i].isEmpty());
        EXPECT_EQ(view->BrowserScrollposition[i], 0);
    }
    EXPECT_EQ(view->lastbsel[0], dict({5})) << "the baseline stays";
    EXPECT_TRUE(view->Selected.isEmpty());
    EXPECT_EQ(view->scrollposition(), 0);
    // Reset goes further than ClearSearch, which leaves the horizontal position and the sort as
    // they are.
    EXPECT_EQ(view->HScrollposition, 0);
    EXPECT_EQ(view->SearchStringvalue, QString());
    EXPECT_TRUE(view->SearchStringWordArray.isEmpty());
    EXPECT_EQ(view->SortedColumn, 0);
    EXPECT_FALSE(view->SortDescending);

    // loaded takes the browser selection as the baseline, a copy of it.
    auto fresh = New<plitlivie>();
    fresh->loaded();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(fresh->lastbsel[i].isEmpty()) << "with no browser selection nothing changes";
    fresh->browsel[0] = dict({8});
    fresh->loaded();
    EXPECT_EQ(fresh->lastbsel[0], dict({8}));
    // Changing the column after loaded shows whether the baseline is a dictionary of its own: it
    // must stay {8} while the column becomes {8, 9}.
    fresh->browsel[0].insert(9, true);
    EXPECT_EQ(fresh->lastbsel[0], dict({8})) << "a copy of its own";
    fresh->browsel[0].clear();
    fresh->loaded();
    // Unlike UpdateWith, loaded does not skip empty columns, so {8} gives way to nothing.
    EXPECT_TRUE(fresh->lastbsel[0].isEmpty()) << "an emptied column is the new baseline too";
}

TEST_F(ViewRecord, CopiesOfALibraryViewRecordTheirSearchAgain)
{
    const Ref<plitli>& searches = tabmodule::curlibp()->SearchesPlaylist;
    auto view = New<plitlivie>(tabmodule::libraryPlaylist());
    view->SearchString(QStringLiteral("miles"));
    // A newer search in front pushes "miles" to index 1, so recording it again becomes visible as
    // a move back to index 0.
    Globals::AddToSearchesPlaylist(QStringLiteral("coltrane"));
    ASSERT_EQ(searches->Item(0)->Path(), QStringLiteral("coltrane"));

    // The copy is thrown away, as only its effect on the searches playlist counts. An upper bound
    // of 1 means two entries still, so the repeated text moved and was not added twice.
    view->Duplicate();
    ASSERT_EQ(searches->Ubound(), 1);
    EXPECT_EQ(searches->Item(0)->Path(), QStringLiteral("miles")) << "Duplicate records it again";

    Globals::AddToSearchesPlaylist(QStringLiteral("coltrane"));
    auto other = New<plitlivie>(New<plitli>());
    other->SearchString(QStringLiteral("miles"));
    EXPECT_EQ(searches->Item(0)->Path(), QStringLiteral("coltrane")) << "another playlist records nothing";
    // What counts is the playlist of the view being updated. The other view's own search of
    // "miles" recorded nothing, but taking it over into a view of the library does.
    view->UpdateWith(other);
    EXPECT_EQ(searches->Item(0)->Path(), QStringLiteral("miles")) << "UpdateWith records it again";
    EXPECT_EQ(searches->Ubound(), 1);
}
