// Composition parts and layers: the length arithmetic, new objects, copies
// and links, edit-any groups, the effect-point lock, the numbering of parts
// across folders, the copy buffer and the binding to the engine (a recording
// stand-in library for the numbers sent, the real library for the pair's
// counter and the handles that a move into the storage drops).
#include "compositiontest.h"

#include "base/globals/appstate.h"
#include "composition/complayercopy.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/pointarrc.h"
#include "model/effects/pointxylist.h"
#include "model/lists/clstreaminfo.h"
#include "model/songs/bookmarks.h"
#include "model/transitions/pointarr.h"
#include "platform/softlib.h"

#include <cstdint>
#include <utility>

namespace {

using namespace comptest;

// A deck whose output tempo is fixed.
class SpeedDeck : public ppla {
public:
    explicit SpeedDeck(double speed) : speed_(speed) {}
    // Stands in for the deck's real tempo, so the scaled lengths can be worked out by hand: 10 s
    // at a speed of 1.25 last 8 s.
    double OutputTempo() override { return speed_; }

private:
    double speed_;
};

// A layer whose player plays at the speed.
Ref<complayerLayer> layerAtSpeed(double speed)
{
    // The speed is reached through a chain, from the layer's entry to its player state, the
    // state's stream info and the deck there. Each link must exist before the next is set, hence
    // pstCreateIf() first.
    auto entry = New<plit>(New<Song>());
    const Ref<pplastate>& state = entry->pstCreateIf();
    state->clstreaminfop = New<clStreamInfo>();
    state->clstreaminfop->pla = New<SpeedDeck>(speed);
    auto layer = New<complayerLayer>();
    layer->item = entry;
    return layer;
}

// Builds a part by writing the fields directly, so no setter converts anything and mode, seconds
// and count can disagree on purpose. As the tables below show, mode 0 counts in seconds, and modes
// 1 to 4 in units of 4, 2, 1 and half a beat.
Ref<compLayerPart> partOf(std::int64_t mode, double bpm, double secs, std::int64_t count)
{
    auto p = New<compLayerPart>();
    p->lenmodev = mode;
    p->bpmv = bpm;
    p->lenv = secs;
    p->lenbpmv = count;
    return p;
}

// The parts need the settings their deck states read.
class CompositionPartsLength : public Fixture {};
class CompositionPartsLock : public Fixture {};
class CompositionPartsEngine : public Fixture {};

TEST_F(CompositionPartsLength, LengthsConvertBetweenSecondsAndUnits)
{
    auto p = partOf(0, 120, 10, 0);
    // Changing the mode converts the stored length to the new unit: 10 s at 120 bpm, half a second
    // a beat, are 20 beats. Going back to mode 0 turns 20 beats into 10 s again, so the round trip
    // loses nothing here.
    p->lenMode(3);
    EXPECT_EQ(p->lenbpmv, 20);
    p->lenMode(0);
    EXPECT_DOUBLE_EQ(p->lenv, 10);

    // mode, bpm, lenbpmv: lenSecs and the bar text.
    struct Row {
        std::int64_t mode;
        double bpm;
        std::int64_t count;
        double secs;
        const char* text;
    };
    // The first row traced: 11 half beats of 0.25 s are 2.75 s; 8 of them fill a bar, which leaves
    // 3, one beat and one half beat, so "1.1.1". Fields that are zero at the end are dropped, as
    // in "1.2" and "2". Mode 0 answers the stored seconds and the text "0"; the unknown mode 7
    // gives 0 and an empty text.
    for (const Row& row : {Row{4, 120, 11, 2.75, "1.1.1"}, Row{4, 120, 12, 3, "1.2"}, Row{4, 120, 16, 4, "2"},
                           Row{2, 120, 3, 3, "1.2"}, Row{2, 120, 4, 4, "2"}, Row{3, 120, 6, 3, "1.2"},
                           Row{1, 60, 2, 8, "2"}, Row{0, 120, 5, 7, "0"}, Row{7, 120, 5, 0, ""}}) {
        // Every row stores 7 seconds as well, so a length taken from lenv instead of the count
        // would show up as 7. Only the row in mode 0 expects that.
        const auto q = partOf(row.mode, row.bpm, 7, row.count);
        EXPECT_DOUBLE_EQ(q->lenSecs(), row.secs) << row.mode << " " << row.count;
        EXPECT_EQ(q->Len4S(), QString::fromLatin1(row.text)) << row.mode << " " << row.count;
    }

    // Typed texts: the third field is not read.
    struct Typed {
        std::int64_t mode;
        const char* text;
        std::int64_t count;
    };
    // In mode 4 "1.1.1" gives 8 + 2 = 10, one less than the 11 that print as this same text above,
    // so text and count do not round-trip there. In mode 2 the second field is still in beats:
    // "1.2" is 2 + 1 = 3 half bars. Parsing stops at the first character that is no digit: "3x" is
    // 3 and "x" is 0.
    for (const Typed& row : {Typed{4, "1.1.1", 10}, Typed{3, "1.1", 5}, Typed{2, "1.2", 3}, Typed{1, "3x", 3},
                             Typed{3, "x", 0}}) {
        // The count starts at 99, so a row passes only if the text really overwrote it, including
        // the one that yields 0.
        const auto q = partOf(row.mode, 120, 0, 99);
        q->LenBPMFromString(QString::fromLatin1(row.text));
        EXPECT_EQ(q->lenbpmv, row.count) << row.text;
    }
    const auto seconds = partOf(0, 120, 4, 99);
    seconds->LenBPMFromString(QStringLiteral("2.2"));
    EXPECT_EQ(seconds->lenbpmv, 99) << "the seconds mode has no bar text";

    // Seconds given in beats round to the nearest whole beat.
    const auto beats = partOf(3, 120, 0, 0);
    // At 120 bpm 1.3 s are 2.6 beats, which become 3, and the 1.2 s below are 2.4 beats, which
    // become 2. The pair lies on both sides of the half, so plain truncation or rounding up would
    // fail one of them.
    beats->len(1.3);
    EXPECT_EQ(beats->lenbpmv, 3);
    beats->len(1.2);
    EXPECT_EQ(beats->lenbpmv, 2);

    // Without a tempo the seconds hold in every mode.
    const auto noTempo = partOf(3, 0, 6, 4);
    EXPECT_DOUBLE_EQ(noTempo->lenSecs(), 6);
    // With a tempo of 0 there is no beat length to divide by, so the setter writes the seconds
    // although the mode is beats, and the count of 4 keeps its old value.
    noTempo->len(9);
    EXPECT_DOUBLE_EQ(noTempo->lenv, 9);
    EXPECT_EQ(noTempo->lenbpmv, 4);
    EXPECT_DOUBLE_EQ(noTempo->bpmAsSecs(0, -1, 0), 0);
    // The offset is stored in units that depend on the tempo, so at 0 bpm it ends at 0 and not at
    // infinity.
    noTempo->gridAdjustSecs(1.5);
    EXPECT_DOUBLE_EQ(noTempo->gridAdjustv, 0);
}

TEST_F(CompositionPartsLength, GridOffsetsAndScalingToTheFirstLayer)
{
    auto p = partOf(3, 120, 0, 8);
    p->gridAdjustSecs(0.75);
    EXPECT_DOUBLE_EQ(p->gridAdjustSecs(), 0.75);
    p->gridModev = 2;
    EXPECT_DOUBLE_EQ(p->gridAdjust(), 0) << "no layer is selected";
    // In grid mode 2 the offset belongs to the selected layer. None is selected, so the getter
    // answers 0 and this write is dropped. The part's own offset stays at 0.75 s divided by a bar
    // of 4 beats of 0.5 s, which is 0.375.
    p->gridAdjust(3);
    EXPECT_DOUBLE_EQ(p->gridAdjustv, 0.75 / (4 * 0.5));
    // Modes 0 and 1 share one text. The comma expression sets the mode first and then reads the
    // text, which keeps both steps in one check.
    for (std::int64_t mode : {0, 1})
        EXPECT_EQ((p->gridLenMode = mode, p->gridLenModeAsString()), QStringLiteral("1/1"));
    // A mode of 5 has no text and gives an empty string, not an error.
    p->gridLenMode = 5;
    EXPECT_EQ(p->gridLenModeAsString(), QString());

    auto s = partOf(0, 100, 10, 0);
    // Makes the length follow the speed of the part's first layer. While the list of layers is
    // empty the factor has no source, and the plain length is returned.
    s->scaleLengthToRatev = 1;
    EXPECT_DOUBLE_EQ(s->lenSecsScaled(), 10) << "no layer: nothing to follow";
    // At speed 1.25 the 10 s take 10 / 1.25 = 8 s, while the tempo rises to 100 * 1.25 = 125 bpm.
    // The two setters below go the other way, 125 / 1.25 = 100 and 8 * 1.25 = 10, so the fields
    // keep holding unscaled values.
    s->layer.push_back(layerAtSpeed(1.25));
    EXPECT_DOUBLE_EQ(s->lenSecsScaled(), 8);
    EXPECT_DOUBLE_EQ(s->bpmScaled(), 125);
    s->bpmFromScaled(125);
    EXPECT_DOUBLE_EQ(s->bpmv, 100);
    s->lenFromScaled(8);
    EXPECT_DOUBLE_EQ(s->lenv, 10);
    s->scaleLengthToRate(0);
    EXPECT_DOUBLE_EQ(s->lenv, 10) << "the stored length stays";
    EXPECT_DOUBLE_EQ(s->lenSecsScaled(), 10);
}

// Shared builders for tests that need a document. They only fill in fields and lists; none of them
// calls update(), so handles stay null unless a test sets them.
class CompositionParts : public Fixture {
protected:
    // A layer on its own WAV file with the link and edit-any numbers.
    Ref<complayerLayer> track(const QString& wav, std::int64_t link, std::int64_t group = 0)
    {
        auto layer = New<complayerLayer>(wavEntry(wav));
        layer->link = link;
        layer->editAny = group;
        return layer;
    }
    // A document with the editor's player, which plays the layers here.
    static Ref<compLayer> withPlayer()
    {
        // A new document already has one folder, which is why tests use folder 0 without adding
        // it.
        const Ref<compLayer> d = New<compLayer>();
        d->clextp->plav = New<ppla>();
        d->clextp->plav->DefaultPlayerState = New<pplastate>();
        d->clextp->plav->tempostate = New<pplastate>();
        return d;
    }
    // Puts a new part at the end of a folder. The part holds a plain pointer back to its document,
    // so the document has to outlive each use of that pointer. The folder must exist already,
    // since the index is not checked.
    Ref<compLayerPart> placed(const Ref<compLayer>& d, std::int64_t folder, const QString& name)
    {
        auto p = New<compLayerPart>();
        p->name = name;
        p->clp = d.get();
        d->fold[std::size_t(folder)]->part.push_back(p);
        return p;
    }
    // Link numbers in list order, so one comparison checks both the numbers and the order of the
    // layers.
    static std::vector<std::int64_t> links(const compLayerPart& p)
    {
        std::vector<std::int64_t> out;
        for (const Ref<complayerLayer>& l : p.layer)
            out.push_back(l->link);
        return out;
    }
    static std::vector<std::int64_t> groups(const compLayerPart& p)
    {
        std::vector<std::int64_t> out;
        for (const Ref<complayerLayer>& l : p.layer)
            out.push_back(l->editAny);
        return out;
    }
};

TEST_F(CompositionParts, NewPartsAndLayersStartFromTheirDefaults)
{
    // The storage flag changes the name; the other defaults checked here are the same for both
    // kinds of part.
    for (bool storage : {false, true}) {
        const compLayerPart p(storage);
        EXPECT_EQ(p.name, storage ? QStringLiteral("storage") : QStringLiteral("part"));
        EXPECT_EQ(p.gain, 0.5);
        EXPECT_EQ(p.crossfv, 0.5);
        EXPECT_EQ(p.fadein, 0.075);
        EXPECT_EQ(p.fadeout, 0.075);
        EXPECT_EQ(p.fadeinoutmax, 3);
        EXPECT_EQ(p.lenvout, 0.5);
        // An assertion that ends the test, because the next line reads through both pointers.
        ASSERT_TRUE(p.effItem && p.effItem->pst());
        EXPECT_EQ(p.effItem->pst()->clMode, 1);
        EXPECT_TRUE(p.layer.empty());
        // The two halves and the pair that joins them start as null. Code that talks to the engine
        // relies on this to tell an unbound part from a bound one.
        EXPECT_EQ(p.xh[0], nullptr);
        EXPECT_EQ(p.xh[1], nullptr);
        EXPECT_EQ(p.xhab, nullptr);
        EXPECT_EQ(p.currentfxintv, (std::vector<std::int64_t>{0, 0, 0, 0}));
    }

    auto layer = New<complayerLayer>();
    EXPECT_EQ(layer->indd, -1);
    EXPECT_TRUE(layer->name.isEmpty());
    ASSERT_EQ(layer->effItem.size(), 1u);
    EXPECT_EQ(layer->effItem[0]->pst()->clMode, 1);
    const Ref<plit> entry = wavEntry(QStringLiteral("named.wav"));
    entry->Song()->SetTitle(QStringLiteral("Tune"));
    // Besides taking the title as the layer's name, setItem gives the entry a player state, points
    // that state back at the entry and attaches a stream info. The checks below read all of these.
    layer->setItem(entry, 0);
    EXPECT_EQ(layer->name, QStringLiteral("Tune"));
    ASSERT_TRUE(entry->pst());
    EXPECT_EQ(entry->pst()->clMode, 1);
    EXPECT_EQ(entry->pst()->pl_clp, entry);
    EXPECT_TRUE(entry->pst()->clstreaminfop);
    const Ref<plit> other = wavEntry(QStringLiteral("other.wav"));
    other->Song()->SetTitle(QStringLiteral("Other"));
    // The second argument decides about the name alone: the entry is replaced either way. The
    // titles differ, so a name that was taken over by mistake would be seen.
    layer->setItem(other, 1);
    EXPECT_EQ(layer->name, QStringLiteral("Tune")) << "keep 1 keeps the name";
    EXPECT_THROW(layer->setItem(nullptr, 0), platform::MissingObjectException);
}

TEST_F(CompositionParts, CopiesGetFreshLinksAndLeaveTheirGroupUnlessAsked)
{
    const Ref<compLayer> d = New<compLayer>();
    const Ref<compLayerPart> source = placed(d, 0, QStringLiteral("Verse"));
    for (auto [wav, link] : {std::pair{"a", 1}, {"b", 1}, {"c", 2}, {"d", 2}})
        source->addLayerL(track(QString::fromLatin1(wav) + ".wav", link));
    // These values sort the settings into two kinds. The group, the disabled flag and the effect
    // lock must not reach a plain copy, whereas repeats, tempo, length and grid must.
    source->editAnyp = 5;
    source->disabledv = 1;
    source->fxLenLock = 4;
    source->nrepeatsv = 3;
    source->bpmv = 128;
    source->lenmodev = 3;
    source->lenbpmv = 16;
    source->gridLenMode = 4;

    const Ref<compLayerPart> copy = source->Duplicate(0);
    // Links 1 and 2 are in use, so the copied pairs get 3 and 4. Layers linked to each other in
    // the source stay linked in the copy, but not to the source, whose own numbers remain as they
    // were.
    EXPECT_EQ(links(*copy), (std::vector<std::int64_t>{3, 3, 4, 4}));
    EXPECT_EQ(links(*source), (std::vector<std::int64_t>{1, 1, 2, 2}));
    EXPECT_EQ(copy->editAnyp, 0);
    EXPECT_EQ(source->Duplicate(1)->editAnyp, 5);
    EXPECT_EQ(copy->name, QStringLiteral("Verse"));
    EXPECT_EQ(copy->disabledv, 0);
    EXPECT_FALSE(copy->lockFXP());
    EXPECT_EQ(copy->nrepeatsv, 3);
    // Both are 16 beats at 128 bpm, 7.5 s, which needs mode, tempo and count to have been copied
    // together.
    EXPECT_EQ(copy->lenSecs(), source->lenSecs());
    EXPECT_EQ(copy->gridLenMode, 4);
    // The copy belongs to no document until a caller places it in one and sets the pointer.
    EXPECT_EQ(copy->clp, nullptr);
    ASSERT_EQ(copy->layerCount(), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(copy->layer[i], source->layer[i]);
        EXPECT_NE(copy->layer[i]->item, source->layer[i]->item);
        // Two layers sharing one stream info would push their values into the same engine object,
        // so each copied layer needs its own.
        const Ref<clStreamInfo>& own = copy->layer[i]->item->pst()->clstreaminfop;
        EXPECT_TRUE(own && own != source->layer[i]->item->pst()->clstreaminfop) << "a stream info of its own";
        EXPECT_EQ(copy->layer[i]->cp, nullptr);
        EXPECT_EQ(copy->layer[i]->indd, -1);
    }
    EXPECT_NE(copy->effItem, source->effItem);
    EXPECT_NE(copy->effItem->pst(), source->effItem->pst());

    // A layer linked only to a layer of another part loses its link.
    const Ref<compLayerPart> lone = placed(d, 0, QStringLiteral("Lone"));
    lone->addLayerL(track(QStringLiteral("e.wav"), 7));
    placed(d, 0, QStringLiteral("Partner"))->addLayerL(track(QStringLiteral("f.wav"), 7));
    // The copy looks for link partners among the layers copied with it. Here 7 has its partner in
    // another part, so the single layer ends with 0, which means not linked.
    EXPECT_EQ(links(*lone->Duplicate(0)), (std::vector<std::int64_t>{0}));

    // Linking the selected layers takes a fresh link.
    source->layer[0]->selected = true;
    source->layer[2]->selected = true;
    // The selected layers 0 and 2 leave their old pairs and get 3. Link 7 is in use in two other
    // parts, so a fresh number is not simply one above the document's highest.
    source->LinkSelected(0);
    EXPECT_EQ(links(*source), (std::vector<std::int64_t>{3, 1, 3, 2}));
    EXPECT_TRUE(source->allSelectedAreLinked());
    // The argument 1 unlinks instead. Layers 1 and 3 keep the links 1 and 2 although their
    // partners are gone, because only selected layers are changed.
    source->LinkSelected(1);
    EXPECT_EQ(links(*source), (std::vector<std::int64_t>{0, 1, 0, 2}));
}

TEST_F(CompositionParts, TheSelectedLayersAnswerTogether)
{
    auto p = New<compLayerPart>();
    for (const char* wav : {"a.wav", "b.wav", "c.wav"})
        p->addLayerL(track(QString::fromLatin1(wav), 0));
    // With nothing selected the questions disagree on purpose: "all disabled" and "all mute" hold
    // for an empty selection, but "all linked" and "all have edit-any" do not. Callers can't use
    // one of them to find out whether anything is selected.
    EXPECT_TRUE(p->allSelectedAreDisabled(0));
    EXPECT_FALSE(p->allSelectedAreLinked());
    EXPECT_EQ(p->allSelectedHaveEditAny(), 0);
    EXPECT_TRUE(p->AllSelectedMute());
    EXPECT_FALSE(p->AnySelectedMute());

    p->layer[0]->selected = p->layer[1]->selected = true;
    struct Row {
        std::int64_t linkA, linkB;
        bool linked;
    };
    // Linked means one shared number above 0: 5 and 6 are both links but not the same one, and a 0
    // next to a 5 is an unlinked layer.
    for (const Row& row : {Row{5, 5, true}, Row{5, 6, false}, Row{5, 0, false}}) {
        p->layer[0]->link = row.linkA;
        p->layer[1]->link = row.linkB;
        EXPECT_EQ(p->allSelectedAreLinked(), row.linked) << row.linkA << " " << row.linkB;
    }
    p->layer[0]->editAny = 3;
    p->layer[1]->editAny = 4;
    p->layer[1]->editanytype = 1;
    // Unlike links, the group numbers need not match: 3 and 4 are both set, and that is enough.
    // The effects variant says no, since only one of the two layers has editanytype 1.
    EXPECT_EQ(p->allSelectedHaveEditAny(), 1);
    EXPECT_EQ(p->allSelectedHaveEditAnyFX(), 0);
    p->layer[0]->mute = true;
    EXPECT_TRUE(p->AnySelectedMute());
    EXPECT_FALSE(p->AllSelectedMute());

    // Layers 0 and 1 are selected, so layer 2 keeps its 0. UnsoloAll below is different: it clears
    // the solo flag of layer 2 although that layer is not selected.
    p->DisableSelected(1);
    EXPECT_EQ(p->layer[0]->disabledv, 1);
    EXPECT_EQ(p->layer[2]->disabledv, 0);
    EXPECT_TRUE(p->allSelectedAreDisabled(0));
    p->layer[2]->solo = true;
    p->UnsoloAll();
    EXPECT_FALSE(p->layer[2]->solo);
}

TEST_F(CompositionParts, AnEditedPartHandsItsTracksAndSettingsToItsGroup)
{
    const Ref<compLayer> d = withPlayer();
    const Ref<compLayerPart> source = placed(d, 0, QStringLiteral("Source"));
    // Tracks pair up by their group number, not by position. The member below has 7 and 9, so 7
    // finds its partner, 12 has to be created there and 9 has none.
    source->addLayerL(track(QStringLiteral("s7.wav"), 0, 7));
    source->addLayerL(track(QStringLiteral("s12.wav"), 0, 12));
    source->layer[0]->name = QStringLiteral("Drums");
    source->layer[0]->item->pst()->gainval = 0.8;
    source->editAnyp = 3;
    source->lenv = 12;
    source->bpmv = 96;
    source->fadein = 0.2;
    source->fadeout = 0.3;
    source->gridModev = 1;
    source->gridAdjustv = 0.25;
    source->nrepeatsv = 1;

    // The member lies in a second folder, to show that a group is searched for through the whole
    // document and not just in the source's folder.
    auto folder = New<clFolder>();
    d->fold.push_back(folder);
    const Ref<compLayerPart> member = placed(d, 1, QStringLiteral("Member"));
    member->addLayerL(track(QStringLiteral("m7.wav"), 0, 7));
    member->addLayerL(track(QStringLiteral("m9.wav"), 0, 9));
    member->editAnyp = 3;
    member->nrepeatsv = 4;
    // Holds the member's first layer so that the check after the update compares identity: the
    // grouped track must be changed in place, not replaced by a copy.
    const Ref<complayerLayer> kept = member->layer[0];

    auto stored = New<compLayerPart>(true);
    stored->clp = d.get();
    stored->editAnyp = 3;
    stored->addLayerL(track(QStringLiteral("t9.wav"), 0, 9));
    d->storage.push_back(stored);

    // Brings the other parts with part group 3 in line with this one. For the member, layer 7 is
    // kept and updated, 9 is removed, and a copy of 12 is added whose back pointer leads to the
    // member. The part settings follow, except the repeat count.
    source->editAnyUpdate();
    EXPECT_EQ(groups(*member), (std::vector<std::int64_t>{7, 12}));
    EXPECT_EQ(member->layer[0], kept);
    EXPECT_NE(member->layer[1], source->layer[1]);
    EXPECT_EQ(member->layer[1]->cp, member.get());
    EXPECT_DOUBLE_EQ(member->lenv, 12);
    EXPECT_DOUBLE_EQ(member->bpmv, 96);
    EXPECT_DOUBLE_EQ(member->fadein, 0.2);
    EXPECT_DOUBLE_EQ(member->fadeout, 0.3);
    EXPECT_EQ(member->gridModev, 1);
    EXPECT_DOUBLE_EQ(member->gridAdjustv, 0.25);
    EXPECT_EQ(member->nrepeatsv, 4) << "the repeat count is the member's own";
    // The grouped track took over the edited one's settings.
    EXPECT_EQ(kept->name, QStringLiteral("Drums"));
    EXPECT_DOUBLE_EQ(kept->item->pst()->gainval, 0.8);
    // Storage parts are no members.
    EXPECT_EQ(groups(*stored), (std::vector<std::int64_t>{9}));
    EXPECT_EQ(stored->lenv, 0);

    // Grouping the selected tracks: fresh numbers, in list order.
    const Ref<compLayerPart> loose = placed(d, 0, QStringLiteral("Loose"));
    for (const char* wav : {"x.wav", "y.wav", "z.wav"})
        loose->addLayerL(track(QString::fromLatin1(wav), 0));
    for (const Ref<complayerLayer>& l : loose->layer)
        l->selected = true;
    source->layer[1]->editAny = 0;
    // The numbers come out as 1, 2 and 4. The lowest free ones are taken, and 3 is skipped because
    // it is the group number of the parts, so parts and tracks draw from one range.
    loose->editAnySelected(-1, 0, 0);
    EXPECT_EQ(groups(*loose), (std::vector<std::int64_t>{1, 2, 4}));
    loose->editAnySelected(-1, 0, 0);
    EXPECT_EQ(groups(*loose), (std::vector<std::int64_t>{0, 0, 0})) << "grouped tracks are ungrouped";
}

TEST_F(CompositionParts, GroupedTracksShareOneCuePointListAndCopyTheLoops)
{
    const Ref<compLayer> d = withPlayer();
    const Ref<compLayerPart> source = placed(d, 0, QStringLiteral("Source"));
    source->addLayerL(track(QStringLiteral("s.wav"), 0, 7));
    source->editAnyp = 3;
    const Ref<compLayerPart> member = placed(d, 0, QStringLiteral("Member"));
    member->addLayerL(track(QStringLiteral("m.wav"), 0, 7));
    member->editAnyp = 3;
    // The references are used again after the update, which works because the update keeps the
    // member's grouped layer together with its entry and song.
    Song& from = *source->layer[0]->item->Song();
    Song& to = *member->layer[0]->item->Song();
    // A new song's lists already hold one element, so the appended ones are at index 1 here and in
    // the checks.
    from.pstarttime.append(New<bookmarkp>(4.0, QStringLiteral("in")));
    from.loopp.append(New<bookmarkpl>(8.0));
    to.pstarttime.append(New<bookmarkp>(1.0));

    source->editAnyUpdate();
    // The size alone proves little, as the member's list had two elements before as well. The
    // identity check on index 1 shows that its own cue point at 1.0 gave way to the source's at
    // 4.0.
    ASSERT_EQ(to.pstarttime.size(), 2);
    EXPECT_EQ(to.pstarttime[1], from.pstarttime[1]);
    // One list from now on: a cue point set through either song is in both.
    from.pstarttime.append(New<bookmarkp>(12.0));
    ASSERT_EQ(to.pstarttime.size(), 3);
    EXPECT_DOUBLE_EQ(to.pstarttime[2]->p, 12);
    // Removing the cue point at 4.0 through the member's song leaves the first element and the one
    // at 12 in the source's list too. Sharing therefore works in both directions.
    to.pstarttime.edit().removeAt(1);
    EXPECT_EQ(from.pstarttime.size(), 2);
    EXPECT_DOUBLE_EQ(from.pstarttime[1]->p, 12);
    // The loops are the member's own copies.
    ASSERT_EQ(to.loopp.size(), 2);
    EXPECT_NE(to.loopp[1], from.loopp[1]);
    // Moves the member's loop to 9 to show that the source's stays at 8. Loops are copied at each
    // update, while cue points are shared.
    to.loopp[1]->p = 9;
    EXPECT_DOUBLE_EQ(from.loopp[1]->p, 8);
}

// An effect chain holding one effect whose first point set has the points
// in envelope 0.
Ref<effChain> chainWithPoints(const std::vector<double>& positions)
{
    // Each call builds new objects all the way down to the points. Tests can thus give equal
    // chains to several owners without one owner's change reaching another.
    auto chain = New<effChain>(0);
    auto effect = New<effe>(0, 0);
    effect->pPoints[0] = New<pointarrc>();
    for (double x : positions)
        effect->pPoints[0]->params[0]->points->append(New<PointXY>(x, 0.5));
    chain->Eff.push_back(effect);
    return chain;
}

// Reads back what chainWithPoints wrote, in list order and with the positions only. It expects at
// least one effect whose first point set exists.
std::vector<double> pointsOf(const Ref<effChain>& chain)
{
    std::vector<double> out;
    for (const Ref<PointXY>& point : chain->Eff[0]->pPoints[0]->params[0]->points->p)
        out.push_back(point->X());
    return out;
}

TEST_F(CompositionPartsLock, UnlockingKeepsEachPointsTime)
{
    struct Row {
        double lockedAt, unlockedAt;
        std::vector<double> before, after;
    };
    // A position is a fraction of the part, so keeping its time means x * lockedAt / unlockedAt,
    // limited to 0 to 1. From 10 to 20 s, 0.5 becomes 0.25; from 20 to 10 s, 0.75 would be 1.5 and
    // becomes 1. With equal lengths only the limits act. An unlocked length of 0 can't be divided
    // by, so 0.25 stays and 1.5 is still cut to 1.
    for (const Row& row : {Row{10, 20, {0, 0.5, 1}, {0, 0.25, 0.5}}, Row{20, 10, {0.25, 0.5, 0.75}, {0.5, 1, 1}},
                           Row{10, 10, {-0.5, 0.5, 1.5}, {0, 0.5, 1}}, Row{10, 0, {0.25, 1.5}, {0.25, 1}}}) {
        auto p = New<compLayerPart>();
        // Without a fade-out the span frozen by the lock is exactly lenv, which the check on
        // fxLenLock depends on.
        p->fadeout = 0;
        p->lenv = row.lockedAt;
        const Ref<effChain> own = chainWithPoints(row.before);
        // The part's first chain, the layer's first chain and the layer's second one start from
        // equal points. Unlocking converts the first two and must leave the third alone.
        p->effItem->pst()->effc[0] = own;
        auto layer = New<complayerLayer>();
        layer->item = New<plit>(New<Song>());
        const Ref<effChain> layerChain = chainWithPoints(row.before);
        layer->item->pstCreateIf()->effc[0] = layerChain;
        const Ref<effChain> second = chainWithPoints(row.before);
        layer->item->pst()->effc[1] = second;
        p->layer.push_back(layer);

        // Locking records the current span in fxLenLock. That number is both the flag and the old
        // length that unlocking needs, so the length may change in between.
        p->lockFXP(true);
        EXPECT_TRUE(p->lockFXP());
        EXPECT_DOUBLE_EQ(p->fxLenLock, row.lockedAt);
        p->lenv = row.unlockedAt;
        p->lockFXP(false);
        EXPECT_FALSE(p->lockFXP());
        EXPECT_EQ(pointsOf(own), row.after) << row.lockedAt << " to " << row.unlockedAt;
        EXPECT_EQ(pointsOf(layerChain), row.after) << row.lockedAt << " to " << row.unlockedAt;
        EXPECT_EQ(pointsOf(second), row.before) << "the second chain keeps its points";
    }
    auto empty = New<compLayerPart>();
    empty->fadeout = 0;
    // The lock is stored as a length, and 0 means unlocked. Locking a part whose span is 0
    // therefore has no effect.
    empty->lockFXP(true);
    EXPECT_FALSE(empty->lockFXP()) << "a part of no length stays unlocked";
}

TEST_F(CompositionParts, EngineIndicesMapToFolderRows)
{
    const Ref<compLayer> d = New<compLayer>();
    for (int i = 0; i < 2; ++i)
        d->fold.push_back(New<clFolder>());
    // The folders hold 2, 0 and 3 parts. The empty one in the middle checks that counting passes
    // over it.
    for (auto [folder, count] : {std::pair{0, 2}, {2, 3}})
        for (int j = 0; j < count; ++j)
            placed(d, folder, QStringLiteral("p%1").arg(j));
    struct Row {
        std::int64_t dsp, folder, row;
    };
    // The engine numbers the parts straight through all folders: 0 and 1 are in folder 0, and 2 to
    // 4 are rows 0 to 2 of folder 2. The end, 5, and -1 both answer -1 instead of throwing.
    for (const Row& row : {Row{0, 0, 0}, Row{1, 0, 1}, Row{2, 2, 0}, Row{4, 2, 2}, Row{5, -1, -1}, Row{-1, -1, -1}}) {
        EXPECT_EQ(d->PartsDSPNTofoldn(row.dsp), row.folder) << row.dsp;
        EXPECT_EQ(d->PartsDSPNToCurfoldPartN(row.dsp), row.row) << row.dsp;
    }
    d->fold[2]->selected = true;
    // The reverse direction counts from the current folder: row 1 of folder 2 comes after the 2
    // parts of folder 0, so it is 3.
    EXPECT_EQ(d->parttoPartDSP(1), 3);
    // With folders hidden the numbers pass through unchanged, even 7, which no part has. The
    // folder is then the current one, whatever the index.
    d->showFolders = 0;
    EXPECT_EQ(d->PartsDSPNToCurfoldPartN(7), 7);
    EXPECT_EQ(d->PartsDSPNTofoldn(0), 2);
    EXPECT_EQ(d->parttoPartDSP(1), 1);

    d->fold[2]->part[2]->selected = true;
    // The flag above was set directly on the part, so the list's stored row is set to -2 before
    // the current part is asked for again.
    d->list(0)->listnSet_t = -2;
    EXPECT_EQ(d->Curp_prev(), d->fold[2]->part[1]);
    EXPECT_EQ(d->listOBJ(2), d->fold[2]->part[2]);
    EXPECT_FALSE(d->listOBJ(0));
    EXPECT_FALSE(d->listOBJ(4));
    d->fold[2]->part[2]->selected = false;
    d->fold[2]->part[0]->selected = true;
    d->list(0)->listnSet_t = -2;
    // The first row has no part before it, and the answer is null.
    EXPECT_FALSE(d->Curp_prev());
    Globals::Prefs->SetInt(QStringLiteral("complayer display part lengths 1000"), 1);
    EXPECT_EQ(d->lenSecs3Decimals(), 1);
}

TEST_F(CompositionParts, RowSelectionsAreTheFlagsOfTheObjectsBehindTheRows)
{
    const Ref<compLayer> d = New<compLayer>();
    for (int i = 0; i < 3; ++i)
        placed(d, 0, QStringLiteral("p%1").arg(i));
    EXPECT_FALSE(d->selected(1, 0)) << "no current part: the track list has no selected row";
    // Without a current part there is no layer list to write to. The call is ignored and does not
    // throw.
    d->selected(1, 0, true);
    EXPECT_FALSE(d->Curp());

    d->selected(0, 0, true);
    d->selected(0, 2, true);
    EXPECT_TRUE(d->fold[0]->part[2]->selected);
    d->list(0)->listnSet_t = -2;
    // Two parts are selected, rows 0 and 2, and the first of them counts as the current part. Mode
    // 1 below works on this part's layers.
    EXPECT_EQ(d->Curp(), d->fold[0]->part[0]);
    d->Curp()->addLayerL(track(QStringLiteral("t.wav"), 0));
    d->selected(1, 0, true);
    EXPECT_TRUE(d->Curp()->layer[0]->selected);
    d->storage.push_back(New<compLayerPart>(true));
    d->selected(2, 0, true);
    EXPECT_TRUE(d->storage[0]->selected);
    // Mode 3 has no rows with flags: writing does nothing, and reading gives false for any row in
    // the table.
    d->selected(3, 0, true);

    struct Row {
        std::int64_t mode, row;
        bool answer;
    };
    // Reading a row past the end is false and not an error, even for row 99. The loop below shows
    // the stricter cases: -1 throws for reads and writes, and a write past the end throws too.
    for (const Row& row : {Row{0, 0, true}, Row{0, 1, false}, Row{0, 2, true}, Row{0, 3, false}, Row{0, 99, false},
                           Row{1, 0, true}, Row{1, 1, false}, Row{2, 0, true}, Row{2, 1, false}, Row{3, 0, false},
                           Row{3, 5, false}, Row{5, 0, false}})
        EXPECT_EQ(d->selected(row.mode, row.row), row.answer) << row.mode << " " << row.row;
    for (std::int64_t mode : {0, 2, 4}) {
        EXPECT_THROW(d->selected(mode, -1), platform::OutOfRangeException) << mode;
        EXPECT_THROW(d->selected(mode, -1, true), platform::OutOfRangeException) << mode;
        EXPECT_THROW(d->selected(mode, 7, true), platform::OutOfRangeException) << mode;
    }
    d->selected(1, 7, true);
    EXPECT_EQ(d->Curp()->SelCount(), 1) << "the part ignores a track row past its end";
}

TEST_F(CompositionParts, TheFolderListAlwaysShowsACurrentFolder)
{
    const Ref<compLayer> d = New<compLayer>();
    for (int i = 0; i < 2; ++i)
        d->fold.push_back(New<clFolder>());
    // Asked before row 0 on purpose. Reading row 0 can change the selection, and this check needs
    // a document in which no folder is selected yet.
    EXPECT_FALSE(d->selected(4, 1)) << "another row answers its own flag";
    EXPECT_FALSE(d->fold[0]->selected);
    // This read has a side effect: with no folder selected, it selects folder 0 and then answers
    // true. Once folder 2 is selected, as further below, the same read changes nothing.
    EXPECT_TRUE(d->selected(4, 0)) << "no folder selected: the first row is the current folder";
    EXPECT_TRUE(d->fold[0]->selected);
    d->selected(4, 0, false);
    EXPECT_FALSE(d->fold[0]->selected) << "the list can clear it";

    d->fold[2]->selected = true;
    EXPECT_FALSE(d->selected(4, 0)) << "folder 2 is current";
    EXPECT_FALSE(d->fold[0]->selected);
    EXPECT_EQ(d->Curfoldp(), 2);

    // The folder list's own rebuild selects folder 0 of a document whose
    // folders are all unselected, so that its current folder is a selected
    // one.
    d->fold[2]->selected = false;
    d->list(4)->Update(1);
    EXPECT_TRUE(d->fold[0]->selected);
    EXPECT_TRUE(d->list(4)->Selected(0));
    EXPECT_EQ(d->list(4)->listn(), 0);

    // With no folders left there is nothing to fall back on, so the read that would select folder
    // 0 throws.
    d->fold.clear();
    EXPECT_THROW(d->selected(4, 0), platform::OutOfRangeException) << "no folder to select";
}

// Panels that count the main window's layouts and keep the editor view's
// height.
class CountingPanels : public CompositionPanels {
public:
    void relayoutMain() override { ++layouts; }
    bool editorExtraControlsTall(compLayer&) override { return tall; }
    // Stores the new height and hands back the previous one, which gives the caller both values to
    // compare.
    std::int64_t editorHeight(compLayer&, std::int64_t value) override { return std::exchange(height, value); }
    int layouts = 0;
    bool tall = false;
    // Equals the height for hidden controls, so showing them in the first step is a real change,
    // 230 to 310.
    std::int64_t height = 230;
};

TEST_F(CompositionParts, TheExtraControlsSetTheEditorsHeightAndLayOutOnlyOnAChange)
{
    CountingPanels panels;
    // The panels object lives on this test's stack while the registration is global. The previous
    // one is kept and put back at the end, before the object goes away. LaunchFinished is global
    // as well and is restored the same way.
    CompositionPanels* kept = setCompositionPanels(&panels);
    const bool launched = Globals::LaunchFinished;
    Globals::LaunchFinished = true;
    const Ref<compLayer> d = New<compLayer>();
    const struct {
        std::int64_t shown;
        bool tall;
        std::int64_t height;
        int layouts;
    } steps[] = {
        {1, false, 310, 1}, {1, false, 310, 1}, {1, true, 580, 2}, {0, true, 230, 3}, {0, false, 230, 3},
    };
    for (const auto& step : steps) {
        d->morecontrols[0] = step.shown;
        panels.tall = step.tall;
        d->morecontrolsupdate();
        EXPECT_EQ(panels.height, step.height) << step.shown << " " << step.tall;
        EXPECT_EQ(panels.layouts, step.layouts) << step.shown << " " << step.tall;
    }
    // Before the launch has finished the height is still set, 230 to 310, but the layout it would
    // cause is left out.
    Globals::LaunchFinished = false;
    d->morecontrols[0] = 1;
    d->morecontrolsupdate();
    EXPECT_EQ(panels.height, 310);
    EXPECT_EQ(panels.layouts, 3) << "no layout before the launch has finished";
    Globals::LaunchFinished = launched;
    setCompositionPanels(kept);
}

TEST_F(CompositionParts, ShowingEffectsLaysOutTheMainWindowOnlyOnAChange)
{
    CountingPanels panels;
    CompositionPanels* kept = setCompositionPanels(&panels);
    const Ref<compLayer> d = New<compLayer>();
    // Flips the value instead of setting 1, which guarantees a change. The check after it also
    // shows that a new document starts with 0.
    d->showEff(1 - d->showEffv);
    EXPECT_EQ(d->showEffv, 1);
    EXPECT_EQ(panels.layouts, 1);
    d->showEff(1);
    EXPECT_EQ(panels.layouts, 1) << "the same value lays out nothing";
    setCompositionPanels(kept);
}

TEST_F(CompositionParts, TheCopyBufferPastesFreshCopiesEveryTime)
{
    const Ref<compLayer> d = New<compLayer>();
    const Ref<compLayerPart> source = placed(d, 0, QStringLiteral("Verse"));
    source->addLayerL(track(QStringLiteral("a.wav"), 1));
    source->addLayerL(track(QStringLiteral("b.wav"), 1));

    auto buffer = New<compLayerCopy>();
    EXPECT_EQ(buffer->Count(), 0);
    buffer->add(std::vector<Ref<compLayerObj>>{});
    EXPECT_EQ(buffer->Count(), 0) << "nothing appended selects nothing";
    // The part and one of its layers are added as two separate items. Item 0 is a part and has no
    // document; item 1 is a layer, so asking for it as a part is a cast error, and index 2 is past
    // the end.
    buffer->add(std::vector<Ref<compLayerObj>>{source, source->layer[0]});
    ASSERT_EQ(buffer->Count(), 2);
    EXPECT_TRUE(buffer->items[1]->selected);
    EXPECT_EQ(buffer->itemCp(0)->clp, nullptr);
    EXPECT_THROW(buffer->itemCp(1), platform::IllegalCastException);
    EXPECT_THROW(buffer->itemCp(2), platform::OutOfRangeException);

    // Pasting copies the buffer again, so the buffer keeps its own objects and can be pasted any
    // number of times. Link 1 is in use in the document, so the pasted pair gets 2.
    const Ref<compLayerCopy> first = buffer->Duplicate(d.get());
    const Ref<compLayerPart> pasted = first->itemCp(0);
    EXPECT_NE(pasted, buffer->itemCp(0));
    EXPECT_EQ(links(*pasted), (std::vector<std::int64_t>{2, 2})) << "fresh in the document's folder parts";
    // The pasted layer keeps its link to its source.
    EXPECT_EQ(platform::Cast<complayerLayer>(first->items[1])->link, 1);
    const Ref<compLayerCopy> second = buffer->Duplicate(d.get());
    EXPECT_NE(second->items[1], first->items[1]);

    auto folderBuffer = New<compLayerCopy>();
    folderBuffer->add(d->fold[0], 0);
    EXPECT_EQ(folderBuffer->Count(), 1);
    EXPECT_TRUE(folderBuffer->items[0]->selected);
}

TEST_F(CompositionPartsEngine, UpdateSendsEveryValueInItsOrderToBothHalves)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    auto p = New<compLayerPart>();
    p->fadeout = 0.25;
    p->lenv = 10;
    p->gain = 0.75;
    p->bpmv = 120;
    p->nrepeatsv = 0;
    p->disabledv = 2;
    auto layer = New<complayerLayer>();
    layer->fxlfov = 3;
    layer->lengthfxv = 2.5;
    layer->mute = true;
    p->layer.push_back(layer);
    // Reading the log also empties it. Calling it here drops whatever was recorded during the
    // setup, so the next check sees update() alone.
    recordedCalls();
    p->update();
    EXPECT_TRUE(recordedCalls().isEmpty()) << "no handles, no engine call";

