// The drop-target strip on an offscreen canvas with the generated skin: its
// row of fourteen buttons, "Why?" for a press, and songs dragged onto its
// targets with QTest through the host's own drags, reaching the main
// playlist, the requests list, the main window's decks, the composition
// editors, decks C to G and the sampler; a grab of the strip.
#include "tests/ui/sampler/loadskept.h"
#include "panelstest.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "model/lists/plitli.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "base/values/devplacement.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/main/controls/droptargsc.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "tests/support/mawrequests.h"

using namespace panelstest;
using platform::New;
using platform::Ref;

namespace {

// A song list whose top rows are locked.
class LockedList : public songListsc {
public:
    std::int64_t LockedRow() const override { return locked; }
    // The number of rows locked at the top. With 1, five entries dropped on the top land in rows 1
    // to 5 and row 0 stays; 0 locks nothing.
    std::int64_t locked = 0;
};

// A further deck's view that writes down what it opens, without a player,
// with its song list.
class DeckView : public deckaltviewsc {
public:
    DeckView()
    {
        // The view gets a working list over an empty playlist here, so the strip can add rows to
        // it without the rest of a deck being built.
        list = New<songListsc>();
        list->Construct();
        list->Current = New<plitlivie>(New<plitli>());
    }
    // The entries of the list's rows, in order.
    std::vector<Ref<plit>> rows() const
    {
        std::vector<Ref<plit>> out;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            out.push_back(list->plit(row));
        return out;
    }
    std::int64_t selected() const { return list->listn(); }
    bool Openfile(const Ref<plit>& entry, std::int64_t, bool) override
    {
        // The request is written down even when it is about to be refused, so a test can tell a
        // failed opening from one never tried. Setting opens to false makes the deck refuse.
        opened.push_back(entry);
        return opens;
    }
    std::vector<Ref<plit>> opened;
    bool opens = true;
};

// Starts a drag of its payload at its first drag.
class Source : public sc {
public:
    bool MouseDown(std::int64_t, std::int64_t, bool) override { return true; }
    void MouseDrag(std::int64_t x, std::int64_t y) override
    {
        // The flag is never reset, so one Source starts one drag at most; dragOnto() makes a new
        // one for every drag. The position is moved from the control's own coordinates to the
        // canvas's by adding lef and topp.
        if (!started && item) {
            started = true;
            StartDrag(item, x + lef, y + topp);
        }
    }
    Ref<InternalDragItem> item;
    bool started = false;
};

// The strip's top edge on the canvas. The 60 pixels above it leave room for the 40 by 40 drag
// source.
constexpr int StripTop = 60;

// The strip delivers to globals: playlists, composition views, deck views, samplers and the main
// window. SetUp keeps the old values and puts test receivers in their place, the tests drag with
// dragOnto() and read those receivers, and TearDown puts the old values back.
class DropTarget : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        // SetWindows returns the previous handler. The new one is a member of this fixture, so
        // TearDown must hand the old one back before the fixture is destroyed.
        previousWindows = SetWindows(&windows);
        saved = {mawra::sublist, mawra::requestsbox};
        // The two lists start with different lengths, 2 rows and 1 row, so tests can check that
        // they are untouched by count.
        mawra::sublist = listWith(New<LockedList>(), 2);
        mawra::requestsbox = listWith(New<LockedList>(), 1);
        savedWindow = Globals::mainWindow;
        Globals::mainWindow = New<maw>();
        savedComp = playbackOptions::complview;
        savedDecks = playbackOptions::deckaltview;
        for (std::size_t k = 0; k < 3; ++k) {
            // The global array gets only the view, so the layer itself is kept in compositions,
            // where the tests read its folders.
            compositions[k] = New<compLayer>();
            playbackOptions::complview[k] = compositions[k]->view;
        }
        for (std::size_t k = 0; k < 5; ++k)
            playbackOptions::deckaltview[k] = decks[k] = New<DeckView>();
        savedSamplers = sampmo::Main;
        savedLast = sampmo::lastsampler;
        // Only the first two samplers are replaced. Their displays record loads, which
        // samplerkit::loadsOf() reads back.
        sampmo::Main[0] = New<SamplerClass>(0);
        sampmo::Main[1] = New<SamplerClass>(1);
        for (std::size_t k = 0; k < 2; ++k)
            sampmo::Main[k]->display = New<samplerkit::LoadsKept>();
        // With no last used sampler, the first drop on "Samples" has to pick one itself.
        sampmo::lastsampler = nullptr;
    }
    void TearDown() override
    {
        mawra::sublist = saved[0];
        mawra::requestsbox = saved[1];
        Globals::mainWindow = savedWindow;
        playbackOptions::complview = savedComp;
        playbackOptions::deckaltview = savedDecks;
        sampmo::Main = savedSamplers;
        sampmo::lastsampler = savedLast;
        SetWindows(previousWindows);
        Globals::Prefs = savedPrefs;
        // The base fixture goes last, after the globals set on top of it are back.
        buttontest::Fixture::TearDown();
    }
    static Ref<songListsc> listWith(const Ref<songListsc>& list, int rows)
    {
        list->Construct();
        auto playlist = New<plitli>();
        for (const Ref<plit>& entry : entries(rows))
            playlist->Insert(playlist->Ubound() + 1, entry);
        list->Construct();
        list->Current = New<plitlivie>(playlist);
        list->Load(0);
        return list;
    }
    // Songs are compared instead of entries, so a list holding its own copy of an entry still
    // matches as long as the song is the same object.
    static std::vector<Ref<Song>> rowsOf(const Ref<songListsc>& list)
    {
        std::vector<Ref<plit>> rows;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            rows.push_back(list->plit(row));
        return songsOf(rows);
    }
    // The strip built and placed at the top of the canvas, below a drag
    // source.
    Ref<droptargsc> strip()
    {
        makeCanvas(1024, StripTop + 44);
        auto panel = New<droptargsc>();
        panel->Construct();
        canvas->adder(0, panel, 0, StripTop, false, false);
        return panel;
    }
    Ref<fourmodebuttonRA> button(const Ref<droptargsc>& panel, const QString& name) const
    {
        for (const Ref<sc>& child : panel->Controls)
            if (child->s_name == name)
                return platform::Cast<fourmodebuttonRA>(child);
        // ADD_FAILURE records the failure without returning, which FAIL could not do in a function
        // with a return value.
        ADD_FAILURE() << "no button " << name.toStdString();
        return nullptr;
    }
    // Drags the entries with the mouse from a source at the top left onto
    // the middle of the named button.
    void dragOnto(const Ref<droptargsc>& panel, const QString& name, const std::vector<Ref<plit>>& dragged)
    {
        auto source = New<Source>();
        source->wid = 40;
        source->hei = 40;
        source->item = New<InternalDragItem>(QStringLiteral("list"));
        source->item->NoPocture = true;
        source->item->plit = dragged;
        canvas->adder(0, source, 0, 0, false, false);
        const Ref<fourmodebuttonRA> target = button(panel, name);
        // The button's position is relative to the strip, so StripTop is added. The 19 is half the
        // button height of 38.
        const QPoint over(int(target->lef + target->wid / 2), int(StripTop + target->topp + 19));
        QWidget* view = canvas->canvas();
        clock.advanceTicks(60);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 10));
        // This small move, still inside the source, is what starts the drag. The check after it
        // stops the helper early, so that a drag that never began is not mistaken for a drop that
        // was refused.
        QTest::mouseMove(view, QPoint(14, 12));
        ASSERT_EQ(canvas->CurrentDragItem, source->item);
        // The pointer arrives in two moves, so the target has already seen the drag when the
        // button is released.
        QTest::mouseMove(view, over - QPoint(2, 0));
        QTest::mouseMove(view, over);
        QTest::mouseRelease(view, Qt::LeftButton, {}, over);
        EXPECT_FALSE(canvas->CurrentDragItem);
        // The source leaves the canvas so that the next call can put a fresh one in the same
        // place.
        canvas->RemovescItem(source);
    }

    Ref<pprefs> savedPrefs;
    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    std::array<Ref<songListsc>, 2> saved;
    Ref<maw> savedWindow;
    std::array<Ref<complayerview>, 3> savedComp;
    std::array<Ref<deckaltviewsc>, 5> savedDecks;
    // Held here because the globals refer to the views only.
    std::array<Ref<compLayer>, 3> compositions;
    std::array<Ref<DeckView>, 5> decks;
    std::array<Ref<SamplerClass>, 10> savedSamplers;
    Ref<SamplerClass> savedLast;
};

} // namespace

