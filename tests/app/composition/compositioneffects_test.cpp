// A composition's effect chains on their way to the engine (the recording
// stand-in library logs the slots written) and its file effects, which the
// layers of one audio file share (on the real engine library, whose chains
// hold the effects).
#include "compositiontest.h"

#include "model/effects/effchain.h"
#include "model/bridge/amo.h"
#include "model/effects/effe.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "model/lists/clstreaminfo.h"

#include <QRegularExpression>

namespace {

using namespace comptest;

class CompositionPlaybackEffects : public Fixture {};

// Builds the log line expected for one slot write. The handle is printed as its address in
// decimal, so an empty slot reads as 0. As the test below uses it, kind 0 is the document's chain,
// 1 the part's, 2 a layer's track chain and 3 its file effect.
QString slotLine(std::int64_t kind, std::int64_t part, std::int64_t layer, std::int64_t side, const void* handle)
{
    return QStringLiteral("compLayer_setptr 0 %1 %2 %3 %4 %5")
        .arg(kind)
        .arg(part)
        .arg(layer)
        .arg(side)
        .arg(reinterpret_cast<std::uintptr_t>(handle));
}

TEST_F(CompositionPlaybackEffects, APushWritesSideAThenSideBPartBeforeItsLayers)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const Ref<compLayer> d = New<compLayer>();
    auto p = New<compLayerPart>();
    p->clp = d.get();
    for (int i = 0; i < 3; ++i) {
        auto entry = New<plit>(New<Song>());
        entry->pstCreateIf()->clstreaminfop = New<clStreamInfo>();
        auto layer = New<complayerLayer>();
        layer->item = entry;
        p->addLayerL(layer);
    }
    d->fold[0]->part.push_back(p);
    // The chains the user made; layer 1 has a file effect alone, layer 2
    // none at all.
    d->effItem->pst()->efft(0, 1);
    p->effItem->pst()->efft(0, 1);
    p->layer[0]->item->pst()->efft(0, 1);
    p->layer[0]->effItem[0]->pst()->efft(0, 1);
    p->layer[1]->effItem[0]->pst()->efft(0, 1);
    // Reading the log also empties it, so this discarded read drops what the setup logged and the
    // next one starts with the push.
    recordedCalls();
    d->cp_updateLayers(0);
    const QStringList written = recordedCalls().filter(QRegularExpression(QStringLiteral("^compLayer_setptr ")));

    // Looks at effc directly, because efft(0, 1) is the call that made the chains above and could
    // create the very chain whose absence is checked below.
    const auto handle = [](const Ref<plit>& entry, std::int64_t side) -> const void* {
        const Ref<effChain>& chain = entry->pst()->effc[0];
        return chain ? chain->han[std::size_t(side)] : nullptr;
    };
    // The document's slot is written once, for side 0. The part and its three layers follow for
    // both sides, so the list has 1 + 2 * (1 + 3 * 2) = 15 lines.
    QStringList expected{slotLine(0, 0, 0, 0, handle(d->effItem, 0))};
    for (std::int64_t side : {0, 1}) {
        expected << slotLine(1, 0, 0, side, handle(p->effItem, side));
        for (std::int64_t k = 0; k < 3; ++k) {
            const Ref<complayerLayer>& l = p->layer[std::size_t(k)];
            expected << slotLine(2, 0, k, side, handle(l->item, side))
                     << slotLine(3, 0, k, side, handle(l->effItem[0], side));
        }
    }
    EXPECT_EQ(written, expected);
    // No track chain was made for layer 1 above; the push itself created it, because the layer has
    // a file effect.
    EXPECT_TRUE(p->layer[1]->item->pst()->effc[0]) << "the file effect runs behind a track chain";
    EXPECT_FALSE(p->layer[2]->item->pst()->effc[0]) << "no chain is made that the document lacks";
    EXPECT_FALSE(p->layer[2]->effItem[0]->pst()->effc[0]);
    // The index follows from the order: 0 document, 1 part, 2 and 3 layer 0, 4 and 5 layer 1, 6
    // the track chain of layer 2.
    EXPECT_EQ(written[4], slotLine(2, 0, 1, 0, handle(p->layer[1]->item, 0)));
    EXPECT_EQ(written[6], slotLine(2, 0, 2, 0, nullptr));
    EXPECT_NE(handle(p->effItem, 0), handle(p->effItem, 1)) << "each side its own engine chain";
    EXPECT_EQ(d->effItem->pst()->clMode, 1);