    // The fake handles are plain numbers, which the recording library prints as the first
    // argument. Below, 1 and 2 are the part's halves and 11 and 12 the layer's.
    p->xh = {fakeHandle<clPart>(1), fakeHandle<clPart>(2)};
    layer->xh = {fakeHandle<clLayer>(11), fakeHandle<clLayer>(12)};
    p->update();
    // The lines follow the order in which the values are sent, and %1 is the half's handle. Index
    // 7 gets 0.25, the ordinary fade-out, because no second fade-out has been set yet.
    const QStringList half = {"clPart_setf %1 9 3",   "clPart_setf %1 0 0.075", "clPart_setf %1 1 0.25",
                              "clPart_setf %1 7 0.25", "clPart_setf %1 2 10",    "clPart_setf %1 6 10",
                              "clPart_setf %1 3 0.75", "clPart_setf %1 4 120",   "clPart_setf %1 5 0.5",
                              "clPart_setf %1 8 0",    "clPart_setI %1 0 1",     "clPart_setI %1 1 2",
                              "clPart_setI %1 2 0",    "clPart_setI %1 3 0"};
    QStringList expected;
    // Each value goes to half A, then to half B, before the next one.
    for (const QString& line : half)
        expected << line.arg(1) << line.arg(2);
    for (const QString& line : {QStringLiteral("clLayer_setint %1 0 0"), QStringLiteral("clLayer_setint %1 1 1"),
                                QStringLiteral("clLayer_setint %1 2 0"), QStringLiteral("clLayer_setint %1 3 3"),
                                QStringLiteral("clLayer_setFloat %1 0 2.5")})
        expected << line.arg(11) << line.arg(12);
    // Index 6 is written once more after the layers, so this value is the one that stays. It is 0
    // while the effects are unlocked; locking sends the frozen span to the same index.
    expected << QStringLiteral("clPart_setf 1 6 0") << QStringLiteral("clPart_setf 2 6 0");
    EXPECT_EQ(recordedCalls(), expected);

