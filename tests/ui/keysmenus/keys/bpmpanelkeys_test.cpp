// The BPM keys of key group 20 and the panel keys, pressed on the offscreen
// main window: a tap is timed by the window's key-down, the panel's own
// saves round the tapped BPM and the deck and editor keys store it whole,
// nothing is stored while nothing is tapped, an editor without a
// composition ends the call, and the panel keys click their panels.
#include "tests/ui/keysmenus/keys/keytest.h"

#include "base/globals/globalsettings.h"
#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/library/manualshufflesc.h"
#include "ui/main/canvas/screenshot.h"
#include "ui/main/tapcountersc.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

class BpmPanelKeys : public keytest::Fixture {
protected:
    void SetUp() override
    {
        keytest::Fixture::SetUp();
        if (HasFatalFailure())
            return;
        savedDecimals = Globals::BPMDetectionDecimal;
        Globals::BPMDetectionDecimal = 0;
        left = mawra::GuiPlayer(0);
        deckC = playbackOptions::deckaltview[0]->pt();
        editorB = playbackOptions::complview[1];
        ASSERT_TRUE(left && deckC && editorB && editorB->clp);
        editorTrack = editorB->clp->view->plaview.Get()->pla;
        ASSERT_TRUE(editorTrack);
        for (const Ref<ppla>& deck : {left, deckC, editorTrack}) {
            saved.push_back(deck->TheItem);
            deck->TheItem = New<plit>(New<Song>());
        }
        composition = editorB->clp;
        // The editor's key stores the BPM in its current part.
        keptParts = composition->fold[0]->part;
        keptRow = composition->firstSelected();
        editorPart = New<compLayerPart>();
        editorPart->clp = composition;
        composition->fold[0]->part = {editorPart};
        composition->updateLists();
        composition->listN(0);
        ASSERT_EQ(composition->Curp(), editorPart);
        mawra::tapcounter->taps.clear();
        mawra::tapcounter->bpm = 0;
    }
    void TearDown() override
    {
        if (composition) {
            editorB->clp = composition;
            composition->fold[0]->part = keptParts;
            composition->updateLists();
            composition->listN(keptRow);
            left->TheItem = saved[0];
            deckC->TheItem = saved[1];
            editorTrack->TheItem = saved[2];
        }
        Globals::BPMDetectionDecimal = savedDecimals;
        keytest::Fixture::TearDown();
    }
    // The BPM keys as the registry makes them, on the letters a to f.
    void bpmKeys()
    {
        bind(QStringLiteral("BPM save to Left"), 'a', 20, {-1, -1});
        bind(QStringLiteral("BPM save to Deck C"), 'b', 20, {1, 0});
        bind(QStringLiteral("BPM save to Editor B"), 'c', 20, {2, 1});
        bind(QStringLiteral("BPM save to Editor B Track"), 'd', 20, {3, 1});
    }
    double bpmOf(const Ref<ppla>& deck) const { return deck->TheItem->BPM(); }

    std::int64_t savedDecimals = 0;
    Ref<ppla> left, deckC, editorTrack;
    Ref<complayerview> editorB;
    compLayer* composition = nullptr;
    Ref<compLayerPart> editorPart;
    std::vector<Ref<compLayerPart>> keptParts;
    std::int64_t keptRow = -1;
    std::vector<Ref<plit>> saved;
};

} // namespace

TEST_F(BpmPanelKeys, TheSavesRoundTheTappedBpmTheDeckAndEditorKeysStoreItWhole)
{
    bpmKeys();
    mawra::tapcounter->bpm = 128.4;
    for (char letter : {'a', 'b', 'c', 'd'})
        hit(letter);
    EXPECT_DOUBLE_EQ(bpmOf(left), 128);
    EXPECT_DOUBLE_EQ(bpmOf(deckC), 128.4);
    EXPECT_DOUBLE_EQ(composition->getBPM(), 128.4);
    EXPECT_DOUBLE_EQ(bpmOf(editorTrack), 128.4);
}

TEST_F(BpmPanelKeys, NothingTappedStoresNothing)
{
    bpmKeys();
    left->TheItem->BPM(120);
    deckC->TheItem->BPM(121);
    editorTrack->TheItem->BPM(122);
    editorPart->bpmv = 123;
    for (char letter : {'a', 'b', 'c', 'd'})
        hit(letter);
    EXPECT_DOUBLE_EQ(bpmOf(left), 120);
    EXPECT_DOUBLE_EQ(bpmOf(deckC), 121);
    EXPECT_DOUBLE_EQ(bpmOf(editorTrack), 122);
    EXPECT_DOUBLE_EQ(composition->getBPM(), 123);
}

TEST_F(BpmPanelKeys, AnEditorWithoutACompositionEndsTheCall)
{
    // The block goes by the key group and the numbers: a shortcut of the
    // block named after a later family shows whether the call went on.
    bind(QStringLiteral("Take Screenshot"), 's', 20, {2, 1});
    mawra::tapcounter->bpm = 100;
    const std::int64_t shots = Module1::screenshots;
    hit('s');
    EXPECT_EQ(Module1::screenshots, shots + 1) << "with a composition the call goes on";
    EXPECT_DOUBLE_EQ(composition->getBPM(), 100);

    editorB->clp = nullptr;
    hit('s');
    bind(QStringLiteral("Take Screenshot"), 't', 20, {3, 1});
    hit('t');
    EXPECT_EQ(Module1::screenshots, shots + 1) << "without one it ends in the block";
    editorB->clp = composition;
}

TEST_F(BpmPanelKeys, ATapCountsAtTheKeyDownAndOnlyInItsKeyGroup)
{
    bind(QStringLiteral("bpm TAP"), 'o', 5, {-1, -1});
    hit('o');
    EXPECT_TRUE(mawra::tapcounter->taps.empty()) << "another key group does nothing";
    bind(QStringLiteral("BPM tap"), 'p', 20, {-1, -1});

    // The pass that carries the tap out comes 50 ms after the key-down.
    press(Qt::Key_P);
    const double keyDown = platform::Microseconds();
    EXPECT_EQ(main->bpmtap1, keyDown);
    clock->advance(50000);
    poll();
    release(Qt::Key_P);
    poll();
    ASSERT_EQ(mawra::tapcounter->taps.size(), 1u);
    EXPECT_EQ(mawra::tapcounter->taps[0], keyDown);

    // Four key-downs half a second apart: 120 BPM.
    for (int i = 1; i <= 3; ++i) {
        clock->set(keyDown + 500000.0 * i);
        hit('p');
    }
    EXPECT_NEAR(mawra::tapcounter->bpm, 120, 0.5);
}

TEST_F(BpmPanelKeys, TheShuffleClickAndThePanelKeysWorkTheirPanels)
{
    bind(QStringLiteral("Clicks Shuffle Add Value"), 'c', 20, {-1, -1});
    bind(QStringLiteral("Take Screenshot"), 's', -1);
    const auto shuffle = platform::Cast<manualshufflesc>(mawra::manualshufflep);
    ASSERT_TRUE(shuffle);
    shuffle->taps.clear();
    press(Qt::Key_C);
    const double keyDown = platform::Microseconds();
    clock->advance(30000);
    poll();
    release(Qt::Key_C);
    poll();
    EXPECT_EQ(shuffle->taps, std::vector<double>{keyDown});

    const std::int64_t shots = Module1::screenshots;
    hit('s', 4);
    EXPECT_EQ(Module1::screenshots, shots + 1);
    EXPECT_EQ(Module1::lastScreenshot.size(), main->interf->dbpv->pv->image().size());
    grab("screenshot-key");
}