    // Without an effect entry the slots are cleared, never left on an older
    // chain; the lock is given back in both cases.
    d->effItem = nullptr;
    p->effItem = nullptr;
    d->cp_updateEffChains(5);
    const QStringList cleared = recordedCalls();
    EXPECT_EQ(cleared.front(), QStringLiteral("compLayer_mut"));
    EXPECT_EQ(cleared[1], slotLine(0, 0, 0, 0, nullptr));
    EXPECT_EQ(cleared[2], slotLine(1, 0, 0, 0, nullptr));
    EXPECT_EQ(cleared.back(), QStringLiteral("compLayer_mutun"));
    // An empty effItem list makes the push throw after it has taken the lock; the last logged call
    // must still be the unlock, or the engine would stay locked.
    p->layer[1]->effItem.clear();
    EXPECT_THROW(d->cp_updateEffChains(0), platform::MissingObjectException);
    EXPECT_EQ(recordedCalls().back(), QStringLiteral("compLayer_mutun"));
}

// Files effects on the real engine: layers on tone.wav and TONE.wav play
// one file.
class CompositionPlaybackFileEffects : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        amo::OutputSampleRate = 44100;
        // These globals are swapped for fresh objects, so the effects made here do not depend on
        // what another test left in them. TearDown puts the kept ones back.
        keptDefinitions = effm::effparamdefinep;
        effm::effparamdefinep = New<effParamDefine>();
        keptDefaults = Globals::effectdefaultstorep;
        Globals::effectdefaultstorep = New<effectdefaultstore>();
        d = New<compLayer>();
        entries = {wavEntry(QStringLiteral("tone.wav")), wavEntry(QStringLiteral("TONE.wav")),
                   wavEntry(QStringLiteral("other.wav"))};
    }
    // A part of the folder with one layer on the entry's file.
    Ref<complayerLayer> layerOn(std::int64_t entry, std::size_t folder = 0)
    {
        auto p = New<compLayerPart>();
        p->clp = d.get();
        while (d->fold.size() <= folder)
            d->fold.push_back(New<clFolder>());
        d->fold[folder]->part.push_back(p);
        p->addLayer(copyOf(entry));
        return p->layer.back();
    }
    Ref<plit> copyOf(std::int64_t entry) const
    {
        // A new song and a new entry on the same path, so two layers of one file have nothing in
        // common but the path, and the sharing must be found through it.
        auto song = New<Song>();
        song->path(entries[std::size_t(entry)]->Song()->path());
        auto copy = New<plit>(song);
        copy->pstCreateIf();
        return copy;
    }
    static Ref<effChain> fileChain(const Ref<complayerLayer>& l) { return l->effItem[0]->pst()->efft(0, 1); }
    static QStringList types(const Ref<complayerLayer>& l)
    {
        QStringList names;
        for (const Ref<effe>& e : fileChain(l)->Eff)
            names << effm::effName(e->Type);
        return names;
    }
    // Replaces the layer's file effects with new ones of these kinds; a shorter list leaves no
    // rest behind. By the names the tests expect, 1 is EQ, 5 Reverb and 10 Distort.
    static void give(const Ref<complayerLayer>& l, std::initializer_list<std::int64_t> kinds)
    {
        const Ref<effChain> chain = fileChain(l);
        std::vector<Ref<effe>> effects;
        for (std::int64_t kind : kinds)
            effects.push_back(New<effe>(kind, chain->mcc));
        chain->UpdateEffects(effects);
    }
    // Makes the layer current through the document's lists: folder, then part, then row 0, which
    // is right because layerOn puts one layer in a part. The closing check fails for a layer
    // outside the folders, such as one in the storage.
    void select(const Ref<complayerLayer>& l)
    {
        for (std::size_t f = 0; f < d->fold.size(); ++f)
            for (std::size_t i = 0; i < d->fold[f]->part.size(); ++i)
                if (d->fold[f]->part[i].get() == l->cp) {
                    d->list(4)->listn(std::int64_t(f), true);
                    d->listN(std::int64_t(i));
                    d->CurLayer(0);
                }
        ASSERT_EQ(d->Curl(), l);
    }

    void TearDown() override
    {
        d = nullptr;
        effm::effparamdefinep = keptDefinitions;
        Globals::effectdefaultstorep = keptDefaults;
        Fixture::TearDown();
    }

    // Declared before the other members, so it is built first and destroyed last: the entries
    // still held at the end are released while the engine is bound.
    const BoundEngine bound{ZEMBRIO_BUNDLE_DIR "/bin"};
    Ref<effParamDefine> keptDefinitions;
    Ref<effectdefaultstore> keptDefaults;
    Ref<compLayer> d;
    std::vector<Ref<plit>> entries;
};

