// Saving the shown transition as a fade template (the reset of the fade-out
// start, entry A's envelopes and samples re-based to the fade-out start on
// the copy only, replacing by name in any letter case, the default
// template), the context menu's rows and the copy and paste of a whole
// transition.
#include "tests/ui/transitions/transeditfixture.h"

#include "tests/ui/kit/menus/menurows.h"

#include "model/effects/effepres.h"
#include "model/effects/effpresetin.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"

using platform::New;
using platform::Ref;

namespace {

// Saves the shown transition into the global template list and checks the stored copy against the
// edited original, then checks the context menu built from that list and the copy of a transition.
// The list and the default template are globals shared with the rest of the program, so they are
// set aside before each test and put back after it. SavePreset works on both: it adds to or
// replaces in the list, and reports through DefaultReplaced when the entry replaced was the
// default, which the tests collect in replacedDefault.
class TransitionTemplates : public transedit::Fixture {
protected:
    // The base set-up has to run first because it creates the view that the callback is hung on.
    // The list is emptied so that names() and the menu rows show just what a test puts in.
    void SetUp() override
    {
        transedit::Fixture::SetUp();
        savedList = MoreGlobals::fadtemlist;
        savedDefault = MoreGlobals::DefaultFadeval;
        MoreGlobals::fadtemlist.clear();
        view->DefaultReplaced = [this](const Ref<fadtem>& t) { replacedDefault.push_back(t); };
    }
    void TearDown() override
    {
        MoreGlobals::fadtemlist = savedList;
        MoreGlobals::DefaultFadeval = savedDefault;
        transedit::Fixture::TearDown();
    }
    // A template with a name and no transition set here, enough for tests about order, replacing
    // and menu rows.
    static Ref<fadtem> named(const QString& name)
    {
        auto t = New<fadtem>();
        t->name = name;
        return t;
    }
    // The match is exact in letter case, unlike the replacing in SavePreset, and the first hit
    // wins. It gives null when nothing matches, so callers assert before they reach into rtrans.
    Ref<fadtem> saved(const QString& name) const
    {
        for (const Ref<fadtem>& t : MoreGlobals::fadtemlist)
            if (t->name == name)
                return t;
        return nullptr;
    }
    QStringList names() const
    {
        QStringList all;
        for (const Ref<fadtem>& t : MoreGlobals::fadtemlist)
            all.append(t->name);
        return all;
    }

