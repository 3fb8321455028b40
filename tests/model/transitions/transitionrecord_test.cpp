// The transition record, the fade template with its curves, and the test of
// whether a transition differs from a reference.
#include "tests/model/transitionstest.h"

#include "model/effects/effepres.h"
#include "platform/memoryblock.h"
#include "model/effects/effpresetin.h"

#include <QDir>
#include <QFile>

#include <limits>

using platform::New;
using platform::Ref;

namespace {

// Adds nothing to the shared fixture; the separate name gives these tests a suite of their own.
class TransitionRecord : public TransitionTest {};

// A preset with one effect entry of that type.
Ref<effepres> presetOf(std::int64_t type)
{
    auto preset = New<effepres>(effepres::kindChain);
    auto entry = New<effpresetin>();
    entry->type = type;
    // The entry matters: a preset without entries does not count as an effect in
    // transition_hasfx_valid.
    preset->AddPreset(entry);
    return preset;
}

} // namespace

TEST_F(TransitionRecord, PastingATemplatePlacesTheHandOver)
{
    // The fade-out lasts 3 s. With an offset of 0 or more it starts at -3 and OffsetA takes the
    // offset in seconds. A negative offset moves the start instead: -3 + 4 = 1, with OffsetA left
    // at 0. For a transition an offset of exactly 0 is no gap.
    const struct {
        std::int64_t offsetMS;
        double fadeoutstartA;
        double OffsetA;
        bool gapped;
    } cases[] = {{2500, -3.0, 2.5, true}, {-4000, 1.0, 0, false}, {0, -3.0, 0, false}, {1, -3.0, 0.001, true}};
    for (const auto& c : cases) {
        auto transition = New<ttransi>();
        transition->adjust = 12;
        transition->Paste(templ(QStringLiteral("t"), 2000, 3000, c.offsetMS));
        EXPECT_EQ(transition->fadeoutlength, 3.0) << c.offsetMS;
        EXPECT_EQ(transition->fadeinlength, 2.0) << c.offsetMS;
        EXPECT_DOUBLE_EQ(transition->fadeoutstartA, c.fadeoutstartA) << c.offsetMS;
        EXPECT_DOUBLE_EQ(transition->OffsetA, c.OffsetA) << c.offsetMS;
        EXPECT_EQ(transition->Gapped(), c.gapped) << c.offsetMS;
        // The displayed offset is OffsetA - fadeoutstartA - fadeoutlength, which gives back the
        // template's value: 0 - 1 - 3 = -4.
        EXPECT_DOUBLE_EQ(transition->fordisplay_offset(), double(c.offsetMS) / 1000) << c.offsetMS;
        EXPECT_EQ(transition->adjust, 12) << "the anchor stays";
    }

    // A template that holds a transition stands for it, at the time of the
    // paste.
    auto stored = New<ttransi>();
    stored->fadeoutlength = 7;
    stored->OffsetA = 4;
    const Ref<fadtem> standing = stored->ToTemplate();
    EXPECT_EQ(standing->rtrans, stored) << "the transition itself";
    // The template's own times are ignored while it holds a transition, so this 1000 must not
    // appear in the result.
    standing->FadeOutMS = 1000;
    // Changed after ToTemplate: since the template refers to the transition itself, the paste sees
    // 8 and not 7.
    stored->fadeoutlength = 8;
    auto pasted = New<ttransi>();
    pasted->Paste(standing);
    EXPECT_EQ(pasted->fadeoutlength, 8);
    EXPECT_EQ(pasted->OffsetA, 4);
}

