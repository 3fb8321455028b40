// The device marks on the constructed window: every panel of the window's
// fixed set carries them in the form its kind takes (container or plain
// control), the sampler count decides how many slots are marked, a second
// marking changes nothing, and a composition editor without its document
// stops the marking at that editor.
#include "tests/ui/mainwindow/assembly1test.h"

#include "ui/composition/companalyzerview.h"
#include "ui/composition/view/complayerview.h"
#include "ui/composition/compvocview.h"
#include "platform/exceptions.h"
#include "tools/developer/tasklistsc.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/effects/mbandlimsc.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/pointeditor/xydispinfoandnumbers.h"

#include <functional>
#include <map>

using platform::Ref;

namespace {

// Checks which controls of a constructed window count as devices and which of two forms their
// marks take. construct() builds the window and leaves it marked; the tests then read the flags on
// the controls, or call Set_as_UIDevices once more and compare. Panels are reached partly through
// the window and partly through globals such as complview and deckaltview, so the tests look them
// up after construct().
class DeviceMarking : public assembly1test::Fixture {};

struct Marks {
    bool device, on2, container, onDevice, plain;
    bool operator==(const Marks&) const = default;
};

Marks marksOf(const sc& control)
{
    return {control.isUIDevice_notzoomrelated, control.isUIDevice2, control.isUIdevicev, control.isOnUIDevice,
            control.isUidevice_Onopt};
}

void clearMarks(const Ref<sc>& control) { control->isUIDevice(0, false); }

// Both flags are needed. A child of a marked container has isUIDevice2 set too, so that flag alone
// would not tell a device from a control lying on one.
bool isDevice(const Ref<sc>& control) { return control->isUIDevice_notzoomrelated && control->isUIDevice2; }

struct Panel {
    const char* name;
    // A lookup and not a stored control, because the list does not depend on a window and each
    // entry is resolved against the one the test has built.
    std::function<Ref<sc>(maw&)> get;
};

// Panels across the whole list, from its first step to its last, with each
// kind of entry: registry panels, window controls, fields of panels, the
// loops over composition editors, extra decks, prelisten decks, deck strips.
std::vector<Panel> panels()
{
    using namespace playbackOptions;
    // The lookups count from 0: effects 3 is effChainp(2), and the extra decks start at C, so deck
    // G is element 4.
    return {
        {"deck A", [](maw&) { return Ref<sc>(mawra::playerbackground(0)); }},
        {"wave deck display B", [](maw&) { return Ref<sc>(mawra::wavedeckbottom[1]->wavedeckdisplay); }},
        {"mixer", [](maw&) { return mawra::cfmixerp; }},
        {"transition effects' point strip", [](maw& m) { return Ref<sc>(m.pTransEff->xydispinfoandnumbersp); }},
        {"entire wave B", [](maw& m) { return Ref<sc>(m.entwa(1)); }},
        {"spectrum B", [](maw& m) { return Ref<sc>(m.SpectrumBackground[1]); }},
        {"artwork browser", [](maw&) { return Ref<sc>(ArtworkModule::artworkbrowserdevp); }},
        {"effects 3", [](maw& m) { return Ref<sc>(m.effChainp(2)); }},
        {"effects 3 closing strip", [](maw& m) { return Ref<sc>(m.EffectsBottom[2]); }},
        {"drop targets", [](maw&) { return Ref<sc>(droptargview); }},
        {"editor C analyzer", [](maw&) { return Ref<sc>(complview[2]->clp->clextp->companalyzerviewp); }},
        {"editor B vocoder", [](maw&) { return Ref<sc>(complview[1]->clp->clextp->compvocviewp); }},
        {"editor C point strip", [](maw&) { return Ref<sc>(complview[2]->eff->xydispinfoandnumbersp); }},
        {"editor A multiband", [](maw&) { return Ref<sc>(complview[0]->clp->pmband->view); }},
        {"task list", [](maw&) { return Ref<sc>(ver75add::tasklist); }},
        {"pauser", [](maw&) { return Ref<sc>(ppausermouse); }},
        {"deck G tempo modifier", [](maw&) { return Ref<sc>(Module2::tempoModifierViewA[4]); }},
        {"deck G loop strip", [](maw&) { return Ref<sc>(deckaltview[4]->lpp); }},
        {"second prelisten deck strip", [](maw&) { return Ref<sc>(deckaltview_transitionsampleprelisten[1]->bm); }},
        {"device tabs B", [](maw& m) { return Ref<sc>(m.devicetabpanel(1)); }},
        {"deck B loop memory", [](maw&) { return Ref<sc>(mawra::playerbackground(1)->lpp); }},
        {"vocoder", [](maw&) { return Ref<sc>(newfeatures::cdvocviewp); }},
    };
}

} // namespace