TEST_F(CompositionPlaybackFileEffects, ANewLayerTakesTheFileEffectOfTheLaterLayerOfItsFile)
{
    const Ref<complayerLayer> first = layerOn(0);
    const Ref<complayerLayer> second = layerOn(1);
    const Ref<complayerLayer> elsewhere = layerOn(2);
    give(first, {0});
    give(second, {5, 10});
    give(elsewhere, {1});
    // Two layers are on this file already, with the effects {0} and {5, 10}; the new one must get
    // those of the second, whose path differs in letter case.
    const Ref<complayerLayer> added = layerOn(0);
    EXPECT_EQ(types(added), (QStringList{"Reverb", "Distort"}));
    const Ref<complayerLayer> alone = layerOn(2);
    EXPECT_EQ(types(alone), (QStringList{"EQ"}));

    // The storage lends nothing.
    auto stored = New<compLayerPart>(true);
    stored->addLayer(copyOf(2));
    d->storage.push_back(stored);
    give(stored->layer[0], {0, 0, 0});
    EXPECT_EQ(types(layerOn(2)), (QStringList{"EQ"}));
}

TEST_F(CompositionPlaybackFileEffects, AnEditOfTheFileEffectReachesTheOtherLayersOfTheFile)
{
    const Ref<complayerLayer> source = layerOn(0);
    const Ref<complayerLayer> caseOnly = layerOn(1, 1);
    const Ref<complayerLayer> other = layerOn(2);
    auto stored = New<compLayerPart>(true);
    stored->addLayer(copyOf(0));
    d->storage.push_back(stored);
    const Ref<complayerLayer> inStorage = stored->layer[0];
    give(caseOnly, {0, 5});
    // Reverb sits at position 1 both here and in the source, so its off state can be kept;
    // position 0 changes from kind 0 to EQ and comes out on.
    fileChain(caseOnly)->Eff[1]->Enabled(false);
    give(other, {1});
    give(inStorage, {1});
    give(source, {1, 5, 10});
    for (const Ref<effe>& e : fileChain(source)->Eff)
        e->Enabled(true);
    // The update is given no layer, so the source is the current one.
    select(source);
    d->updateFileEffectsPreset(nullptr);
    EXPECT_EQ(types(caseOnly), (QStringList{"EQ", "Reverb", "Distort"}));
    EXPECT_FALSE(fileChain(caseOnly)->Eff[1]->EnabledVal) << "the reverb stays off where it was";
    EXPECT_TRUE(fileChain(caseOnly)->Eff[0]->EnabledVal);
    EXPECT_EQ(types(other), (QStringList{"EQ"}));
    EXPECT_EQ(types(inStorage), (QStringList{"EQ"}));
    EXPECT_EQ(types(source), (QStringList{"EQ", "Reverb", "Distort"}));

    // The values follow the source effect by effect; a shorter target gets
    // the positions it has.
    fileChain(source)->Eff[0]->fParam(3, 0.625);
    fileChain(source)->Eff[2]->iParam(0, 20, 7);
    // Cut to one effect: of the source's three, position 0 alone has a counterpart, the change at
    // position 2 has no target, and the update must not lengthen the chain.
    give(caseOnly, {1});
    d->updateFileEffectParams();
    EXPECT_DOUBLE_EQ(fileChain(caseOnly)->Eff[0]->fParam(3), 0.625);
    ASSERT_EQ(fileChain(caseOnly)->Count(), 1);
    EXPECT_NE(fileChain(other)->Eff[0]->fParam(3), 0.625);
    EXPECT_NE(fileChain(inStorage)->Eff[0]->fParam(3), 0.625);
}

} // namespace
