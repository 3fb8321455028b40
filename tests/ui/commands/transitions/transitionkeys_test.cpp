// The transition keys of key group 24 on the constructed main window: the
// numbered fade templates applied to the transition the editor shows or
// made the main playlist's default, the switches of the editor's panels,
// and the keys of the transition effects editor (side, unit and parameter
// pop-ups, area mode, point editor, envelopes and removing units). Names of
// another key group do nothing.
#include "tests/ui/commands/transitions/transitionkeystest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "model/decks/pplastate.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "model/effects/pointarrc.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/pointxylist.h"
#include "ui/kit/widgets/popupscra.h"
#include "base/values/tabclass.h"
#include "model/transitions/pointarr.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <utility>

namespace {

using platform::New;
using platform::Ref;

constexpr std::int64_t kGroup = 24;

// Installs scripted dialogs in place of the real ones, so a key that asks a question gets a
// prepared answer and the test can count the questions.
class TransitionPanelKeys : public transitionkeystest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // SetWindows hands back the dialogs in use until now, and these are kept for the teardown.
        previousWindows = SetWindows(&windows);
    }
    void TearDown() override
    {
        // Undone in reverse order: the earlier dialogs return first, since the installed pointer
        // leads to a member of this fixture and must not outlive it.
        SetWindows(previousWindows);
        Fixture::TearDown();
    }

    // The key of the group, its ind element 0 the number given.
    void press(const QString& name, std::int64_t number = 0, std::int64_t group = kGroup)
    {
        // The number is the zero-based index of a template, so the key named "n.3" is pressed with
        // 2. Keys that take no number ignore the 0 sent by default.
        main->KeyTransitionPanels(name, shortcut(group, number));
    }
    std::pair<double, double> fadesOf(const Ref<plit>& row) const
    {
        return {row->transiv->fadeinlength, row->transiv->fadeoutlength};
    }

    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
};

TEST_F(TransitionPanelKeys, PresetKeyAppliesTheNumberedTemplateToTheShownTransitionOnly)
{
    using Fades = std::pair<double, double>;
    ASSERT_EQ(fadesOf(rows[0]), Fades(1, 1));
    // The list now has three templates and a nil fourth one, so number 3 finds an empty place and
    // number 4 lies past the end.
    MoreGlobals::fadtemlist.append(nullptr);

    // Past the list, a nil template and another key group change nothing.
    press(QStringLiteral("Transition: Preset n.5"), 4);
    press(QStringLiteral("Transition: Preset n.4"), 3);
    // Number 2 is a valid template, so the foreign group 11 is the only reason nothing happens.
    press(QStringLiteral("Transition: Preset n.3"), 2, 11);
    EXPECT_EQ(fadesOf(rows[0]), Fades(1, 1));

    const std::int64_t redraws = view().redraws;
    press(QStringLiteral("Transition: Preset n.3"), 2);
    EXPECT_EQ(fadesOf(rows[0]), Fades(4, 5)) << "the third template";
    // The template's values are written into the existing transition, which stays the same object
    // for the view and the row.
    EXPECT_EQ(view().transiv, rows[0]->transiv);
    EXPECT_GT(view().redraws, redraws) << "the editor redraws the same transition";
    EXPECT_EQ(fadesOf(rows[1]), Fades(1, 1)) << "the next transition keeps the default";

    // The number is the shortcut's, not the name's; capitals match.
    press(QStringLiteral("TRANSITION: PRESET N.3"), 1);
    // Number 1 picks the second template, with fades of 2 and 3, although the name says 3.
    EXPECT_EQ(fadesOf(rows[0]), Fades(2, 3));
}