    // A second fade-out above 0 is sent as it is; a short length with an end
    // adjustment is raised to 0.01.
    p->fadeoutout = 0.5;
    // 0.2 minus an adjustment of 0.25 would be negative, hence the lower limit of 0.01.
    p->lenv = 0.2;
    p->lenvout = 0.25;
    // With one half gone, update() must still serve half A and send nothing for half B.
    p->xh[1] = nullptr;
    p->update();
    // Kept in a variable because three checks use it and a second read of the log would find it
    // empty.
    const QStringList calls = recordedCalls();
    EXPECT_TRUE(calls.contains(QStringLiteral("clPart_setf 1 7 0.5")));
    EXPECT_TRUE(calls.contains(QStringLiteral("clPart_setf 1 6 0.01")));
    EXPECT_FALSE(calls.join(QLatin1Char('\n')).contains(QStringLiteral("clPart_setf 2 ")));

    // Locking sends the frozen span; the layer's stream pointer is written
    // under both part locks.
    p->xh[1] = fakeHandle<clPart>(2);
    p->lenv = 4;
    p->fadeout = 0;
    p->lockFXP(true);
    EXPECT_EQ(recordedCalls(), (QStringList{"clPart_setf 1 6 4", "clPart_setf 2 6 4"}));
    // The layer finds the handles for the part locks through this pointer, so it must be set
    // before the call.
    layer->cp = p.get();
    layer->Cp_compLayer_ClearLayerStreamInfoNoIndex();
    // Each layer half gets its own round: lock part halves A and B, write one pointer, unlock
    // both. Both locks are held even though a single half is written.
    EXPECT_EQ(recordedCalls(),
              (QStringList{"clPart_partmutlo 1 0 0", "clPart_partmutlo 2 0 0", "compLayer_setLayerStreamInfoNoIndex 11 0 0",
                           "clPart_partmutun 1 0 0", "clPart_partmutun 2 0 0", "clPart_partmutlo 1 0 0",
                           "clPart_partmutlo 2 0 0", "compLayer_setLayerStreamInfoNoIndex 12 0 0",
                           "clPart_partmutun 1 0 0", "clPart_partmutun 2 0 0"}));

