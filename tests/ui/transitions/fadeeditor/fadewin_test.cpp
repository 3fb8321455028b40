// The fade editor on a real offscreen window with the generated skin: what
// opening shows, editing a template through typed keys and knobs with the
// editor pass storing it, the add, duplicate, remove and Done commands, the
// names of stored samples, the preview through the engine, and the curve
// display's columns and pixels. Grabs to build/screens/ui-fade-editor/.
#include "tests/ui/transitions/fadeeditor/fadeeditortest.h"

#include "platform/folderitem.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plistertsyd.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

using Editor = fadeeditortest::Fixture;

// The list's selected row and EditFade must agree: both hold the index of the shown template in
// fadtemlist, here 2.
TEST_F(Editor, OpensWithTheDefaultTemplateAndItsControlsInPlace)
{
    const Ref<FadeWin> w = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    EXPECT_EQ(w->window()->windowTitle(), "Fade Editor");
    EXPECT_EQ(w->window()->size(), QSize(877, 625));
    for (const auto& popup : {w->fadeintypepopup, w->fadeouttypepopup})
        EXPECT_EQ(popup->Item, (QStringList{"Volume", "Lowpass Filter", "Highpass Filter"}));
    EXPECT_EQ(w->fadelist->listn(), 2) << "the default template's row";
    EXPECT_EQ(w->EditFade, 2);
    EXPECT_EQ(w->fadelist->DefaultRowHeight(), 18);
    EXPECT_EQ(w->Namefield->Text(), "X-fade 3s");
    const std::pair<Ref<sc>, std::int64_t> bottom[] = {{Ref<sc>(w->plusbutton), 10},
                                                       {Ref<sc>(w->minusbutton), 70},
                                                       {Ref<sc>(w->duplbutton), 130},
                                                       {Ref<sc>(w->defbut), 600},
                                                       {Ref<sc>(w->donebutton), 725}};
    for (const auto& [button, left] : bottom) {
        EXPECT_EQ(button->lef, left);
        EXPECT_EQ(button->topp, 590);
    }
    guitest::saveScreen(fadeeditortest::label, QStringLiteral("editor"), grab(w->window()));
}

TEST_F(Editor, TypedValuesReachTheTemplateOnTheNextPass)
{
    const Ref<FadeWin> w = open();
    // With 18-pixel rows starting at y 27, row 1 spans y 45 to 62, and a click at 54 lands in its
    // middle.
    click(canvas(), QPoint(60, 27 + 18 + 9)); // row 1, "Long"
    ASSERT_EQ(w->EditFade, 1);
    EXPECT_EQ(w->fadeinfield->Text(), "1500");
    EXPECT_EQ(w->updatefadeview, 0) << "loading marks nothing";
    EXPECT_EQ(w->valuefield->TextValue, "");

    // Held across all the passes below, so a store has to write into this same object; replacing
    // the list entry would leave the checks reading the old one.
    const Ref<fadtem> t = MoreGlobals::fadtemlist[1];
    struct Case {
        Ref<fadeeditorparts::Field> field;
        const char* typed;
        const char* shown;
        // A pointer to member lets one loop check a different template field for each editor
        // field.
        std::int64_t fadtem::*stored;
        std::int64_t value;
    };
    // The fade-out length has a floor of 0, so "-5" is corrected on screen as well as in the
    // template. "12.9" stays on screen as typed but is stored as 12, cut and not rounded. The
    // offset may be negative, so -300 passes through unchanged.
    for (const Case& c : {Case{w->fadeoutfield, "-5", "0", &fadtem::FadeOutMS, 0},
                          Case{w->fadeinfield, "12.9", "12.9", &fadtem::FadeInMS, 12},
                          Case{w->crossplayfield, "-300", "-300", &fadtem::OffsetMS, -300}}) {
        SCOPED_TRACE(c.typed);
        type(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.field->Text(), c.shown);
        // Typing only sets the mark. The template changes when Timer2_Action runs, which also
        // clears the mark, so each case starts from 0 again.
        EXPECT_NE(w->updatefadeview, 0);
        w->Timer2_Action();
        EXPECT_EQ((*t).*c.stored, c.value);
        EXPECT_EQ(w->updatefadeview, 0);
    }

    // The value label was empty after loading; it is filled by the knob's user handler, with 0.5
    // reading as 150%.
    w->gainknob->valueuser(0.5);
    EXPECT_EQ(w->valuefield->TextValue, "150%");
}