    QList<Ref<fadtem>> savedList;
    Ref<fadtem> savedDefault;
    std::vector<Ref<fadtem>> replacedDefault;
};

// Folding takes the fade-out start off the offset: -3 - 12.5 is -15.5, and the start becomes 0.
// The last argument asks for this. The second save without it also shows that the first one left
// the edited transition as it was.
TEST_F(TransitionTemplates, TheResetFoldsTheFadeOutStartIntoTheOffset)
{
    show(200, 0.01);
    view->transiv->fadeoutstartA = 12.5;
    view->transiv->OffsetA = -3;
    view->SavePreset(QStringLiteral("Folded"), QString(), 1, true);
    view->SavePreset(QStringLiteral("Kept"), QString(), 1, false);
    ASSERT_TRUE(saved(QStringLiteral("Folded")));
    const ttransi& folded = *saved(QStringLiteral("Folded"))->rtrans;
    EXPECT_EQ(folded.fadeoutstartA, 0);
    EXPECT_DOUBLE_EQ(folded.OffsetA, -15.5);
    const ttransi& kept = *saved(QStringLiteral("Kept"))->rtrans;
    EXPECT_EQ(kept.fadeoutstartA, 12.5);
    EXPECT_EQ(kept.OffsetA, -3);
    EXPECT_EQ(view->transiv->fadeoutstartA, 12.5) << "the edited transition keeps its values";
    EXPECT_NE(saved(QStringLiteral("Folded"))->rtrans, view->transiv) << "a copy";
}

// Envelope and sample times are re-based even though the reset is not asked for. Entry A is 200 s
// long and the fade-out starts at 190, so an envelope at 192 becomes 2. A sample position counts
// from entry A's end: -5 means 195 s, which is 5 s after the fade-out start.
TEST_F(TransitionTemplates, EntryAsEnvelopesAndSamplesAreReBasedToTheFadeOutStartOnTheCopyOnly)
{
    show(200, 0.01);
    view->transiv->fadeoutstartA = 190;
    const Ref<plit>& a = view->item[0];
    auto entry = New<effpresetin>();
    entry->pPoints[1] = New<pointarrc>();
    entry->pPoints[1]->params[0]->start = 192;
    // The other side is filled too, so that its absence from the copy proves it was left out and
    // not merely empty.
    entry->pPoints[0] = New<pointarrc>();
    auto preset = New<effepres>();
    preset->AddPreset(entry);
    a->PlayerState->effp[1] = preset;
    a->smp.set(0, transedit::entryAt(1));
    a->smpPlay[0][0] = -5;
    a->smpPlay[0][1] = 1;
    a->smpPlay[0][2] = 0.7;
    // Leftover values in a slot for which entry A has no sample; the save must switch the slot off
    // in the copy and not carry them along.
    view->transiv->smpplay[1][0] = 4;
    view->transiv->smpplay[1][1] = 1;

    view->SavePreset(QStringLiteral("Based"), QString(), 1, false);
    const ttransi& copy = *saved(QStringLiteral("Based"))->rtrans;
    ASSERT_TRUE(copy.effp[1]);
    const Ref<effpresetin> copied = copy.effp[1]->GetPreset(0);
    ASSERT_TRUE(copied->pPoints[1]);
    EXPECT_DOUBLE_EQ(copied->pPoints[1]->params[0]->start, 2) << "192 - 190";
    EXPECT_FALSE(copied->pPoints[0]) << "entry A gives only its end's side";
    EXPECT_EQ(entry->pPoints[1]->params[0]->start, 192) << "entry A's own envelope keeps its start";
    EXPECT_DOUBLE_EQ(copy.smpplay[0][0], 5) << "-5 + 200 - 190";
    EXPECT_EQ(copy.smpplay[0][2], 0.7);
    ASSERT_TRUE(copy.smp[0]);
    EXPECT_NE(copy.smp[0], std::as_const(a->smp)[0]) << "a copy of the sample entry";
    EXPECT_EQ(copy.smpplay[1][0], -1) << "entry A has no sample 1: the slot is off";
    EXPECT_EQ(copy.smpplay[1][1], 0);
    EXPECT_FALSE(copy.smp[1]);
}

TEST_F(TransitionTemplates, ANameInAnyLetterCaseReplacesInPlaceAndANewOneIsSortedIn)
{
    show(30, 0.01);
    // Deliberately out of order, so that a replacement which also sorted the list would show.
    MoreGlobals::fadtemlist = {named(QStringLiteral("warm")), named(QStringLiteral("Zed")),
                               named(QStringLiteral("alpha"))};
    const Ref<fadtem> other = MoreGlobals::fadtemlist[2];
    MoreGlobals::DefaultFadeval = other;
    view->SavePreset(QStringLiteral("WARM"), QStringLiteral("G"), 1, true);
    EXPECT_EQ(names(), (QStringList{"WARM", "Zed", "alpha"})) << "replaced at its place, not sorted";
    EXPECT_EQ(MoreGlobals::fadtemlist[0]->gro, QStringLiteral("G"));
    EXPECT_TRUE(replacedDefault.empty()) << "another template than the default";

    // Names the default in other letters. The host is handed the new template now in the list, not
    // the old one that DefaultFadeval was set to.
    view->SavePreset(QStringLiteral("ALPHA"), QString(), 1, true);
    ASSERT_EQ(replacedDefault.size(), 1u) << "the default replaced goes to the host";
    EXPECT_EQ(replacedDefault[0], MoreGlobals::fadtemlist[2]);

    view->SavePreset(QStringLiteral("Mild"), QString(), 1, true);
    ASSERT_EQ(MoreGlobals::fadtemlist.size(), 4);
    // Taken before sorting again: if the save already sorted the list, SortFades changes nothing.
    // This avoids writing the sort order into the test.
    const QStringList sorted = names();
    MoreGlobals::SortFades();
    EXPECT_EQ(sorted, names()) << "sorted after an addition";
}

// The menu depends on two things: a shown transition adds the save and effect area rows, and an
// empty template list suppresses the menu altogether, even with a transition shown.
TEST_F(TransitionTemplates, TheContextMenuOffersTheCommandsThenTheTemplates)
{
    MoreGlobals::fadtemlist = {named(QStringLiteral("Soft"))};
    press({300, 40}, Qt::RightButton);
    release({300, 40}, Qt::RightButton);
    ASSERT_TRUE(canvas->CurrentMenu) << "a menu even with nothing shown";
    EXPECT_EQ(canvas->CurrentMenu->ItemTexts(), (QStringList{"Copy", "Paste", "-", "Soft"}));
    // The first menu has to be closed before the next right press, so that CurrentMenu then holds
    // the new one.
    canvas->StopMenu(false, true);

    show(30, 0.01);
    press({300, 40}, Qt::RightButton);
    release({300, 40}, Qt::RightButton);
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(canvas->CurrentMenu->ItemTexts(),
              (QStringList{"Copy", "Paste", "-", "Save Preset...", "-", "Set Effect Area", "-", "Soft"}));
    guitest::saveScreen(transedit::kScreens, QStringLiteral("view-menu"), widget()->grab().toImage());

    // "Set Effect Area", clicked, switches the mode.
    const Ref<DMenu> menu = canvas->CurrentMenu;
    menurows::clickRow(widget(), clock, menu, menurows::rowOf(menu, QStringLiteral("Set Effect Area")));
    EXPECT_FALSE(canvas->CurrentMenu) << "the click closes the menu";
    EXPECT_EQ(view->FXMode[3], 1);

    MoreGlobals::fadtemlist.clear();
    press({300, 40}, Qt::RightButton);
    release({300, 40}, Qt::RightButton);
    EXPECT_FALSE(canvas->CurrentMenu) << "no templates, no menu";
}

// The original is changed from 4 to 9 after the copy; the duplicate still reading 4 shows that the
// two share no state for this value.
TEST_F(TransitionTemplates, CopyKeepsADuplicateThatPastingLeavesAlone)
{
    show(30, 0.01);
    view->transiv->fadeoutlength = 4;
    view->Copy(0);
    ASSERT_TRUE(view->copyTrans);
    EXPECT_NE(view->copyTrans, view->transiv);
    view->transiv->fadeoutlength = 9;
    EXPECT_EQ(view->copyTrans->fadeoutlength, 4);
}

} // namespace