    // An export the library lacks reaches the caller.
    EXPECT_THROW(p->Cp_setlayerposition(0, 1, 2), platform::FunctionNotFoundException);
}

TEST_F(CompositionPartsEngine, AStreamInfoSendsTheDeckStateInItsOrder)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    auto state = New<pplastate>();
    state->lowval = 0.25;
    state->midval = 0;
    state->hival = 0;
    state->midhival = 0.9;
    state->panval = -0.5;
    state->loopActive = true;
    state->pitchv = 7;
    auto stream = New<clStreamInfo>();
    // The stream info gets its handle from the engine when it is created, so the recording library
    // has to be bound before that.
    ASSERT_TRUE(stream->hndl);
    // Empties the log, sends the state and returns the calls in short form: the name after its
    // last underscore, then the arguments without the handle. The positions in the list are the
    // order of sending, which the checks below index.
    const auto sent = [&](const Ref<plit>& entry) {
        recordedCalls();
        stream->updateFrom(state, entry);
        QStringList calls;
        for (const QString& line : recordedCalls())
            calls << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('_'), -1) + QLatin1Char(' ') +
                         line.section(QLatin1Char(' '), 2);
        return calls;
    };
    // A loop memory whose crossfade is 0 sends the shortest crossfade.
    auto song = New<Song>();
    auto loop = New<bookmarkpl>(2.0);
    loop->l = 4;
    song->loopp = {loop};
    auto entry = New<plit>(song);
    Globals::Prefs->SetInt(QStringLiteral("equalizer count"), 3);
    const QStringList calls = sent(entry);
    ASSERT_EQ(calls.size(), 34) << "the tempo-mode values go unlogged";
    EXPECT_EQ(calls.mid(0, 4), (QStringList{"Double 0 0.25", "Double 1 0", "Double 2 0.5", "Double 32 0"}))
        << "three bands send 0.5 for the upper middle";
    // Loop active, start 2, length 4, then the crossfade, where the stored 0 is raised to 0.02.
    EXPECT_EQ(calls.mid(16, 5), (QStringList{"Int 27 1", "Double 28 2", "Double 29 4", "Double 30 0.02", "Int 31 0"}));
    EXPECT_TRUE(calls.contains(QStringLiteral("Double 8 -0.5")));
    EXPECT_TRUE(calls.contains(QStringLiteral("Int 24 7")));
    EXPECT_EQ(calls.back(), QStringLiteral("updated 0 0"));

    Globals::Prefs->SetInt(QStringLiteral("equalizer count"), 4);
    // Without an entry there are no loop memories, so start, length and crossfade are all 0 and
    // the 0.02 is not applied. The active flag is still 1, since it comes from the state. With
    // four bands the upper middle is sent as its real 0.9.
    const QStringList alone = sent(nullptr);
    EXPECT_EQ(alone[2], QStringLiteral("Double 2 0.9"));
    EXPECT_EQ(alone.mid(13, 1), (QStringList{"Double 13 0"})) << "no entry: start 0";
    EXPECT_EQ(alone.mid(16, 4), (QStringList{"Int 27 1", "Double 28 0", "Double 29 0", "Double 30 0"}));
    EXPECT_THROW(stream->updateFrom(nullptr, entry), platform::MissingObjectException);
    EXPECT_EQ(stream->convprog(), 0) << "no reader, no progress";
}

