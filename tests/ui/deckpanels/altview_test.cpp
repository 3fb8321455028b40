// The alternative deck view on an offscreen canvas with the generated skin:
// its layout in both layouts and both view modes (grabs), the equaliser
// switch, loading batches of entries onto the real engine (null device),
// a missing file, the cue-player load, binding another player, the
// periodic update, the headphone switch, the sample items of the
// transition-sample prelisten decks and the guard of the sample decks.
#include "../kit/host/inputtest.h"
#include "tests/ui/deckwidgets/engineburst.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/files/filelookup.h"
#include "model/lists/openfailed.h"
#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "model/bridge/amo.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/tempocontrolmode.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skin/scrollbarpictures.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/timedigits.h"
#include "ui/kit/values/buttons/filtermodeselectsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/values/sliders/pitchslidersc.h"
#include "ui/kit/values/sliders/volumeslidersc.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "model/lists/plitli.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/pointeditor/xydisp.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

using platform::New;
using platform::Ref;

namespace {

// Keeps each global that the views read or change in a saved member and puts it back in TearDown,
// so one test's settings don't reach the next. Views built through view() are held in made until
// then.
class AltView : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        // The list's scroll bar pieces, as the skin pass makes them.
        Globals::CreateGrophics2();
        imageModul::CreateTimePics();
        savedPrefs = Globals::Prefs;
        // A new preference object per test, so a value set in a test, such as "Hide deck times",
        // goes with it and needs no reset of its own.
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedTab = Globals::ctab;
        Globals::ctab = New<TabClass>();
        Globals::ctab->Constructor(false);
        savedMix = Globals::MixModeValue;
        savedLong = Globals::isLongTimeval;
        // The list settings as the settings pass sets them.
        savedRowHeight = Globals::ListRowHeight;
        Globals::ListRowHeight = 16;
        // The arrays are copied whole, so the references they held before the test stay alive in
        // the saved members until TearDown puts them back.
        savedRegistries = {playbackOptions::deckaltview, playbackOptions::deckaltviewcomp};
        savedPrelisten = playbackOptions::deckaltview_transitionsampleprelisten;
        // The list of failed loads is global. It has to start empty because a test checks its
        // exact size.
        prefmo::openfailedwin.clear();
        // From here on ticks come from the manual clock and move only when a test advances it. The
        // scope is opened last in SetUp and closed first in TearDown, so the base fixture starts
        // and stops on the ordinary clock source.
        clockScope.emplace(clock);
    }
    void TearDown() override
    {
        clockScope.reset();
        // The fixture's own references go before the globals are put back, so a view that only
        // made still holds is destroyed while the test's preferences and tab object are in place.
        made.clear();
        playbackOptions::deckaltview = savedRegistries[0];
        playbackOptions::deckaltviewcomp = savedRegistries[1];
        playbackOptions::deckaltview_transitionsampleprelisten = savedPrelisten;
        // These three pointers are set to null, not to a saved value. A test that needs one of
        // them has to create it itself.
        smpmod::smpPlayViewp = nullptr;
        mawra::fadeview = nullptr;
        mawra::sublist = nullptr;
        Globals::MixModeValue = savedMix;
        Globals::isLongTimeval = savedLong;
        Globals::ListRowHeight = savedRowHeight;
        Globals::ctab = savedTab;
        Globals::Prefs = savedPrefs;
        prefmo::openfailedwin.clear();
        inputtest::Fixture::TearDown();
    }
    // A built view, with the backgrounds the re-skin pass gives it.
    Ref<deckaltviewsc> view(std::int64_t index = 0, std::int64_t mode = 0, const QString& label = QString(),
                            bool noButtons = false, const Ref<compLayer>& composition = nullptr)
    {
        // The composition has to be set between Constructor and Construct, because Construct
        // builds the controls from it: with a composition the strip becomes 512 wide instead of
        // 1024, and the tempo control receives the same composition.
        auto v = New<deckaltviewsc>();
        v->Constructor(index, mode, label, noButtons);
        v->clp = composition;
        v->Construct();
        // The view draws bkA or bkB depending on the equaliser set in use, so both are needed
        // before updateequalizer can be checked through BD().
        v->bkA = imageModul::giffe(QStringLiteral("nvdeckalt"));
        v->bkB = imageModul::giffe(QStringLiteral("nvdeckaltb"));
        made.push_back(v);
        return v;
    }
    // Draws the view and returns its picture, cut to the view's present size, so the picture
    // becomes shorter when the view does. The canvas is made on the first call and only that
    // call's view is added to it; later calls in a test have to pass the same view.
    QImage grab(const Ref<deckaltviewsc>& v)
    {
        if (!canvas) {
            makeCanvas(1024, 150);
            canvas->adder(0, v, 0, 0, false, false);
        }
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(0, 0, int(v->wid), int(v->hei));
    }
    // The child of that name.
    static Ref<sc> child(const deckaltviewsc& v, const QString& name)
    {
        // Gives the first control with that name, or null if there is none, so callers have to
        // check the result before they use it.
        for (const Ref<sc>& c : v.Controls)
            if (c->s_name == name)
                return c;
        return nullptr;
    }

    platform::ManualClock clock{1e9};
    // An optional, so that the clock can be swapped part way through SetUp and back at the start
    // of TearDown. It is declared after the clock it points to and is therefore destroyed before
    // it.
    std::optional<platform::ScopedClockSource> clockScope;
    std::vector<Ref<deckaltviewsc>> made;
    Ref<pprefs> savedPrefs;
    Ref<TabClass> savedTab;
    std::int64_t savedMix = 0;
    std::int64_t savedLong = 0;
    std::int64_t savedRowHeight = 0;
    std::array<std::array<Ref<deckaltviewsc>, 5>, 2> savedRegistries;
    std::array<Ref<deckaltviewsc>, 2> savedPrelisten;
};