TEST_F(TransitionPanelKeys, DefaultPresetKeyReplacesEditedTransitionsWithoutAsking)
{
    using Fades = std::pair<double, double>;
    // Both rows are edited away from the default, each in a different field. A default that
    // replaced only untouched transitions would leave the 9 or the 7 behind.
    rows[0]->transiv->fadeinlength = 9;
    rows[1]->transiv->fadeoutlength = 7;

    // Number 3 is past the end here, because this test adds no nil template to the list.
    press(QStringLiteral("Transition: Default Preset n.4"), 3);
    EXPECT_EQ(MoreGlobals::DefaultFade(), MoreGlobals::fadtemlist[0]) << "past the list nothing happens";

    press(QStringLiteral("Transition: Default Preset n.2"), 1);
    // The default becomes the listed template itself and not a copy of it, and both rows then take
    // its fades.
    EXPECT_EQ(MoreGlobals::DefaultFade(), MoreGlobals::fadtemlist[1]);
    EXPECT_TRUE(windows.questions.isEmpty()) << "no question";
    EXPECT_EQ(fadesOf(rows[0]), Fades(2, 3));
    EXPECT_EQ(fadesOf(rows[1]), Fades(2, 3));
}

TEST_F(TransitionPanelKeys, PanelKeysSwitchTheTabFlagAndTheSettingsAndLayOutAgain)
{
    TabClass& tab = *Globals::ctab;
    // Set beforehand so that a key which cleared or flipped the wrong flag would show. Flag 0
    // stands for the effects editor, flag 1 for the point editor.
    tab.boolv[1] = true;
    std::int64_t passes = maw::UpdUICount;
    press(QStringLiteral("transition: effects"));
    EXPECT_TRUE(tab.boolv[0]);
    // The expected count is raised at each check, so every press must lay out the window exactly
    // once, neither skipping it nor doing it twice.
    EXPECT_EQ(maw::UpdUICount, ++passes);
    press(QStringLiteral("Transition: Effects"));
    EXPECT_FALSE(tab.boolv[0]) << "two presses leave the effects editor as it was";
    EXPECT_TRUE(tab.boolv[1]) << "the point editor's flag is not touched";
    EXPECT_EQ(maw::UpdUICount, ++passes);

    const std::pair<const char*, const char*> settings[] = {
        {"transition: sample", "transition sample"},
        {"Transition: Sample Effects", "transition sample view chain"},
        {"TRANSITION: SAMPLE DECK", "transition sample deck visible"},
    };
    pprefs& prefs = *Globals::Prefs;
    for (const auto& [name, key] : settings) {
        SCOPED_TRACE(name);
        press(QString::fromLatin1(name), 0, 11);
        // The -1 is the default for a setting that is not stored, which tells "never written" from
        // a stored 0. The first accepted press then stores 1 and the second stores 0.
        EXPECT_EQ(prefs.Int(QString::fromLatin1(key), -1), -1) << "another key group";
        press(QString::fromLatin1(name));
        EXPECT_EQ(prefs.Int(QString::fromLatin1(key), -1), 1);
        EXPECT_EQ(maw::UpdUICount, ++passes);
        press(QString::fromLatin1(name));
        EXPECT_EQ(prefs.Int(QString::fromLatin1(key), -1), 0);
        EXPECT_EQ(maw::UpdUICount, ++passes);
    }
}