TEST_F(TransitionRecord, CopiesAndPastesKeepWhatTheyShould)
{
    auto source = New<ttransi>();
    source->adjust = 30;
    source->fadeoutstartA = -2;
    source->fadeoutlength = 2;
    source->OffsetA = 1;
    source->trmode = 2;
    source->resetScroll = 1;
    source->mch_nextsong_id = 7;
    source->effp[1] = presetOf(3);
    source->smp[0] = track(9);
    source->smpplay[0] = {-4, 2, 0.5, 0.5, 1, 0, 0, 0, 0, 0};

    // Duplicate keeps the anchor and the context of the next entry, but sets trmode and
    // resetScroll back to 0. Presets and samples are copied as new objects, so editing the copy
    // leaves the source alone.
    const Ref<ttransi> copy = source->Duplicate();
    EXPECT_EQ(copy->adjust, 30);
    EXPECT_EQ(copy->mch_nextsong_id, 7);
    EXPECT_EQ(copy->trmode, 0);
    EXPECT_EQ(copy->resetScroll, 0);
    ASSERT_TRUE(copy->effp[1]);
    EXPECT_NE(copy->effp[1], source->effp[1]);
    ASSERT_TRUE(copy->smp[0]);
    EXPECT_NE(copy->smp[0], source->smp[0]);
    EXPECT_EQ(copy->smp[0]->Path(), source->smp[0]->Path());
    EXPECT_EQ(copy->smpplay[0], source->smpplay[0]);

    auto receiver = New<ttransi>();
    receiver->adjust = 5;
    receiver->mch_nextsong_id = 3;
    receiver->effp[0] = presetOf(1);
    receiver->smp[1] = track(8);
    // Unlike Duplicate, Paste leaves the receiver's anchor and context as they are and takes over
    // only the hand-over itself.
    receiver->Paste(source);
    EXPECT_EQ(receiver->adjust, 5);
    EXPECT_EQ(receiver->mch_nextsong_id, 3);
    EXPECT_EQ(receiver->OffsetA, 1);
    ASSERT_TRUE(receiver->effp[0]) << "an empty slot of the source leaves the receiver's";
    EXPECT_EQ(receiver->effp[0]->type(0), 1);
    ASSERT_TRUE(receiver->smp[1]);
    EXPECT_EQ(receiver->smp[1]->oso->LibraryUniqueID, 8);
    // Because the play values are copied even for an empty slot, the receiver's own sample in slot
    // 1 now goes by the source's values.
    EXPECT_EQ(receiver->smpplay[1], source->smpplay[1]) << "the values are copied all the same";

    // Moving the origin to the fade-out's start keeps the offset and the gap.
    auto moved = New<ttransi>();
    moved->fadeoutstartA = 1.0;
    moved->fadeoutlength = 3;
    // Without the flag the call changes nothing.
    moved->topreset_recalculate(false);
    EXPECT_EQ(moved->fadeoutstartA, 1.0);
    // Both values move down by 1, fadeoutstartA from 1 to 0 and OffsetA from 0 to -1. The
    // displayed offset stays the same: 0 - 1 - 3 before and -1 - 0 - 3 after, both -4.
    moved->topreset_recalculate(true);
    EXPECT_EQ(moved->fadeoutstartA, 0);
    EXPECT_EQ(moved->OffsetA, -1.0);
    EXPECT_EQ(moved->fordisplay_offset(), -4.0);
    EXPECT_FALSE(moved->Gapped());
}

TEST_F(TransitionRecord, EffectsAndSamplesThatWillSound)
{
    auto transition = New<ttransi>();
    EXPECT_FALSE(transition->transition_hasfx_valid());
    EXPECT_FALSE(transition->transition_hassmp_valid());
    EXPECT_EQ(transition->zoomvalue, 1.0);
    transition->effp[1] = New<effepres>(effepres::kindChain);
    EXPECT_FALSE(transition->transition_hasfx_valid()) << "a preset without entries";
    // One slot with an entry is enough; the empty preset in the other slot does not matter.
    transition->effp[0] = presetOf(2);
    EXPECT_TRUE(transition->transition_hasfx_valid());

    // A first column of -1 switches the slot off, whatever its sample is.
    transition->smpplay[1] = {-1, 0.5};
    transition->smp[1] = track(4);
    EXPECT_FALSE(transition->transition_hassmp_valid()) << "switched off";
    // Slot 0 is now on but empty and slot 1 is filled but off. The two halves must not be combined
    // across slots.
    transition->smpplay[0] = {2, 0.5};
    EXPECT_FALSE(transition->transition_hassmp_valid()) << "on, but no entry";
    // A placement of 0 is a valid time and counts as on.
    transition->smpplay[1][0] = 0;
    EXPECT_TRUE(transition->transition_hassmp_valid());
}