TEST_F(DropTarget, FourteenButtonsInOneRowAsWideAsTheirLabels)
{
    // A placement record of the skin for the strip is not applied.
    const QList<Ref<devPlacement>> savedPlacements = imageModul::devPlacementp;
    auto record = New<devPlacement>();
    record->className = QStringLiteral("droptargsc");
    auto moved = New<devPlacementItem>();
    moved->sn = QStringLiteral("Left");
    moved->l = 500;
    moved->t = 1;
    moved->w = 90;
    moved->h = 20;
    moved->vis = 1;
    record->item.append(moved);
    imageModul::devPlacementp = {record};
    const Ref<droptargsc> panel = strip();
    imageModul::devPlacementp = savedPlacements;
    EXPECT_EQ(panel->wid, 1024);
    EXPECT_EQ(panel->hei, 44);
    EXPECT_EQ(panel->nodevplacement, 1);
    ASSERT_EQ(panel->Controls.size(), 14u);
    // The expected left edge: 3 for the first button, then the previous edge plus its width and a
    // gap of 4. A first button 60 wide puts the second at 67.
    std::int64_t x = 3;
    for (qsizetype k = 0; k < 14; ++k) {
        const auto b = platform::Cast<fourmodebuttonRA>(panel->Controls[std::size_t(k)]);
        SCOPED_TRACE(b->s_name.toStdString());
        EXPECT_EQ(b->s_name, droptargsc::targetNames()[k]);
        EXPECT_EQ(b->label, b->s_name);
        EXPECT_EQ(b->lef, x);
        EXPECT_EQ(b->topp, 3);
        EXPECT_EQ(b->hei, 38);
        EXPECT_TRUE(b->s_AcceptDragAndDrop);
        // The width follows the label.
        EXPECT_GT(b->wid, 24);
        x += b->wid + 4;
    }
    // "Requests" is wider than "Left".
    EXPECT_GT(button(panel, "Requests")->wid, button(panel, "Left")->wid);

    canvas->DrawAll(nullptr, false, 0);
    const QImage shot = grab(canvas, 0, StripTop, 1024, 44);
    EXPECT_TRUE(save(QStringLiteral("drop-strip"), shot));
    // The strip's own background shows between two buttons and under them.
    const auto first = button(panel, "Main Top");
    // The first button covers 3 up to wid + 2 and the gap covers wid + 3 to wid + 6, so wid + 5
    // lies between two buttons. Row 20 crosses the buttons, which run from 3 to 40.
    EXPECT_NE(hosttest::at(shot, int(first->wid / 2), 20), hosttest::at(shot, int(first->wid + 5), 20));
}