TEST_F(Editor, TwoMarksInOnePeriodStoreOnce)
{
    const Ref<FadeWin> w = open();
    w->UpdateFadeView();
    w->UpdateFadeView();
    w->Timer2_Action();
    // Every store rebuilds the curve's working copy.
    const Ref<fadtem> built = w->FadeCanvas->transition;
    // The comparison is by object identity: a second store would put a new object into transition.
    // Holding built also keeps the old copy alive, so a new one could not turn up at the same
    // address.
    w->Timer2_Action();
    EXPECT_EQ(w->FadeCanvas->transition, built);
}

TEST_F(Editor, ANameIsStoredOnlyAfterItRested)
{
    const Ref<FadeWin> w = open();
    w->Timer2_Action(); // what opening marked
    type(w->Namefield, QStringLiteral("Warm"));
    // The wait must exceed 60 ticks: a pass at exactly 60 leaves the old name, and one more tick
    // lets the next pass store it.
    clock.advanceTicks(60);
    w->Timer2_Action();
    EXPECT_EQ(MoreGlobals::fadtemlist[2]->name, "X-fade 3s");
    clock.advanceTicks(1);
    w->Timer2_Action();
    EXPECT_EQ(MoreGlobals::fadtemlist[2]->name, "Warm");
}

TEST_F(Editor, AddAndDuplicateTakeTheFirstFreeNumber)
{
    // Numbers 1 and 3 are taken, so the new name has to fill the gap at 2 and not continue after
    // the highest number.
    for (const char* name : {"New Transition 1", "new transition 3"}) {
        auto t = platform::New<fadtem>();
        t->name = QString::fromLatin1(name);
        MoreGlobals::fadtemlist.append(t);
    }
    // Sorting comes before opening because the entries were appended at the end, and list rows and
    // fadtemlist share their indices.
    MoreGlobals::SortFades();
    const Ref<FadeWin> w = open();
    click(canvas(), *w->plusbutton);
    EXPECT_EQ(w->Namefield->Text(), "New Transition 2");
    EXPECT_EQ(MoreGlobals::fadtemlist[w->EditFade]->name, "New Transition 2");

    // Sorting and adding move the templates, so the source is looked up by name; listn(true, i)
    // then selects its row.
    for (std::int64_t i = 0; i < MoreGlobals::fadTemListCount(); ++i)
        if (MoreGlobals::fadtemlist[i]->name == "X-fade 3s")
            w->fadelist->listn(true, i);
    click(canvas(), *w->duplbutton);
    // A duplicate gets its number straight after the source's name, without a space.
    EXPECT_EQ(w->Namefield->Text(), "X-fade 3s1");
    // Two templates appended here, one added and one duplicated come on top of the three that were
    // there before.
    EXPECT_EQ(MoreGlobals::fadTemListCount(), 7);
}

TEST_F(Editor, RemovingADuplicateKeepsTheSampleItsTwinNames)
{
    const Ref<FadeWin> w = open();
    const QString name = loadTone();
    ASSERT_FALSE(name.isEmpty());
    w->Timer2_Action(); // the new sample marked the template
    ASSERT_EQ(MoreGlobals::fadtemlist[2]->SampleName, name);
    const QString path = samplePath(name);
    ASSERT_TRUE(QFile::exists(path));
    // Duplicating copies the sample's name and not its file, so two templates now share one file
    // and removing either must look at the other.
    click(canvas(), *w->duplbutton);
    ASSERT_EQ(w->Namefield->Text(), "X-fade 3s1");
    // The reference keeps the removed template alive, so the list can still be searched for it
    // after the minus button.
    const Ref<fadtem> copy = MoreGlobals::fadtemlist[w->EditFade];
    ASSERT_EQ(copy->SampleName, name);
    // The duplicate is the selected template at this point, so the minus button acts on it and not
    // on its source.
    click(canvas(), *w->minusbutton);
    EXPECT_FALSE(MoreGlobals::fadtemlist.contains(copy));
    EXPECT_TRUE(QFile::exists(path)) << "the source still names the file";

    // The last template that names it takes the file with it.
    for (std::int64_t i = 0; i < MoreGlobals::fadTemListCount(); ++i)
        if (MoreGlobals::fadtemlist[i]->name == "X-fade 3s")
            w->fadelist->listn(true, i);
    click(canvas(), *w->minusbutton);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Editor, DoneStoresSortsAndPostsFadeeditDone)
{
    const Ref<FadeWin> w = open();
    type(w->Namefield, QStringLiteral("Aaa"));
    // Return works as Done. No pass runs and the clock does not advance after typing, so closing
    // has to store the name at once, without the rest a pass waits for.
    QTest::keyClick(canvas(), Qt::Key_Return);
    EXPECT_FALSE(FadeWin::exists());
    EXPECT_EQ(MoreGlobals::fadtemlist[0]->name, "Aaa") << "stored and sorted";
    ASSERT_EQ(scripted.actions.size(), 1);
    EXPECT_EQ(scripted.actions[0].Action, "fadeedit done");
}