TEST_F(TransitionRecord, TemplateSpansAndGaps)
{
    // The span runs from the earliest start to the latest end of the two fades. With 250, 250 and
    // -500 the fade-in runs from -250 to 0 and the fade-out from 0 to 250, so 500. An offset of 0
    // counts as a gap here, unlike in a transition.
    const struct {
        std::int64_t fadeIn, fadeOut, offset;
        std::int64_t length;
        bool gapped;
    } cases[] = {{250, 250, -500, 500, false}, {3000, 3000, -3000, 3000, false}, {0, 250, 1000, 1250, true},
                 {100, 1000, 0, 1100, true},   {0, 0, 0, 0, true},                {0, 150, 8000, 8150, true}};
    for (const auto& c : cases) {
        const Ref<fadtem> t = templ(QStringLiteral("t"), c.fadeIn, c.fadeOut, c.offset);
        EXPECT_EQ(t->Length(), c.length) << c.fadeOut << " " << c.offset;
        EXPECT_EQ(t->Gapped(), c.gapped) << c.fadeOut << " " << c.offset;
    }
    const Ref<fadtem> crossfade = templ(QStringLiteral("t"), 250, 250, -500);
    // 0.5 stands for no shift. The value 1 gives 0.25 s, half of the 500 ms span.
    crossfade->SampleOffset = 0.5;
    EXPECT_DOUBLE_EQ(crossfade->SampleOffsetv(), 0.0);
    crossfade->SampleOffset = 1;
    EXPECT_DOUBLE_EQ(crossfade->SampleOffsetv(), 0.25);

    // A stored transition decides the gap; the span stays the simple one.
    const Ref<fadtem> gapTemplate = templ(QStringLiteral("t"), 0, 250, 1000);
    // The new transition has no offset, so the template no longer counts as gapped although its
    // own offset is still 1000. Length goes on using the template's fields: 250 + 1000.
    gapTemplate->rtrans = New<ttransi>();
    gapTemplate->rtrans->fadeoutlength = 2;
    EXPECT_FALSE(gapTemplate->Gapped());
    EXPECT_EQ(gapTemplate->Length(), 1250);

    const Ref<fadtem> fresh = New<fadtem>();
    EXPECT_EQ(fresh->SampleGain, 0.33);
    EXPECT_EQ(fresh->SamplePitch, 0.5);
    EXPECT_EQ(fresh->SampleTempo, 0.5);

    gapTemplate->gro = QStringLiteral("Mine");
    gapTemplate->mode = 1;
    gapTemplate->SampleData = New<platform::MemoryBlock>(QByteArray("12345678", 8));
    // The group and the mode are not carried over, while the name is. The held transition and the
    // sample bytes are duplicated, so the two templates share neither.
    const Ref<fadtem> copy = gapTemplate->Duplicate();
    EXPECT_TRUE(copy->gro.isEmpty());
    EXPECT_EQ(copy->mode, 0);
    EXPECT_EQ(copy->name, gapTemplate->name);
    ASSERT_TRUE(copy->rtrans);
    EXPECT_NE(copy->rtrans, gapTemplate->rtrans);
    ASSERT_TRUE(copy->SampleData);
    copy->SampleData->SetUInt8Value(0, 'x');
    EXPECT_EQ(gapTemplate->SampleData->Bytes(), QByteArray("12345678")) << "the bytes are the copy's own";
}