TEST_F(CompositionParts, ThePairCounterAndAMoveIntoTheStorageOnTheRealEngine)
{
    const BoundEngine bound(ZEMBRIO_BUNDLE_DIR "/bin");
    compLayer* engine = VORTA(compLayer_new)(2, 44100);
    // Everything below needs the engine object, so the test ends here if there is none.
    ASSERT_NE(engine, nullptr);
    VORTA(compLayer_setint)(engine, 0, 0, 0, 1);
    VORTA(compLayer_setint)(engine, 3, 0, 0, 1);
    const Ref<compLayer> d = New<compLayer>();
    const Ref<compLayerPart> p = placed(d, 0, QStringLiteral("Played"));
    p->addLayerL(track(QStringLiteral("played.wav"), 0));
    // The part's handles differ in the fourth argument: 0 and 1 are its halves and 2 is the pair.
    // For the layer the last argument picks the half. All of them belong to the engine object.
    p->xhab = static_cast<clPartAB*>(VORTA(compLayer_getptr)(engine, 0, 0, 2, 0));
    p->xh = {static_cast<clPart*>(VORTA(compLayer_getptr)(engine, 0, 0, 0, 0)),
             static_cast<clPart*>(VORTA(compLayer_getptr)(engine, 0, 0, 1, 0))};
    p->indd = 0;
    p->layer[0]->xh = {static_cast<clLayer*>(VORTA(compLayer_getptr)(engine, 1, 0, 0, 0)),
                       static_cast<clLayer*>(VORTA(compLayer_getptr)(engine, 1, 0, 0, 1))};
    ASSERT_TRUE(p->xhab && p->xh[0] && p->xh[1]);
    // Seconds become frames with this global rate, so it has to match the 44100 the engine was
    // created with.
    amo::OutputSampleRate = 44100;
    p->update();

    // 1.5 s are 66150 frames, and 1.00001 s are 44100.441, of which the engine gets the whole
    // 44100.
    for (auto [secs, frames] : {std::pair{1.5, 66150}, {1.00001, 44100}, {0.0, 0}}) {
        p->setcounter(0, secs);
        EXPECT_EQ(VORTA(clPartAB_getCounter)(p->xhab, 1, 0), frames) << secs;
    }
    p->setcounter(0, 2);
    EXPECT_DOUBLE_EQ(p->getcounter(1, 0), 2);

    // Into the storage: the next push leaves it no handle to a pair that
    // push may destroy or give to another part.
    d->fold[0]->part.clear();
    d->storage.push_back(p);
    // The push must clear the handles of the part, of the pair and of the layers together, and set
    // both indices to -1. One left behind could lead to an engine object that now serves another
    // part.
    d->cp_updateLayers(0);
    EXPECT_EQ(p->xhab, nullptr);
    EXPECT_EQ(p->xh[0], nullptr);
    EXPECT_EQ(p->xh[1], nullptr);
    EXPECT_EQ(p->indd, -1);
    EXPECT_EQ(p->layer[0]->xh[0], nullptr);
    EXPECT_EQ(p->layer[0]->indd, -1);
    EXPECT_DOUBLE_EQ(p->getcounter(1, 0), 0);
    // Checks that update() and the counter above accept a part without handles. The engine is
    // deleted last, since the handles used earlier pointed into it.
    p->update();
    VORTA(compLayer_delete)(engine);
}

} // namespace