TEST_F(Editor, StoredSamplesTakeTheFirstFreeNumber)
{
    // The lowest unused number counts, not the number of files: 0, 1 and 2 give 3, and removing 1
    // gives 1 although 2 still exists.
    for (int n : {0, 1, 2})
        storeSampleFile(QStringLiteral("transitionsample%1.zirw").arg(n));
    EXPECT_EQ(FadeWin::FreeSampleName(), "transitionsample3.zirw");
    QFile::remove(sampmo::dataFolder()->Child(QStringLiteral("transitionsample1.zirw"))->NativePath());
    EXPECT_EQ(FadeWin::FreeSampleName(), "transitionsample1.zirw");
}

TEST_F(Editor, PlayWithoutASampleDoesNothing)
{
    const Ref<FadeWin> w = open();
    click(canvas(), *w->samplerplaybutton);
    // With no clip the click must leave no trace: the engine stays idle, the button springs back
    // and no preview data is made.
    EXPECT_FALSE(amo::isPlayingTransitionSamplePreview());
    EXPECT_FALSE(w->samplerplaybutton->ToggleValue);
    EXPECT_FALSE(w->samplepreviewdata);
}

TEST_F(Editor, APausedPreviewTheEngineNeverEndsIsLeftAfterTwoSeconds)
{
    const Ref<FadeWin> w = open();
    ASSERT_FALSE(loadTone().isEmpty());
    ASSERT_TRUE(w->samplersource->GetClip());

    click(canvas(), *w->samplerplaybutton);
    ASSERT_TRUE(amo::isPlayingTransitionSamplePreview()) << "no stream: the preview plays on";
    EXPECT_TRUE(w->samplerplaybutton->ToggleValue);
    ASSERT_TRUE(w->samplepreviewdata);
    // Real time is measured here, since the wait blocks inside the call and the fixture's tick
    // clock is moved only by hand.
    QElapsedTimer waited;
    waited.start();
    w->samplersource_ReplayPreview(false);
    // The lower bound leaves 100 ms of slack under two seconds for timer precision; the upper one
    // leaves room for a slow machine.
    EXPECT_GE(waited.elapsed(), 1900);
    EXPECT_LT(waited.elapsed(), 4000);
    EXPECT_FALSE(w->samplerplaybutton->ToggleValue);
    EXPECT_TRUE(w->samplepreviewdata) << "the engine may still read it";
}

// The test's settings have no question texts, so both questions of the
// defaults button are taken as Yes: the factory templates alone, with the
// factory default selected and shown.
TEST_F(Editor, TheDefaultsButtonRestoresTheFactoryTemplates)
{
    const Ref<FadeWin> w = open();
    click(canvas(), *w->defbut);
    EXPECT_EQ(MoreGlobals::fadTemListCount(), 18);
    const auto& list = MoreGlobals::fadtemlist;
    EXPECT_FALSE(std::any_of(list.cbegin(), list.cend(), [](const Ref<fadtem>& t) { return t->name == "Long"; }))
        << "the user's templates go";
    EXPECT_EQ(w->fadelist->ListCount(), 18) << "the list shows them";
    EXPECT_EQ(w->Namefield->Text(), "Crossf 3s") << "the factory default is selected";
    // The number fields must be reloaded along with the name, or they would still show the values
    // of the template selected before.
    EXPECT_EQ(w->fadeoutfield->Text(), "1500");
    EXPECT_EQ(w->crossplayfield->Text(), "-3000");
}