TEST_F(TransitionRecord, FadeCurves)
{
    // Two straight lines, from (0, 0) to the intermediate point and on to (1, 1). With the point
    // at 0.2 and 0.8, x = 0.1 gives 0.4. A point at 0 or 1 must not lead to a division by zero,
    // and x = 0 with the point at 0 gives the amount itself. Neither x nor the point is limited to
    // 1.
    const struct {
        double point, amount, x;
        double fadeOut;
    } cases[] = {{0.5, 0.5, 0.25, 0.25}, {0.5, 0.5, 0.75, 0.75}, {0.5, 0.5, 1, 1},  {0, 0.4, 0, 0.4},
                 {0, 0.4, 1, 1},         {0, 0, 0.3, 0.3},       {0.2, 0.8, 0.1, 0.4}, {1, 0.6, 1, 0.6},
                 {2, 0.6, 1, 0.3},       {0.5, 0.5, 1.5, 1.5}};
    for (const auto& c : cases) {
        auto t = New<fadtem>();
        t->FadeoutIntermedStart = c.point;
        t->FadeOutIntermedAmount = c.amount;
        t->FadeInIntermedStart = c.point;
        t->FadeinIntermedAmount = c.amount;
        // Both fades get the same intermediate point, so the fade-in is expected to be 1 minus the
        // fade-out.
        EXPECT_DOUBLE_EQ(TransitionStuff::FadeOutAtPoint(t, c.x), c.fadeOut) << c.point << " " << c.amount << " " << c.x;
        EXPECT_DOUBLE_EQ(TransitionStuff::FadeInAtPoint(t, c.x), 1 - c.fadeOut) << c.point << " " << c.amount;
    }
    EXPECT_THROW(TransitionStuff::FadeOutAtPoint(nullptr, 0), platform::MissingObjectException);
}

// The edited-transition test: fades and offsets of the transition, effects
// from the entries' deck states, samples from the outgoing entry.
TEST_F(TransitionRecord, WhatMakesATransitionDifferent)
{
    const Ref<fadtem> defaultFade = templ(QStringLiteral("Crossf 3s"), 1500, 1500, -3000);
    auto reference = New<ttransi>();
    reference->Paste(defaultFade);
    const Ref<plit> outgoing = track(1);
    const Ref<plit> incoming = track(2);
    // Creates the deck state that the reset in the loop and the effect case reach through pst().
    outgoing->pstCreateIf();

    using Change = std::function<void(ttransi&, plit&)>;
    const struct {
        const char* what;
        Change change;
        bool differs;
    } cases[] = {
        {"nothing", [](ttransi&, plit&) {}, false},
        {"the anchor, the preview start, the views and the context",
         [](ttransi& t, plit&) {
             // Fields that place or display the transition, or record its context, take no part in
             // the comparison.
             t.adjust = 9;
             t.PreviewStartA = 2;
             t.zoomvalue = 3;
             t.ScrollPositionval = 1;
             t.mch_nextsong_id = 5;
             t.trmode = 2;
         },
         false},
        {"the fade-in length", [](ttransi& t, plit&) { t.fadeinlength = 2; }, true},
        {"the fade-out type, compared last", [](ttransi& t, plit&) { t.fadeouttypeval = 1; }, true},
        {"the offset, compared last", [](ttransi& t, plit&) { t.OffsetA = 0.5; }, true},
        {"a value that is not a number", [](ttransi& t, plit&) { t.fadeoutlength = std::numeric_limits<double>::quiet_NaN(); },
         false},
        {"a sample the reference does not have",
         [this](ttransi&, plit& a) {
             a.smp[0] = track(30);
             a.smpPlay[0] = {-3, 2};
         },
         true},
        {"a sample switched off",
         [this](ttransi&, plit& a) {
             // A slot that is switched off counts as having no sample, so it matches a reference
             // without one.
             a.smp[0] = track(30);
             a.smpPlay[0] = {-1, 2};
         },
         false},
        {"the transition's own samples and effects are not read",
         [this](ttransi& t, plit&) {
             // Samples and effects are read from the entries, so what the transition itself holds
             // makes no difference.
             t.smp[1] = track(31);
             t.smpplay[1] = {1, 1};
             t.effp[1] = presetOf(4);
         },
         false},
        {"effects without automation", [](ttransi&, plit& a) { a.pst()->effp[1] = presetOf(4); }, false},
    };
    for (const auto& c : cases) {
        const Ref<ttransi> transition = reference->Duplicate();
        // The cases change one shared entry, so its samples and effects are emptied before each of
        // them.
        outgoing->smp = {};
        outgoing->smpPlay = {};
        // Emptied values are 0, and a placement of 0 counts as on. Both slots therefore have to be
        // switched off explicitly.
        outgoing->smpPlay[0][0] = -1;
        outgoing->smpPlay[1][0] = -1;
        outgoing->pst()->effp = {};
        c.change(*transition, *outgoing);
        // A length that is not a number is expected to count as equal, as a distance tested
        // against a limit gives; a plain inequality would report a difference.
        EXPECT_EQ(transition->Different(outgoing, incoming, reference), c.differs) << c.what;
        EXPECT_EQ(transition->Different(outgoing, nullptr, reference), c.differs) << c.what << ", the last entry";
    }
    EXPECT_THROW(reference->Different(outgoing, incoming, nullptr), platform::MissingObjectException);
    // The transition is compared with itself, so only the entry without a deck state could cause a
    // difference or a failure.
    EXPECT_FALSE(reference->Different(track(3), incoming, reference)) << "an entry without a state has no effects";
}