// Adds two effect chains and a five-parameter effect type to the panel fixture, so the pop-ups
// have units and parameters to step through.
class TransitionEffectsKeys : public TransitionPanelKeys {
protected:
    void SetUp() override
    {
        TransitionPanelKeys::SetUp();
        // The effect types' parameter definitions and defaults, as the
        // start-up loads them.
        savedDefinitions = effm::effparamdefinep;
        savedDefaults = Globals::effectdefaultstorep;
        // Fresh stores take the place of the shared ones, so the definition added below is the
        // only one and goes away with the test.
        effm::effparamdefinep = New<effParamDefine>();
        Globals::effectdefaultstorep = New<effectdefaultstore>();
        // The units' type names five parameters.
        auto definition = New<effParamDefineItem>();
        // The name is that of type 1, the type which unit() gives every effect. With another name
        // the units would not find these five parameters.
        definition->names = {effm::effName(1)};
        for (int i = 0; i < 5; ++i) {
            auto parameter = New<effparamDefineitemparam>();
            parameter->name = QStringLiteral("P%1").arg(i);
            definition->params.push_back(parameter);
        }
        effm::effparamdefinep->item.push_back(definition);
        panel = main->pTransEff;
        current = New<effChain>(0);
        current->UpdateEffects({unit(QStringLiteral("Delay 1")), unit(QStringLiteral("Flanger 1"))});
        next = New<effChain>(0);
        next->UpdateEffects({unit(QStringLiteral("Reverb 1"))});
        // The outgoing entry's end chain and the incoming entry's start
        // chain: the sides "Current" and "Next" of automatic mixing.
        rows[0]->pstCreateIf()->effc[1] = current;
        // Here the outgoing row uses slot 1 and the incoming row slot 0. pstCreateIf makes the
        // row's state when there is none yet.
        rows[1]->pstCreateIf()->effc[0] = next;
        // Comes after the chains are in place, so that the pop-ups are filled from them.
        panel->LoadSubPopup(0);
    }
    void TearDown() override
    {
        current = nullptr;
        next = nullptr;
        effm::effparamdefinep = savedDefinitions;
        Globals::effectdefaultstorep = savedDefaults;
        TransitionPanelKeys::TearDown();
    }
    static Ref<effe> unit(const QString& name)
    {
        auto made = New<effe>(1, 0);
        made->name = name;
        // Slot 1 is the end side, the one that envelope() and pointsOf() use. Both read it without
        // a null check, so every unit has to be made with it.
        made->pPoints[1] = New<pointarrc>();
        return made;
    }
    // Gives parameter k of the unit an envelope of n points.
    static void envelope(const Ref<effe>& u, std::size_t k, int n)
    {
        // Points are spaced 0.1 apart at a constant 0.5; for n = 3 they lie at 0, 0.1 and 0.2.
        // Only their number matters to the tests.
        for (int i = 0; i < n; ++i)
            u->pPoints[1]->params[k]->points->append(New<PointXY>(0.1 * i, 0.5));
    }
    // The end side's point set, which "Current" edits.
    static std::int64_t pointsOf(const Ref<effe>& u, std::size_t k) { return u->pPoints[1]->params[k]->Count(false); }
    // Adds the shared prefix and sends the key with group 24 and number 0. Tests that need another
    // group or spelling call press directly.
    void effectsKey(const char* rest) { press(QStringLiteral("transition: Effects: ") + QString::fromLatin1(rest)); }

    Ref<effParamDefine> savedDefinitions;
    Ref<effectdefaultstore> savedDefaults;
    Ref<transEffDisp> panel;
    Ref<effChain> current;
    Ref<effChain> next;
};

TEST_F(TransitionEffectsKeys, SideUnitAndParameterKeysChooseThroughThePopups)
{
    effectsKey("Next");
    EXPECT_EQ(panel->prepopup->listn(), 1);
    EXPECT_EQ(panel->CurChain(0, -1, -1), next) << "the side's chain shows";
    effectsKey("Current");
    EXPECT_EQ(panel->prepopup->listn(), 0);
    EXPECT_EQ(panel->CurChain(0, -1, -1), current);
    press(QStringLiteral("TRANSITION: EFFECTS: CURRENT / NEXT"));
    // The combined key switches to whichever side is not shown: from row 0 to 1 here, and back to
    // 0 with the next press.
    EXPECT_EQ(panel->prepopup->listn(), 1);
    press(QStringLiteral("Transition: Effects: Current / Next"));
    EXPECT_EQ(panel->prepopup->listn(), 0);

    // The pop-ups stop at their first and last rows.
    effectsKey("popup1 up");
    EXPECT_EQ(panel->CurEff(), current->Eff[0]);
    effectsKey("popup1 down");
    EXPECT_EQ(panel->CurEff(), current->Eff[1]);
    effectsKey("popup1 down");
    EXPECT_EQ(panel->CurEff(), current->Eff[1]);

    effectsKey("popup2 down");
    effectsKey("popup2 down");
    // Two steps down from parameter 0. The three steps up that follow are one more than needed,
    // which shows the stop at the first row.
    EXPECT_EQ(panel->CurEff()->selparam(), 2);
    for (int i = 0; i < 3; ++i)
        effectsKey("popup2 up");
    EXPECT_EQ(panel->CurEff()->selparam(), 0);

    press(QStringLiteral("transition: Effects: Next"), 0, 11);
    EXPECT_EQ(panel->prepopup->listn(), 0) << "another key group";
}