TEST_F(Editor, ARecordedSampleIsStoredUnderTheNextFreeNameAndNamedByTheTemplate)
{
    storeSampleFile(QStringLiteral("transitionsample0.zirw"));
    // Asked before recording, because the stored recording takes this name and a later call would
    // return another one.
    const QString next = FadeWin::FreeSampleName();
    ASSERT_NE(next, "transitionsample0.zirw");
    const Ref<FadeWin> w = open();
    click(canvas(), *w->samplermicbutton);
    ASSERT_TRUE(w->samplersource->IsRecording);
    w->Timer2_Action();
    click(canvas(), *w->samplermicbutton);
    EXPECT_FALSE(w->samplersource->IsRecording);
    // Stopping alone is not enough for the template: this pass writes the sample's name into it.
    w->Timer2_Action();
    const Ref<fadtem> t = MoreGlobals::fadtemlist[2];
    EXPECT_EQ(t->SampleName, next);
    EXPECT_TRUE(QFile::exists(samplePath(next)));
}

// ---- The curve display ------------------------------------------------------------

TEST(FadeCurve, ColumnsFollowTheTimeAxis)
{
    struct Case {
        std::int64_t out, offset, in;
        FadeDisplay::Columns expected;
    };
    // Expected values are margin, outStart, outEnd, inStart, inEnd. The whole time span shares the
    // 554 columns from 16 to 570. At offset -500 it lasts 1500 ms, so the out fade ends at 16 +
    // 554 * 1000 / 1500 = 385 and the in fade starts at 16 + 554 * 500 / 1500 = 200, fractions
    // dropped. At -1500 the in fade begins 500 ms before the out fade, which swaps the lanes'
    // places.
    const Case cases[] = {
        {1000, 0, 1000, {16, 16, 293, 293, 570}},
        {1000, -500, 1000, {16, 16, 385, 200, 570}},
        {1000, -1500, 1000, {16, 200, 570, 16, 385}},
        // No span at all: both steps at the middle column.
        {0, 0, 0, {277, 277, 277, 277, 277}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        fadtem t;
        t.FadeOutMS = c.out;
        t.OffsetMS = c.offset;
        t.FadeInMS = c.in;
        const FadeDisplay::Columns k = FadeDisplay::ColumnsOf(t);
        EXPECT_EQ(k.margin, c.expected.margin);
        EXPECT_EQ(k.outStart, c.expected.outStart);
        EXPECT_EQ(k.outEnd, c.expected.outEnd);
        EXPECT_EQ(k.inStart, c.expected.inStart);
        EXPECT_EQ(k.inEnd, c.expected.inEnd);
    }
}

TEST_F(Editor, TheLanesAreOpaqueOnlyWhereTheirTrackSounds)
{
    const Ref<FadeWin> w = open();
    // Both grabs go through the same full redraw, so they differ only in what the curve display
    // holds.
    const auto lanes = [&] {
        w->Main->DrawAll(nullptr, false, 0);
        return grab(w->window());
    };
    w->FadeCanvas->DrawNill();
    const QImage empty = lanes();
    w->LoadFadeEdit(); // X-fade 3s: 1000 ms out, no offset, 1000 ms in
    const QImage drawn = lanes();
    guitest::saveScreen(fadeeditortest::label, QStringLiteral("curve"), drawn);
    // Pixels of a lane's column that differ from the empty display.
    const auto covered = [&](int column, int laneTop) {
        int n = 0;
        // Forty rows of the lane are compared, leaving out its edges; more than 20 differing rows
        // therefore means over half of it is covered.
        for (int y = laneTop + 5; y < laneTop + 45; ++y)
            n += drawn.pixel(280 + column, 248 + y) != empty.pixel(280 + column, 248 + y);
        return n;
    };
    struct Case {
        int column;
        int laneTop;
        bool opaque;
    };
    // The out lane starts at row 1 and the in lane at row 71. For this template the out fade ends
    // and the in fade starts at column 293. Column 8 lies before the out fade, at full level, and
    // 578 lies after the in fade has finished at 570; the other columns fall where their track is
    // silent.
    for (const Case& c : {Case{8, 1, true}, Case{300, 1, false}, Case{580, 1, false}, Case{8, 71, false},
                          Case{200, 71, false}, Case{578, 71, true}}) {
        SCOPED_TRACE(QStringLiteral("column %1 lane %2").arg(c.column).arg(c.laneTop).toStdString());
        if (c.opaque)
            EXPECT_GT(covered(c.column, c.laneTop), 20);
        else
            EXPECT_EQ(covered(c.column, c.laneTop), 0);
    }
}

} // namespace