TEST_F(DeviceMarking, EveryPanelOfTheSetIsMarkedInTheFormOfItsKind)
{
    ASSERT_NO_THROW(construct());
    for (const Panel& p : panels()) {
        SCOPED_TRACE(p.name);
        const Ref<sc> panel = p.get(*main);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isUIDevice_notzoomrelated);
        EXPECT_TRUE(panel->isUIDevice2);
        // The kind decides the form: a container carries isUIdevicev and its direct children are
        // marked as lying on a device, while a plain control carries isUidevice_Onopt instead. The
        // two flags must exclude one another.
        if (const auto* container = dynamic_cast<const scContainer*>(panel.get())) {
            EXPECT_TRUE(container->isUIdevicev);
            EXPECT_FALSE(container->isUidevice_Onopt);
            for (const Ref<sc>& child : container->Controls) {
                EXPECT_TRUE(child->isOnUIDevice);
                EXPECT_TRUE(child->isUIDevice2);
            }
        } else {
            EXPECT_TRUE(panel->isUidevice_Onopt);
            EXPECT_FALSE(panel->isUIdevicev);
        }
    }
    // The plain controls among the devices.
    for (const Ref<sc>& plain : {Ref<sc>(mawra::wavedeckbottom[0]->wavedeckdisplay), Ref<sc>(mawra::horizontalwave[1]),
                                 Ref<sc>(main->entwa(0)), Ref<sc>(ver75add::tasklist), Ref<sc>(main->devicetabpanel(0))})
        EXPECT_TRUE(plain->isUidevice_Onopt);
    // Controls outside the set stay unmarked.
    EXPECT_FALSE(isDevice(main->MainTabPanel));
    EXPECT_FALSE(isDevice(main->mawMenuBar));
}

TEST_F(DeviceMarking, TheSamplerSettingDecidesHowManySlotsAreMarked)
{
    for (const std::int64_t samplers : {0, 8}) {
        SCOPED_TRACE(samplers);
        // The fixture is taken down and set up again by hand, so that each setting gets a window
        // of its own. The count must be set before construct(), which does the marking.
        TearDown();
        SetUp();
        prefmo::numSamplers = samplers;
        ASSERT_NO_THROW(construct());
        for (std::size_t k = 0; k < 10; ++k) {
            SCOPED_TRACE(k);
            const bool shown = std::int64_t(k) < samplers;
            // A slot past the count may be absent or present but unmarked: with 8 samplers, slots
            // 0 to 7 are marked and 8 and 9 are not. A missing slot within the count is skipped
            // here and caught by the checks under shown.
            if (sampmo::disp[k])
                EXPECT_EQ(isDevice(sampmo::disp[k]), shown);
            if (sampmo::cnt[k])
                EXPECT_EQ(isDevice(sampmo::cnt[k]), shown);
            if (shown) {
                EXPECT_TRUE(sampmo::disp[k]);
                EXPECT_TRUE(sampmo::cnt[k]);
            }
        }
        // Every composition editor and every extra deck, whatever the tab.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(isDevice(playbackOptions::complview[i]));
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_TRUE(isDevice(playbackOptions::deckaltview[i]));
    }
}

TEST_F(DeviceMarking, MarkingAgainChangesNoMark)
{
    ASSERT_NO_THROW(construct());
    std::map<const sc*, Marks> before;
    for (const Ref<sc>& control : main->interf->Controls)
        before[control.get()] = marksOf(*control);
    ASSERT_NO_THROW(main->Set_as_UIDevices());
    // A control added by the second marking would have no entry, and operator[] would then compare
    // it with marks that are all false.
    for (const Ref<sc>& control : main->interf->Controls)
        EXPECT_EQ(marksOf(*control), before[control.get()]) << control->s_name.toStdString();
}

TEST_F(DeviceMarking, AnEditorWithoutItsDocumentStopsTheMarkingThere)
{
    ASSERT_NO_THROW(construct());
    using namespace playbackOptions;
    // Marks cleared on a panel before the second editor, on the first
    // editor, on the second editor's deck and on a panel after the editors.
    const Ref<sc> before = mawra::playerbackground(0);
    const Ref<sc> firstEditor = complview[0];
    const Ref<sc> secondDeck = deckaltviewcomp[1];
    const Ref<sc> after = ver75add::tasklist;
    // construct() has already marked these panels, so they are cleared first; a mark found
    // afterwards must come from the second run.
    for (const Ref<sc>& panel : {before, firstEditor, secondDeck, after})
        clearMarks(panel);
    compLayer* const document = complview[1]->clp;
    complview[1]->clp = nullptr;
    EXPECT_THROW(main->Set_as_UIDevices(), platform::MissingObjectException);
    // EXPECT_THROW does not leave the test when it fails, so the document is put back either way
    // before the checks and the teardown.
    complview[1]->clp = document;
    EXPECT_TRUE(isDevice(before));
    EXPECT_TRUE(isDevice(firstEditor));
    // The marking runs in order and undoes nothing when it throws: what came before the missing
    // document stays marked, and the second editor's deck and the task list are never reached.
    EXPECT_FALSE(isDevice(secondDeck));
    EXPECT_FALSE(isDevice(after));
}