// Each expected place is written as text and checked against the child of that name, so a new
// control needs only one more entry in the strings below.
TEST_F(AltView, ControlsStandAtTheirPlacesInBothLayouts)
{
    struct Case {
        std::int64_t mode;
        QString where; // "name@left,top,width,height" of each checked control
    };
    // Entries are split at spaces, so an underscore stands for a space within a name:
    // "four_mid_hi@900,45" checks the child "four mid hi" at left 900, top 45. An entry with two
    // numbers checks only the position, one with four also the size.
    const QString common = "pitchslider@693,3 vol@958,3 gain@820,30 filtq@820,96 hi@891,16 mid@891,56 low@891,96 "
                           "four_hi@900,13 four_mid_hi@900,45 four_mid_low@900,77 four_low@900,109 "
                           "filt@766,16 filtmod@787,22 elapsed@3,125,84,19 remaining@90,125,54,19 "
                           "title@147,127,180,16 percent@329,125,40,16 BPM@371,125,60,19 wavefzoom@439,122,69,21 "
                           "Rev@514,122";
    // Mode 1 has no song list, so the upper waveform widens from 509 to 685 pixels, and the tempo
    // mode and Sync controls move from the top to row 93, below the waveform's end at 3 + 80 = 83.
    // The lower waveform then ends at 3 + 555 = 558, just before the tempo mode control at 561.
    const std::vector<Case> cases{
        {0, "tempomode@515,2,90,21 Sync@608,2 wave@3,3,509,80 wave2@3,85,509,33 " + common},
        {1, "tempomode@561,93,90,21 Sync@654,93 wave@3,3,685,80 wave2@3,85,555,33 " + common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Ref<deckaltviewsc> v = view(0, c.mode);
        EXPECT_EQ(v->wid, 1024);
        EXPECT_EQ(v->hei, 150);
        for (QString spec : c.where.split(' ')) {
            // Applied to the whole entry, which is harmless because the numbers after the @
            // contain no underscore. The loop takes each entry by value, so the table itself is
            // unchanged.
            spec.replace('_', ' ');
            const QString name = spec.section('@', 0, 0);
            const QStringList n = spec.section('@', 1).split(',');
            const Ref<sc> control = child(*v, name);
            ASSERT_TRUE(control) << name.toStdString();
            EXPECT_EQ(control->lef, n[0].toLongLong()) << name.toStdString();
            EXPECT_EQ(control->topp, n[1].toLongLong()) << name.toStdString();
            if (n.size() == 4) {
                EXPECT_EQ(control->wid, n[2].toLongLong()) << name.toStdString();
                EXPECT_EQ(control->hei, n[3].toLongLong()) << name.toStdString();
            }
        }
        EXPECT_EQ(v->list != nullptr, c.mode == 0);
        EXPECT_EQ(v->devPlacementNameExt, c.mode == 1 ? "comp" : "");
        // The order matters here: gain, filter Q, then the three equaliser knobs from the highest
        // index down to 0.
        EXPECT_EQ(v->knob, (std::vector<Ref<knob38RA>>{v->gain, v->filtq, v->eq[2], v->eq[1], v->eq[0]}));
        EXPECT_EQ(v->cueb, v->bm->cueb);
        EXPECT_EQ(v->bm->wid, 1024);
        EXPECT_EQ(v->lpp->ttmode, 2);
        // The link also runs the other way: the deck knows the view that shows it. Right after
        // building, the bound deck is the view's own one.
        EXPECT_EQ(v->pla->cont_bkalt.Get(), v);
        EXPECT_EQ(v->pla, v->dpla);
    }
    // The song list of the ordinary layout beside the tempo control.
    const Ref<deckaltviewsc> v = view(2, 0);
    EXPECT_EQ(v->listview->s_name, "deckalt list");
    // The list fills the gap between its neighbours: it starts below the tempo mode control, which
    // ends at 2 + 21 = 23, and ends at 515 + 172 = 687, short of the pitch slider at 693.
    EXPECT_EQ(v->listview->lef, 515);
    EXPECT_EQ(v->listview->ActualWidth(), 172);
    EXPECT_EQ(v->listview->topp, 27);
    EXPECT_EQ(v->listview->ActualHeight(), 120);
    EXPECT_EQ(v->list->id_, "deckalt_list2");
    EXPECT_EQ(v->listscroll->wid, 18);
    // Without a composition the letters start at C: index 2 gives E here, and index 4 gives G in
    // the next test. With a composition they start at A.
    EXPECT_EQ(v->gain->char_, "E");
    EXPECT_EQ(v->pla->connector, "deckalt");
    EXPECT_EQ(v->placue->connector, "deckalt cue");
    EXPECT_EQ(v->pla->connectorInd, 2);
    EXPECT_EQ(v->pla->cont_bk_mode, 1);
    EXPECT_EQ(v->placue->cont_bk_mode, -1);

    // A newly built view shows the three-band and the four-band knobs together. The forced call
    // leaves one set visible before the picture is taken.
    v->updateequalizer(1);
    const QImage full = grab(v);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-panels", "altview-full", full));
    // The first point lies inside the Sync button, which starts at 608,2; the second is near the
    // view's bottom edge, well away from it.
    EXPECT_NE(full.pixel(632, 12), full.pixel(700, 148)) << "the Sync button is drawn";
}

TEST_F(AltView, LabelsAndCompositionsChangeLettersPlayersAndStrips)
{
    // A label replaces "deckalt" in the deck's connector, the list's name and the list's id, while
    // the cue deck keeps the plain "deckalt cue". The last argument leaves out the strip's options
    // and headphones buttons.
    const Ref<deckaltviewsc> prelisten = view(1, 0, "deckalt transitionsampleprelisten", true);
    EXPECT_EQ(prelisten->pla->connector, "deckalt transitionsampleprelisten");
    EXPECT_EQ(prelisten->placue->connector, "deckalt cue");
    EXPECT_EQ(prelisten->listview->s_name, "deckalt transitionsampleprelisten list");
    EXPECT_EQ(prelisten->list->id_, "deckalt transitionsampleprelisten_list1");
    EXPECT_FALSE(prelisten->bm->options) << "no options button";
    EXPECT_FALSE(prelisten->bm->hdbtn) << "no headphones button";

    const auto composition = New<compLayer>();
    for (std::int64_t index : {0, 1, 2}) {
        const Ref<deckaltviewsc> deck = view(index, 1, QString(), false, composition);
        EXPECT_EQ(deck->gain->char_, QString(QChar(char16_t('A' + index))));
        EXPECT_EQ(deck->bm->wid, 512);
        EXPECT_EQ(deck->bm->devPlacementNameExt, "clp");
        EXPECT_DOUBLE_EQ(deck->pit->shiftkey_moreless_precise, 0.05);
        EXPECT_EQ(deck->tempom->clp, composition);
    }
    EXPECT_EQ(view(4)->gain->char_, "G");

    // An entry dropped on a composition deck's waveform becomes a layer of
    // the composition; the deck's player is not touched.
    const Ref<deckaltviewsc> deck = view(0, 1, QString(), false, composition);
    const auto dropped = New<plit>(New<Song>());
    // Calls the waveform's drop handler directly, in place of a real drag. In a composition deck
    // it leads to the composition, not to the player.
    deck->wave->deckAltdroplisten.Get()->OpenFileE(dropped);
    const auto& parts = composition->CurFold()->part;
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_EQ(parts[0]->layer.size(), 1u);
    EXPECT_EQ(parts[0]->layer[0]->item, dropped);
    EXPECT_FALSE(deck->pla->TheItem);

    // A composition deck's title: the current part's number and the
    // layer's name, the name alone while deck times are hidden, nothing
    // without a layer.
    parts[0]->selected = true;
    // This layer is not the one the drop created. The title takes its name from the layer handed
    // to the deck, and its number from the selected part of the composition, counted from 1.
    auto layer = New<complayerLayer>();
    layer->name = QStringLiteral("Vocals");
    // The composition's point editor follows the waveform of the deck
    // while the deck plays a layer, with the deck's player.
    composition->view = New<complayerview>();
    composition->view->clp = composition.get();
    composition->view->eff = New<transEffDisp>(composition.get());
    composition->view->eff->Construct();
    const Ref<xydisp> points = composition->view->eff->pxydisp;
    // One call binds the layer and the player, rewrites the title and hands the player to the
    // composition's point editor.
    deck->SetPlaExtLcomplayers(layer, deck->dpla);
    EXPECT_EQ(points->pla, deck->dpla);
    EXPECT_EQ(deck->cl, layer);
    EXPECT_EQ(deck->title->TextValue, "1 Vocals");
    // Changing the preference alone doesn't touch the title; Updateplayer reads it again and drops
    // the part number.
    Globals::Prefs->SetInt(QStringLiteral("Hide deck times"), 1);
    deck->Updateplayer();
    EXPECT_EQ(deck->title->TextValue, "Vocals");
    deck->SetPlaExtLcomplayers(nullptr, nullptr);
    EXPECT_FALSE(deck->cl);
    EXPECT_FALSE(points->pla) << "no layer, no waveform to follow";
    composition->view = nullptr;
    EXPECT_EQ(deck->title->TextValue, "");
}

// A view that nobody holds any more goes with everything it built: its
// players, strips, list and waves and the controls that point at its deck;
// a composition deck view with its document and the document's editor
// view; a view bound to another deck with that deck once it is let go.
TEST_F(AltView, AViewLetGoFreesItsPlayersStripsListWavesAndDocument)
{
    // The cases differ in who else points at the view: nobody, the document's editor view, or a
    // deck that was built outside it.
    const struct {
        const char* what;
        bool composition;
        bool bound;
    } cases[] = {
        {"deck view", false, false},
        {"composition deck view", true, false},
        {"deck view bound to another deck", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Weak references, declared outside the block below, so they can be asked after the block
        // whether the objects still exist without keeping them alive.
        std::vector<std::pair<const char*, platform::WeakRef<platform::Object>>> parts;
        // Strips are also held by a global list. The count from before the view is built marks
        // where this test's own entries begin.
        const qsizetype registeredStrips = Globals::bookmarker.size();
        {
            // The block holds the last owning references to the document, the view and the other
            // deck, so its end is the moment they are let go.
            Ref<compLayer> document;
            if (c.composition) {
                document = New<compLayer>();
                document->view = New<complayerview>();
                document->view->clp = document.get();
            }
            // Built by hand and not through view(), because that would store the view in made and
            // keep it alive until TearDown.
            auto v = New<deckaltviewsc>();
            v->Constructor(0, c.composition ? 1 : 0, QString(), false);
            v->clp = document;
            v->Construct();
            // Gives the editor view its link back to the deck view. If that link owned the deck
            // view, the two would keep each other alive and the check after the block would fail.
            if (document)
                document->view->plaview = v;
            // An update and a timer pass come before the release, so that links made only by those
            // calls are covered as well.
            v->Updateplayer();
            v->timer();
            Ref<ppla> other;
            if (c.bound) {
                other = New<ppla>();
                other->Construct(QStringLiteral("deckalt"), 3);
                // Makes the other deck the view's current one, so "deck" and "own deck" below are
                // two objects in this case. In the other cases both names stand for the same deck.
                v->SetPlaExt(other, 0, 0);
                v->timer();
                ASSERT_TRUE(other->cont_bkalt == v);
            }
            parts = {{"view", v},           {"deck", v->pla},         {"own deck", v->dpla},
                     {"cue deck", v->placue}, {"strip", v->bm},        {"loop strip", v->lpp},
                     {"wave", v->wave},
                     {"wave 2", v->wave2},  {"zoom", v->wavefzoom},   {"tempo mode", v->tempom},
                     {"tempo slider", v->pit}, {"volume", v->vol},    {"elapsed", v->elapsed},
                     {"BPM", v->bpm},       {"percent", v->percent},  {"filter mode", v->filtmod}};
            if (document) {
                parts.push_back({"document", document});
                parts.push_back({"editor view", document->view});
            }
            // A reference that was empty from the start would pass the final check without proving
            // anything, so each part has to exist first.
            for (const auto& [name, part] : parts)
                ASSERT_TRUE(part) << name << " built";
            // The strips' entries in the program's list of strips go with
            // the view, as the window's closing drops them.
            while (Globals::bookmarker.size() > registeredStrips)
                Globals::bookmarker.removeLast();
        }
        // With the block left and the strips' global entries dropped, anything still reachable
        // here is held by a reference cycle or by some other owner.
        for (const auto& [name, part] : parts)
            EXPECT_FALSE(part) << name << " still held";
    }
}

TEST_F(AltView, ViewModeOneShowsTheWaveformAlone)
{
    const Ref<deckaltviewsc> v = view(0, 0);
    const QImage full = grab(v);
    // A running count, so the test compares it with its value before the switch and not with a
    // fixed number.
    const std::int64_t layouts = maw::UpdUICount;
    v->setViewMode(1);
    // The height left is the end of the upper waveform: top 3 plus height 80.
    EXPECT_EQ(v->hei, 83);
    EXPECT_EQ(v->containerPage, 1);
    EXPECT_EQ(maw::UpdUICount, layouts + 1) << "the main window lays out again";
    const QImage waveOnly = grab(v);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-panels", "altview-waveonly", waveOnly));
    EXPECT_EQ(waveOnly.height(), 83);
    // The point lies inside the waveform, which covers 3 to 512 across and 3 to 83 down. The
    // points checked next all lie above row 83 too, so they exist in both pictures.
    EXPECT_EQ(waveOnly.pixel(200, 40), full.pixel(200, 40)) << "the waveform is drawn";
    EXPECT_NE(waveOnly.pixel(632, 12), full.pixel(632, 12)) << "the Sync button is not";
    EXPECT_NE(waveOnly.pixel(797, 31), full.pixel(797, 31)) << "nor the filter mode selector";
    // The list covers 515 to 687 across and 27 to 147 down, so this point falls inside it in the
    // full view.
    EXPECT_NE(waveOnly.pixel(590, 60), full.pixel(590, 60)) << "nor the song list";
    v->setViewMode(-1);
    EXPECT_EQ(v->hei, 150);
    EXPECT_EQ(v->containerPage, -1);
    const QImage again = grab(v);
    EXPECT_EQ(again.pixel(632, 12), full.pixel(632, 12));
}

TEST_F(AltView, TheEqualiserSwitchFollowsTheBandCount)
{
    const Ref<deckaltviewsc> v = view(0, 0);
    // The band count is kept outside the view and the fixture doesn't save it, so this test puts
    // it back itself at the end.
    const std::int64_t savedCount = amo::equalizercount();
    const auto shown = [&] {
        // Writes the visible knobs as text, first the three-band set and then the four-band set,
        // with a dash for a hidden one: "333----" means only the three-band knobs show.
        QString s;
        for (const auto& k : v->eq)
            s += k->s_Visibleget() ? '3' : '-';
        for (const auto& k : v->eqfour)
            s += k->s_Visibleget() ? '4' : '-';
        return s;
    };
    EXPECT_EQ(shown(), "3334444") << "both sets until the first call";
    struct Step {
        std::int64_t count;
        std::int64_t force;
        QString shown;
        bool backgroundA;
    };
    // Three bands use the three-band knobs and background A. Four and five bands both use the
    // four-band knobs and background B, yet the remembered count still moves from 4 to 5.
    const std::vector<Step> steps{
        {3, 0, "333----", true},
        {4, 0, "---4444", false},
        {5, 0, "---4444", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        amo::equalizercount(s.count);
        v->updateequalizer(s.force);
        EXPECT_EQ(shown(), s.shown);
        EXPECT_EQ(v->previous_equalizercount, s.count);
        EXPECT_EQ(v->BD(), s.backgroundA ? v->bkA : v->bkB);
    }
    // With an argument this sets the visibility. One three-band knob is shown by hand while the
    // four-band set is in use, as a mark: the unforced call finds the count still at 5 and leaves
    // it, the forced call hides it again.
    v->eq[0]->s_Visibleget(true);
    v->updateequalizer(0);
    EXPECT_TRUE(v->eq[0]->s_Visibleget()) << "an unchanged count changes nothing";
    v->updateequalizer(1);
    EXPECT_FALSE(v->eq[0]->s_Visibleget()) << "force lays the equaliser out again";
    amo::equalizercount(savedCount);
}

// The engine fixture's stop takes a deck with a content flag; the views'
// players are unloaded before it.
struct NoDeck : ppla {
    bool content = false;
};

// The engine with a null device, and WAV files in $HOME.
class AltViewEngine : public AltView {
protected:
    void SetUp() override
    {
        // The base part runs first, since TearDown undoes the two in reverse: the engine stops
        // before the views and globals go.
        AltView::SetUp();
        // A fatal failure in start makes SetUp fail here, and the test body is then not run.
        ASSERT_NO_FATAL_FAILURE(engine.start("altview"));
    }
    void TearDown() override
    {
        // Unloads the view's own deck and cue deck rather than pla, which may be bound to a deck
        // from outside. All of this has to happen before the engine stops.
        for (const Ref<deckaltviewsc>& v : made)
            for (const Ref<ppla>& player : {v->dpla, v->placue})
                player->Reset(false);
        for (const Ref<ppla>& player : others)
            player->Reset(false);
        engine.stop<NoDeck>(nullptr);
        AltView::TearDown();
    }
    // An entry of a new 2 s tone file, titled, with an artist.
    Ref<plit> entry(const QString& name, bool writeFile = true)
    {
        const std::string path = std::string(std::getenv("HOME")) + "/" + name.toStdString() + ".wav";
        // Two seconds of a 330 Hz sine with amplitude 8000, the same in both channels. Without
        // writeFile the entry points at a path where this call puts no file, which is how a
        // missing file is made.
        if (writeFile)
            writeWave16(path, 2 * wavetest::kBurstRate, wavetest::kBurstRate, [](std::uint32_t i) {
                const auto s = std::int16_t(8000 * std::sin(2 * M_PI * 330 * i / double(wavetest::kBurstRate)));
                return std::pair{s, s};
            });
        auto song = New<Song>();
        song->LibraryUniqueID = 1;
        song->path(New<platform::FolderItem>(QString::fromStdString(path))->URLPath());
        auto e = New<plit>(song);
        // The view's title joins artist and title, so an entry "A" is shown as "Artist : A".
        e->SetTitle(name);
        e->Artist(QStringLiteral("Artist"));
        return e;
    }
    static std::vector<Ref<plit>> rows(const deckaltviewsc& v)
    {
        std::vector<Ref<plit>> out;
        for (std::int64_t row = 0; row < v.list->ListCount(); ++row)
            out.push_back(v.list->plit(row));
        return out;
    }

    wavetest::EngineBurst engine;
    // Decks a test builds outside a view have to be added here, or TearDown won't unload them
    // before the engine stops.
    std::vector<Ref<ppla>> others;
};

TEST_F(AltViewEngine, ABatchListsItsEntriesAtTheTopAndLoadsTheFirst)
{
    const Ref<deckaltviewsc> v = view(0, 0);
    const Ref<plit> a = entry("A"), b = entry("B"), c = entry("C");
    v->OpenFileEs({a, b, c}, 0);
    EXPECT_EQ(rows(*v), (std::vector<Ref<plit>>{a, b, c}));
    EXPECT_EQ(v->list->listn(), 0);
    EXPECT_EQ(v->pla->TheItem, a);
    EXPECT_TRUE(v->pla->HasContent()) << "A plays on the engine";
    EXPECT_EQ(v->wave->pla, v->pla);
    EXPECT_EQ(v->title->TextValue, "Artist : A");

    // Entries listed already keep their rows; the new ones go above.
    const Ref<plit> d = entry("D"), e = entry("E");
    // Row order and load order are separate: c is already listed and stays in the last row, d and
    // e go on top in their given order, and d is loaded because it comes first in the batch.
    v->OpenFileEs({d, c, e}, 0);
    EXPECT_EQ(rows(*v), (std::vector<Ref<plit>>{d, e, a, b, c}));
    EXPECT_EQ(v->list->listn(), 0);
    EXPECT_EQ(v->pla->TheItem, d);

    // One entry joins the top once it opened; the same entry again is not
    // listed twice.
    v->OpenFileEsOne(b, 0);
    // The rows are d, e, a, b, c, so b is found at row 3 and selected there; the count stays at 5.
    EXPECT_EQ(v->list->listn(), 3);
    EXPECT_EQ(v->pla->TheItem, b);
    EXPECT_EQ(v->list->ListCount(), 5);
    const Ref<plit> f = entry("F");
    v->OpenFileEsOne(f, 0);
    // An entry that was not listed goes in at row 0, and the selection moves to it.
    EXPECT_EQ(v->list->plit(0), f);
    EXPECT_EQ(v->list->listn(), 0);
    EXPECT_TRUE(prefmo::openfailedwin.isEmpty());
}

TEST_F(AltViewEngine, AMissingFileResetsTheViewAndKeepsTheList)
{
    const Ref<deckaltviewsc> v = view(0, 0);
    const Ref<plit> a = entry("A"), b = entry("B");
    v->OpenFileEs({a, b}, 0);
    // With two arguments this selects a row. Row 1 is chosen because a batch load leaves row 0
    // selected, so a kept selection can be told from one set back to 0.
    v->list->listn(true, 1);
    ASSERT_TRUE(v->pla->HasContent());
    const Ref<plit> gone = entry("Gone", false);
    // Openfile reports the failure through its result, and both this call and the next add an
    // entry to the list of failed loads, hence the size of 2 below. Neither lists the entry,
    // although this one asks for it.
    EXPECT_FALSE(v->Openfile(gone, 0, true));
    v->OpenFileEsOne(gone, 0);
    EXPECT_FALSE(v->pla->HasContent()) << "the deck was reset";
    EXPECT_FALSE(v->pla->TheItem);
    EXPECT_EQ(v->title->TextValue, "");
    EXPECT_EQ(rows(*v), (std::vector<Ref<plit>>{a, b})) << "the list keeps its rows";
    EXPECT_EQ(v->list->listn(), 1) << "and its selection";
    ASSERT_EQ(prefmo::openfailedwin.size(), 2);
    EXPECT_TRUE(prefmo::openfailedwin[0].missing);
    EXPECT_TRUE(prefmo::openfailedwin[0].path.contains("Gone"));
}

TEST_F(AltViewEngine, LoadModesChooseThePlayerAndTheListing)
{
    struct Case {
        std::int64_t mode;
        bool record;
        bool cuePlayer;
        bool listed;
    };
    // Mode 0 lists the entry only when record is set; modes 1, 2 and 3 list it without that, and
    // mode 7 does not list it. Mode 2 alone loads into the cue player.
    const std::vector<Case> cases{
        {0, false, false, false}, {0, true, false, true}, {1, false, false, true},
        {2, false, true, true},   {3, false, false, true}, {7, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Ref<deckaltviewsc> v = view(1, 0);
        const Ref<plit> e = entry("M");
        EXPECT_TRUE(v->Openfile(e, c.mode, c.record));
        const Ref<ppla> target = c.cuePlayer ? v->placue : v->dpla;
        EXPECT_EQ(target->TheItem, e);
        EXPECT_TRUE(target->HasContent());
        EXPECT_EQ(v->pla, v->dpla) << "loading never replaces the view's player";
        // After a cue load, pla and the player shown by the waveform differ: pla stays the view's
        // own deck while the waveform is on the cue deck.
        EXPECT_EQ(v->wave->pla, target) << "the controls follow the loaded player";
        EXPECT_EQ(v->list->ListCount(), c.listed ? 1 : 0);
        if (c.listed) {
            // Another entry of the same song is not listed again.
            auto same = New<plit>(e->Song());
            // A different entry object around the same song still counts as a duplicate, so the
            // list is compared by song and not by entry.
            v->Openfile(same, 1, false);
            EXPECT_EQ(v->list->ListCount(), 1);
        }
    }
    // Without a song list (a composition deck) the deck still loads.
    const Ref<deckaltviewsc> comp = view(0, 1);
    const Ref<plit> x = entry("X");
    // The composition view has a null list, so the batch and the single load both have to work
    // without rows to insert or select.
    comp->OpenFileEs({x, entry("Y")}, 1);
    comp->OpenFileEsOne(x, 3);
    EXPECT_EQ(comp->pla->TheItem, x);
    EXPECT_TRUE(comp->pla->HasContent());
}

TEST_F(AltViewEngine, BindingAnotherPlayerMovesEveryControlToIt)
{
    const Ref<deckaltviewsc> v = view(0, 0);
    auto other = New<ppla>();
    other->Construct(QStringLiteral("deckalt"), 3);
    // Registered straight after it is built, so TearDown unloads it even if a later assertion ends
    // the test.
    others.push_back(other);
    const Ref<plit> o = entry("Other");
    other->OpenFile(FileLookupModule::ResolvePath(o, QString(), false, 0), o, nullptr);
    ASSERT_TRUE(other->HasContent());
    // Gives the names of the links that do not lead to p, so a failure shows which control was
    // left behind and an empty list means all are bound. The last three checks look from the
    // player back to the view and its controls.
    const auto boundTo = [&](const Ref<ppla>& p) {
        QStringList wrong;
        const std::map<QString, bool> checks{
            {"wave", v->wave->pla == p},       {"wave2", v->wave2->pla == p},    {"pit", v->pit->pla1 == p},
            {"vol", v->vol->pla1 == p},        {"filt", v->filt->pla1 == p},     {"filtmod", v->filtmod->pla == p},
            {"tempom", v->tempom->p == p},     {"bpm", v->bpm->pla == p},        {"percent", v->percent->pla == p},
            {"bm", v->bm->p == p},             {"lpp", v->lpp->p == p},          {"elapsed", v->elapsed->pla == p},
            {"view", p->cont_bkalt.Get() == v},      {"pitch", p->cont_pitch == v->pit}, {"tempo", p->cont_tempo == v->tempom},
        };
        for (const auto& [name, ok] : checks)
            if (!ok)
                wrong << name;
        return wrong;
    };
    EXPECT_EQ(boundTo(v->dpla), QStringList());
    v->SetPlaExt(other, 0, 0);
    EXPECT_EQ(v->pla, other);
    EXPECT_EQ(boundTo(other), QStringList());
    EXPECT_EQ(v->title->TextValue, "Artist : Other") << "the refresh shows the new player";

    v->SetPlaExt(nullptr, 0, 0);
    EXPECT_EQ(v->pla, v->dpla) << "no player: back to the view's own";
    EXPECT_EQ(boundTo(v->dpla), QStringList());
    EXPECT_EQ(v->title->TextValue, "");

    // Unlike the binding with 0, this moves the controls but not pla. That holds only until the
    // next timer pass, which sees the difference and binds the controls to pla again.
    v->SetPlaExt(other, 1, 0);
    EXPECT_EQ(v->pla, v->dpla) << "a binding with 1 leaves pla";
    EXPECT_EQ(v->wave->pla, other);
    v->timer();
    EXPECT_EQ(boundTo(v->dpla), QStringList()) << "the next pass binds pla again";
}

TEST_F(AltViewEngine, ThePeriodicUpdateShowsThePlayersTimeAndState)
{
    const Ref<deckaltviewsc> v = view(0, 0);
    const Ref<plit> a = entry("A");
    ASSERT_TRUE(v->Openfile(a, 1, false));
    // The length may not be known as soon as Openfile returns, so the test waits until almost all
    // of the 2 s are reported.
    ASSERT_TRUE(guitest::waitUntil([&] { return v->pla->Duration() > 1.9; }, 10000));
    // Moves the deck to a time, waits until it reports a position within 0.05 s of it, and only
    // then runs the timer pass that writes the displays. Reading them sooner could give the old
    // text.
    const auto at = [&](double seconds) {
        v->pla->Position(true, false, 0, seconds);
        EXPECT_TRUE(guitest::waitUntil([&] { return std::abs(v->pla->Position(0) - seconds) < 0.05; }, 5000));
        v->timer();
        return std::pair{v->elapsed->disp, v->remaining->disp};
    };
    const auto first = at(0.5);
    const auto later = at(1.5);
    EXPECT_FALSE(first.first.isEmpty());
    EXPECT_NE(first.first, later.first) << "the elapsed time follows the player";
    EXPECT_NE(first.second, later.second) << "and so does the time left";
    EXPECT_EQ(v->title->TextValue, "Artist : A");
    EXPECT_TRUE(v->remaining->Remaining);

    // A click on the elapsed display steps the precision; Updateplayer gives
    // it to the display.
    Globals::isLongTimeval = 2;
    v->Updateplayer();
    EXPECT_EQ(v->elapsed->ShowMS, 2);
    EXPECT_EQ(v->remaining->ShowMS, 0) << "the remaining display keeps its own";

    EXPECT_TRUE(guitest::saveScreen("ui-deck-panels", "altview-loaded", grab(v)));

    // Reset(0) unloads both players.
    ASSERT_TRUE(v->Openfilecue(a, 0));
    EXPECT_TRUE(v->placue->HasContent());
    // Both players are loaded by now, so each of the two checks below can only pass through this
    // call.
    v->Reset(0);
    EXPECT_FALSE(v->pla->HasContent());
    EXPECT_FALSE(v->placue->HasContent());
    EXPECT_EQ(v->title->TextValue, "");
    const QImage image = grab(v);
    EXPECT_TRUE(guitest::saveScreen("ui-deck-panels", "altview-reset", image));
}

TEST_F(AltView, HeadphonesTwiceLeaveTheSendAsItWas)
{
    const Ref<deckaltviewsc> v = view(0, 0);
    // A reference to the deck's live settings, so each later read sees what the button press
    // changed.
    pplaSettings& settings = *v->pla->Settingsp;
    EXPECT_EQ(settings.swit[0], 0);
    v->Headphones();
    EXPECT_EQ(settings.swit[0], 1);
    v->Headphones();
    EXPECT_EQ(settings.swit[0], 0);
    // The direction is set to a known 0 first. The test then asks only for a value other than 0,
    // not for a particular one.
    v->pla->pst()->reverse = 0;
    v->Reverse();
    EXPECT_NE(v->pla->pst()->reverse, 0) << "Rev turns the direction";
}

// The two transition-sample prelisten decks, the sample player with its
// selected slot and the transition on display.
class SampleItems : public AltView {
protected:
    void SetUp() override
    {
        AltView::SetUp();
        // These views get Constructor but not Construct: SetSmpItem is called on them without any
        // controls. Their place in the registry is the deck number the cases below refer to.
        for (std::size_t k = 0; k < 2; ++k) {
            auto v = New<deckaltviewsc>();
            v->Constructor(std::int64_t(k), 0, QStringLiteral("deckalt transitionsampleprelisten"), true);
            made.push_back(v);
            playbackOptions::deckaltview_transitionsampleprelisten[k] = v;
        }
        smpmod::smpPlayViewp = New<smpmod::smpPlayViewsc>();
        smpmod::smpPlayViewp->wave = New<CountingWave>();
        mawra::fadeview = New<transViewsc>();
        outgoing = New<plit>(New<Song>());
        // The entry whose sample slots SetSmpItem fills is the transition's first item, so the
        // test keeps its own reference to look at the slots.
        mawra::fadeview->item[0] = outgoing;
        Globals::MixModeValue = 2;
    }
    // Counts the calls of Reset in place of carrying them out, so a test can see that a reload was
    // asked for without any sound being loaded.
    class CountingWave : public smpmod::smpPlayWavesc {
    public:
        void Reset() override { ++resets; }
        int resets = 0;
    };
    // The cast holds because SetUp puts a CountingWave into the player. A test that replaced the
    // wave with another type would break it.
    int resets() const { return static_cast<CountingWave&>(*smpmod::smpPlayViewp->wave).resets; }
    Ref<plit> outgoing;
};

TEST_F(SampleItems, ALoadOnTheSelectedSlotsDeckStoresACopy)
{
    const auto song = New<Song>();
    struct Case {
        const char* what;
        std::size_t deck;
        std::int64_t selected;
        std::int64_t mixMode;
        // A function and not a value, so that each case gets a fresh entry. The last case captures
        // the song being loaded, to have the slot hold that same song.
        std::function<Ref<plit>()> held; // the slot's sample before
        double length;                   // the slot's length before
        bool stored;
        double lengthAfter;
    };
    // A copy is stored only in mix mode 2, on the deck whose number equals the selected slot, and
    // when the slot doesn't already hold that song. A slot that held another track gets a length
    // of 1.5 if it had 0, and keeps a length such as 2; an empty slot stays at 0.
    const std::vector<Case> cases{
        {"the other slot selected", 1, 0, 2, [] { return nullptr; }, 0, false, 0},
        {"manual mix", 0, 0, 0, [] { return nullptr; }, 0, false, 0},
        {"semi-automatic mix", 0, 0, 1, [] { return nullptr; }, 0, false, 0},
        {"an empty slot", 0, 0, 2, [] { return nullptr; }, 0, true, 0},
        {"slot 1 on its own deck", 1, 1, 2, [] { return nullptr; }, 0, true, 0},
        {"another track, no length", 0, 0, 2, [] { return New<plit>(New<Song>()); }, 0, true, 1.5},
        {"another track, a length", 0, 0, 2, [] { return New<plit>(New<Song>()); }, 2, true, 2},
        {"the same song", 0, 0, 2, [&] { return New<plit>(song); }, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t slot = std::size_t(c.selected);
        // Clears both the slots and what the previous case stored in them, as all cases share the
        // one outgoing entry.
        outgoing->smp = {};
        outgoing->smp[slot] = c.held();
        const Ref<plit> before = outgoing->smp[slot];
        outgoing->smpPlay[slot][1] = c.length;
        smpmod::smpPlayViewp->wave->sind = c.selected;
        Globals::MixModeValue = c.mixMode;
        // The counter runs on across the cases, so only the difference is checked.
        const int resetsBefore = resets();
        const Ref<plit> loading = New<plit>(song);
        const Ref<plit> result =
            playbackOptions::deckaltview_transitionsampleprelisten[c.deck]->SetSmpItem(nullptr, loading);
        EXPECT_EQ(bool(result), c.stored);
        EXPECT_DOUBLE_EQ(outgoing->smpPlay[slot][1], c.lengthAfter);
        if (c.stored) {
            EXPECT_EQ(outgoing->smp[slot], result);
            // The result is a new entry around the same song, so later changes to the loaded
            // entry's own fields don't reach the stored sample.
            EXPECT_NE(result, loading) << "a copy";
            EXPECT_EQ(result->Song(), song);
            EXPECT_EQ(resets(), resetsBefore + 1) << "the sample player reloads";
        } else {
            EXPECT_EQ(outgoing->smp[slot], before);
            EXPECT_EQ(resets(), resetsBefore);
        }
    }
    // No transition on display, or nothing to load: nothing stored.
    mawra::fadeview->item[0] = nullptr;
    // With no outgoing entry there is no slot to write to, and the call gives null. The item is
    // put back before the next check, so that one fails only for the missing entry to load.
    EXPECT_FALSE(playbackOptions::deckaltview_transitionsampleprelisten[0]->SetSmpItem(nullptr, New<plit>(song)));
    mawra::fadeview->item[0] = outgoing;
    EXPECT_FALSE(playbackOptions::deckaltview_transitionsampleprelisten[0]->SetSmpItem(nullptr, nullptr));
    // Any other view stores nothing, without asking for a transition view.
    mawra::fadeview = nullptr;
    // The transition view is null by now, so this call would fail on it if an ordinary view looked
    // there before finding out that it is not a prelisten deck.
    const Ref<deckaltviewsc> other = view(0, 0);
    EXPECT_FALSE(other->SetSmpItem(nullptr, New<plit>(song)));
}

TEST_F(AltView, TheSampleDecksAreGuardedInAutomaticMode)
{
    mawra::fadeview = New<transViewsc>();
    mawra::sublist = New<songListsc>();
    mawra::sublist->Construct();
    mawra::sublist->Current = New<plitlivie>(New<plitli>());
    // Index 3 without a composition is the deck with the letter F.
    const Ref<deckaltviewsc> deckF = view(3, 0);
    struct Case {
        std::int64_t mixMode;
        bool headphonesAfter;
    };
    // In mode 2 one timer pass turns the headphone send off on both the deck and its cue deck; in
    // mode 0 both stay on. The send is switched on again before each case.
    for (const Case& c : std::vector<Case>{{2, false}, {0, true}}) {
        SCOPED_TRACE(c.mixMode);
        Globals::MixModeValue = c.mixMode;
        deckF->pla->Settingsp->swit[0] = 1;
        deckF->placue->Settingsp->swit[0] = 1;
        deckF->timer();
        EXPECT_EQ(deckF->pla->Settingsp->swit[0], c.headphonesAfter ? 1 : 0);
        EXPECT_EQ(deckF->placue->Settingsp->swit[0], c.headphonesAfter ? 1 : 0);
    }
    // The refresh for a valid sample of the top entry runs at once, then at
    // most once per 40 ticks, in any mix mode.
    auto top = New<plit>(New<Song>());
    // A slot counts as valid when it holds an entry and its first play value is not -1; here that
    // value is 0.
    top->smp[0] = New<plit>(New<Song>());
    top->smpPlay[0][0] = 0;
    mawra::sublist->bInsertRow(0, top, false, false, true);
    // The timer looks at the list's top row, so the test makes sure first that the new entry
    // really is there.
    ASSERT_EQ(mawra::sublist->AudioItemT(0, 0), top);
    deckF->timer();
    EXPECT_EQ(deckF->tt1, platform::Ticks()) << "the first pass refreshes";
    // Holds the tick of the latest refresh, and the mix mode is still 0 from the last case above,
    // so the refresh doesn't depend on mode 2.
    const std::int64_t first = deckF->tt1;
    clock.advanceTicks(40);
    deckF->timer();
    // The limit is strict: after exactly 40 ticks nothing happens, and one tick more, 41, lets the
    // next refresh through.
    EXPECT_EQ(deckF->tt1, first) << "not before more than 40 ticks";
    clock.advanceTicks(1);
    deckF->timer();
    EXPECT_EQ(deckF->tt1, first + 41);
    top->smpPlay[0][0] = -1;
    // Well over the 40 ticks, so the missing refresh can only come from the slot's -1 and not from
    // the time limit.
    clock.advanceTicks(100);
    deckF->timer();
    EXPECT_EQ(deckF->tt1, first + 41) << "a slot marked -1 is no valid sample";
}

} // namespace