TEST_F(TransitionRecord, SamplesCompareByFileStartTempoAndValues)
{
    auto reference = New<ttransi>();
    reference->smp[1] = track(40);
    reference->smp[1]->pstarttime = 1.5;
    reference->smpplay[1] = {-2, 3, 0.4, 0.6, 1, 0, 0, 0, 0, 0};
    const Ref<plit> outgoing = track(1);
    outgoing->pstCreateIf();
    // Checked beforehand so that the last expectation shows that the comparison itself created the
    // state.
    ASSERT_FALSE(reference->smp[1]->pst());

    using Change = std::function<void(plit&)>;
    // The first column, the placement, is left out of the comparison, but the other columns count.
    // In the last case a play length of 0 switches the slot off, so the sample that the reference
    // has is missing.
    const struct {
        const char* what;
        Change change;
        bool differs;
    } cases[] = {
        {"the same sample", [](plit&) {}, false},
        {"another placement", [](plit& a) { a.smpPlay[1][0] = -7; }, false},
        {"another play length", [](plit& a) { a.smpPlay[1][1] = 4; }, true},
        {"another value in a later column", [](plit& a) { a.smpPlay[1][9] = 1; }, true},
        {"another start time", [](plit& a) { a.smp[1]->pstarttime = 2; }, true},
        {"another tempo", [](plit& a) { a.smp[1]->pstCreateIf()->tempov = 1.1; }, true},
        {"the path in other letter case",
         [](plit& a) {
             // The start time is set to the same 1.5, so the letter case of the path is the only
             // difference.
             const Ref<plit> other = entry(QString(), QStringLiteral("/MUSIC/40.wav"));
             other->pstarttime = 1.5;
             a.smp[1] = other;
         },
         true},
        {"switched off", [](plit& a) { a.smpPlay[1][1] = 0; }, true},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that a changed start time or tempo does not reach the
        // reference's sample or the next case.
        outgoing->smp[1] = reference->smp[1]->Duplicate(QString());
        outgoing->smpPlay[1] = reference->smpplay[1];
        outgoing->smpPlay[0][0] = -1;
        c.change(*outgoing);
        EXPECT_EQ(reference->Duplicate()->Different(outgoing, nullptr, reference), c.differs) << c.what;
    }
    EXPECT_TRUE(reference->smp[1]->pst()) << "a sample compared in full gets a state";
}

TEST_F(TransitionRecord, ATemplatesSampleFileIsDeletedFromItsFolder)
{
    const QString folder = prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/SamplerData");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sample = folder + QStringLiteral("/bell.raw");
    const QString outside = prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/keep.raw");
    // Each file is closed when its QFile goes out of scope, before a deletion is tried.
    for (const QString& path : {sample, outside}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto t = New<fadtem>();
    t->DeleteSampleFile();
    // From the sample folder this name leads to the existing file one level up, which must survive
    // the call.
    t->SampleName = QStringLiteral("../keep.raw");
    t->DeleteSampleFile();
    EXPECT_TRUE(QFile::exists(outside)) << "only a file of the folder itself";
    t->SampleName = QStringLiteral("bell.raw");
    t->DeleteSampleFile();
    EXPECT_FALSE(QFile::exists(sample));
    // Deleting removes the file only; the template still carries the name afterwards.
    EXPECT_EQ(t->SampleName, QStringLiteral("bell.raw")) << "the fields stay";
}