TEST_F(DropTarget, APressSaysWhyAndLoadsNothing)
{
    // Declared before the drop because it collects the deck loads, which are then read from
    // userLoads.
    guitest::MawRequests requests;
    const Ref<droptargsc> panel = strip();
    const Ref<fourmodebuttonRA> left = button(panel, "Left");
    clock.advanceTicks(60);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(int(left->lef + 5), StripTop + 20));
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, "Why?");
    EXPECT_LE(windows.messages[0]->autohidesecs, 0) << "it stays until closed";
    EXPECT_TRUE(requests.userLoads.empty());
    // A drop afterwards works as usual.
    const auto dragged = entries(2);
    dragOnto(panel, "Left", dragged);
    // Two entries were dragged, but a deck takes one, so a single load is expected.
    EXPECT_EQ(requests.userLoads.size(), 1u);
}

TEST_F(DropTarget, FiveDraggedEntriesOntoMainTopGoInOrderBelowTheLockedRows)
{
    const Ref<droptargsc> panel = strip();
    // The rows are read before the drop, since they must follow the five new ones in their old
    // order.
    const std::vector<Ref<Song>> before = rowsOf(mawra::sublist);
    const auto dragged = entries(5);
    dragOnto(panel, "Main Top", dragged);
    std::vector<Ref<Song>> expected = songsOf(dragged);
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(rowsOf(mawra::sublist), expected);
    EXPECT_EQ(mawra::sublist->SelectedRows(), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(windows.messages.isEmpty()) << "a drop is no press";

    // With the top row locked they go below it.
    platform::Cast<LockedList>(mawra::sublist)->locked = 1;
    const auto more = entries(5);
    dragOnto(panel, "Main Top", more);
    const std::vector<Ref<Song>> rows = rowsOf(mawra::sublist);
    // Row 0 is still the first song of the earlier drop. The new five fill rows 1 to 5, and what
    // was below moves down.
    EXPECT_EQ(std::vector<Ref<Song>>(rows.begin() + 1, rows.begin() + 6), songsOf(more));
    EXPECT_EQ(rows[0], expected[0]);
    EXPECT_EQ(mawra::sublist->SelectedRows(), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

TEST_F(DropTarget, FiveDraggedEntriesOntoLeftLoadTheFirstOnly)
{
    guitest::MawRequests requests;
    const Ref<droptargsc> panel = strip();
    const auto dragged = entries(5);
    dragOnto(panel, "Left", dragged);
    ASSERT_EQ(requests.userLoads.size(), 1u);
    // In manual mixing the left on-screen deck is deck A; a copy of the
    // first goes there.
    EXPECT_EQ(requests.userLoads[0].first, 0);
    EXPECT_NE(requests.userLoads[0].second, dragged[0]);
    EXPECT_EQ(requests.userLoads[0].second->Song(), dragged[0]->Song());
    EXPECT_EQ(mawra::sublist->ListCount(), 2) << "the playlist is left alone";
}

TEST_F(DropTarget, EveryTargetSendsItsShareToItsReceiver)
{
    guitest::MawRequests requests;
    const Ref<droptargsc> panel = strip();
    const auto dragged = entries(5);
    const std::vector<Ref<Song>> five = songsOf(dragged);
    // The list must have at least n rows, or the start would lie before its beginning. The main
    // playlist has 2 + 5 after the drop.
    const auto tail = [](const Ref<songListsc>& list, std::size_t n) {
        const std::vector<Ref<Song>> rows = rowsOf(list);
        return std::vector<Ref<Song>>(rows.end() - std::ptrdiff_t(n), rows.end());
    };
    // Flattens one composition, folder by folder and part by part, so that an empty result means
    // nothing was dropped in it.
    const auto layerSongs = [this](std::size_t k) {
        std::vector<Ref<Song>> songs;
        for (const auto& folder : compositions[k]->fold)
            for (const auto& part : folder->part)
                for (const auto& layer : part->layer)
                    songs.push_back(layer->item->Song());
        return songs;
    };
    // The checks hold references to the locals above and run right after their own drop. Receivers
    // are not reset between cases, so the single load expected for "Right" also shows that the two
    // cases before it sent none.
    struct Case {
        QString target;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"Main Bot", [&] { EXPECT_EQ(tail(mawra::sublist, 5), five); }},
        {"Requests", [&] { EXPECT_EQ(tail(mawra::requestsbox, 5), five); }},
        {"Right",
         [&] {
             ASSERT_EQ(requests.userLoads.size(), 1u);
             EXPECT_EQ(requests.userLoads[0].first, 1);
         }},
        {"Comp B",
         [&] {
             // A composition copy: a song of its own with the same path.
             ASSERT_EQ(layerSongs(1).size(), 1u);
             EXPECT_NE(layerSongs(1)[0], five[0]);
             EXPECT_TRUE(layerSongs(0).empty());
             EXPECT_TRUE(layerSongs(2).empty());
         }},
        {"Deck E",
         [&] {
             EXPECT_EQ(songsOf(decks[2]->rows()), five);
             // The whole selection is listed, but only its first entry is opened and selected.
             EXPECT_EQ(decks[2]->opened, std::vector<Ref<plit>>{dragged[0]});
             EXPECT_EQ(decks[2]->selected(), 0);
             EXPECT_TRUE(decks[0]->opened.empty());
         }},
        {"Samples",
         [&] {
             // The first sampler becomes the last used one.
             EXPECT_EQ(sampmo::lastsampler, sampmo::Main[0]);
             ASSERT_EQ(samplerkit::loadsOf(sampmo::Main[0]).size(), 1u);
             EXPECT_EQ(samplerkit::loadsOf(sampmo::Main[0])[0].first, -1);
             EXPECT_EQ(samplerkit::loadsOf(sampmo::Main[0])[0].second, dragged[0]);
             EXPECT_EQ(sampmo::Main[0]->editorsetflag1, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        dragOnto(panel, c.target, dragged);
        c.check();
    }
    // A sampler used since keeps the drops.
    sampmo::lastsampler = sampmo::Main[1];
    // A drop without entries must neither load nor change the last used sampler. The drag after it
    // is therefore the only load of the second sampler, and the first keeps its one from the loop.
    button(panel, "Samples")->DropObjectAction(New<InternalDragItem>());
    dragOnto(panel, "Samples", dragged);
    EXPECT_EQ(samplerkit::loadsOf(sampmo::Main[1]).size(), 1u);
    EXPECT_EQ(samplerkit::loadsOf(sampmo::Main[0]).size(), 1u);
}

TEST_F(DropTarget, ADragWithoutEntriesChangesNothing)
{
    guitest::MawRequests requests;
    const Ref<droptargsc> panel = strip();
    for (const QString& name : droptargsc::targetNames())
        button(panel, name)->DropObjectAction(New<InternalDragItem>());
    EXPECT_EQ(mawra::sublist->ListCount(), 2);
    EXPECT_EQ(mawra::requestsbox->ListCount(), 1);
    EXPECT_TRUE(requests.userLoads.empty());
    EXPECT_TRUE(decks[0]->rows().empty());
    EXPECT_FALSE(sampmo::lastsampler);
    EXPECT_TRUE(windows.messages.isEmpty());
    const platform::Variant answer = panel->interfacEvents("Main Top", platform::Variant(New<InternalDragItem>()), 37,
                                                           0, nullptr, false, false);
    // Checked together, these tell a real 0 from a null answer.
    EXPECT_EQ(answer.IntegerValue(), 0);
    EXPECT_FALSE(answer.IsNull());
}

TEST_F(DropTarget, ASingleEntryJoinsTheDeckListOnlyWhenItOpened)
{
    const Ref<droptargsc> panel = strip();
    const auto one = entries(1);
    // The deck refuses the entry: it is asked to open it, but its list stays empty.
    decks[0]->opens = false;
    dragOnto(panel, "Deck C", one);
    EXPECT_EQ(decks[0]->opened, one);
    EXPECT_TRUE(decks[0]->rows().empty());
    decks[0]->opens = true;
    dragOnto(panel, "Deck C", one);
    dragOnto(panel, "Deck C", one);
    // The entry was opened twice more, yet has one row.
    EXPECT_EQ(decks[0]->rows(), one) << "listed once";
    EXPECT_EQ(decks[0]->selected(), 0);
    // Of several, those listed already keep their rows.
    const auto two = entries(2);
    dragOnto(panel, "Deck C", {two[0], one[0], two[1]});
    // Only the two new entries are inserted, at the top and in drag order. one[0] was between them
    // in the drag but is not moved there; it ends up in row 2 because two rows now stand above it.
    EXPECT_EQ(decks[0]->rows(), (std::vector<Ref<plit>>{two[0], two[1], one[0]}));
    EXPECT_EQ(decks[0]->selected(), 0);
}