TEST_F(TransitionEffectsKeys, AreaModeAndPointEditorKeysSwitchAndReset)
{
    transViewsc& effectsView = *panel->main.Get();
    effectsView.FXMode[3] = 0;
    // A value other than 0 is set first, so the reset made by the key can be seen.
    effectsView.fxmodeticks = 9;
    effectsKey("set area mode");
    EXPECT_EQ(effectsView.FXMode[3], 1);
    EXPECT_EQ(effectsView.fxmodeticks, 0);
    effectsKey("set area mode");
    EXPECT_EQ(effectsView.FXMode[3], 0);

    TabClass& tab = *Globals::ctab;
    const bool effectsShown = tab.boolv[0];
    const std::int64_t passes = maw::UpdUICount;
    press(QStringLiteral("Transition: Effects: Point editor"));
    EXPECT_TRUE(tab.boolv[1]);
    // The point editor's key changes flag 1 alone; whether the effects editor is shown stays as it
    // was.
    EXPECT_EQ(tab.boolv[0], effectsShown);
    EXPECT_EQ(maw::UpdUICount, passes + 1);
}

TEST_F(TransitionEffectsKeys, EnvelopeKeysCopyPasteAndClear)
{
    const Ref<effe> first = current->Eff[0];
    const Ref<effe> second = current->Eff[1];
    // Parameters 0 and 4 get different numbers of points, 3 and 2, so the checks can tell which
    // envelope was pasted and whether one parameter or the whole unit was taken.
    envelope(first, 0, 3);
    envelope(first, 4, 2);

    effectsKey("Paste Param Points");
    // A paste with nothing copied must leave the envelope alone and not replace it with an empty
    // one.
    EXPECT_EQ(pointsOf(first, 0), 3) << "nothing copied, nothing pasted";

    effectsKey("Copy Param Points");
    effectsKey("popup1 down");
    effectsKey("Paste Param Points");
    EXPECT_EQ(pointsOf(second, 0), 3);
    EXPECT_NE(second->pPoints[1]->params[0], first->pPoints[1]->params[0]) << "a copy";
    // Copying by parameter takes only the chosen one, parameter 0. The 2 points of parameter 4
    // follow later with the whole-effect copy.
    EXPECT_EQ(pointsOf(second, 4), 0);

    effectsKey("popup1 up");
    effectsKey("Copy Effect Points");
    effectsKey("popup1 down");
    effectsKey("Paste Effect Points");
    EXPECT_EQ(pointsOf(second, 4), 2);

    // Reset clears the chosen parameter of the chosen unit only.
    effectsKey("reset");
    EXPECT_EQ(pointsOf(second, 0), 0);
    EXPECT_EQ(pointsOf(second, 4), 2);
    EXPECT_EQ(pointsOf(first, 0), 3);
}

TEST_F(TransitionEffectsKeys, RemoveKeysTakeTheChosenUnitOrAllAfterAsking)
{
    // Switches the confirmation on, since the test is about the question being asked and answered.
    Globals::Prefs->SetInt(QStringLiteral("areyousures"), 1);
    // The answer is queued before the key is pressed, because the question is put and answered
    // within that press.
    windows.Script(ScriptedWindows::PressEscape());
    press(QStringLiteral("transition: Effects: Remove All Effects"));
    ASSERT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(windows.questions[0].message, QStringLiteral("Remove all effects?"));
    EXPECT_EQ(current->Count(), 2) << "no: nothing removed";

    // Kept before the removal, so the check can show that the first unit went and the second moved
    // up to index 0.
    const Ref<effe> second = current->Eff[1];
    press(QStringLiteral("transition: Effects: Remove Effect"));
    ASSERT_EQ(current->Count(), 1);
    EXPECT_EQ(current->Eff[0], second) << "the chosen unit goes";

    press(QStringLiteral("transition: effects: remove all effects"));
    EXPECT_EQ(current->Count(), 0);
    // The count still stands at the one question from the first attempt. With 2 units the key
    // asked; with 1 left it removes the unit at once, even though confirmation is on.
    EXPECT_EQ(windows.questions.size(), 1) << "a single effect goes without a question";
}

} // namespace
