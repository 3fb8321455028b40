// A composition document's engine composition: the link and its life cycle,
// the mixer and play-mode settings as the engine receives them, and the
// structure push with its holds, on the recording stand-in library (what is
// sent, in which order) and on the real engine library (the slots the parts
// get).
#include "compositiontest.h"

#include "ui/effects/mbandlimsc.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"

#include "model/bridge/amo.h"
#include "model/lists/clstreaminfo.h"
#include "platform/exceptions.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <tuple>

namespace {

using namespace comptest;

class CompositionPlayback : public Fixture {};

// The lines of the log that begin with one of the names.
QStringList only(const QStringList& calls, const QStringList& names)
{
    // The whole first word of a line is compared, not a prefix. Asking for compLayer_mut therefore
    // does not also bring in compLayer_mutun, and the order of the log is kept.
    QStringList kept;
    for (const QString& line : calls)
        if (names.contains(line.section(QLatin1Char(' '), 0, 0)))
            kept << line;
    return kept;
}

// The calls that take and give back the holds of a push, used as the filter for only();
// heldInOrder below is what that filter must leave of one complete push.
const QStringList holds = {"complayer_noallocation_for_memoryobjects", "compLayer_setNoOutputBusy", "compLayer_mut",
                           "compLayer_mutun"};
// The structure under the lock, silent; the effect chains under the lock
// again once the output is back; the memory pass resumes last.
const QStringList heldInOrder = {"complayer_noallocation_for_memoryobjects 1", "compLayer_setNoOutputBusy 1",
                                 "compLayer_mut", "compLayer_mutun", "compLayer_setNoOutputBusy 0",
                                 "compLayer_mut", "compLayer_mutun", "complayer_noallocation_for_memoryobjects 0"};

TEST_F(CompositionPlayback, TheMixerAndModesReachTheEngineAsItRunsThem)
{
    // Declared before the document and so destroyed after it: the document's own teardown still
    // runs with the engine bound. The other tests keep the same order.
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const Ref<compLayer> d = New<compLayer>(1);
    ASSERT_TRUE(d->xh);
    // Reading the log also empties it, so this bare call throws away what the construction sent.
    // Without it the first case would be compared with those calls as well.
    recordedCalls();
    struct Case {
        const char* what;
        std::function<void(compLayer&)> set;
        QStringList sent;
    };
    // The engine doubles the master value: 1 gives the gain 2, 0.5 gives 0.5.
    const std::vector<Case> cases = {
        {"master 1", [](compLayer& c) { c.master(1); }, {"compLayer_setf 1 0 0 1"}},
        {"master 0.5", [](compLayer& c) { c.master(0.5); }, {"compLayer_setf 1 0 0 0.25"}},
        {"master 0", [](compLayer& c) { c.master(0); }, {"compLayer_setf 1 0 0 0"}},
        {"cross 0", [](compLayer& c) { c.Cross(0); }, {"compLayer_setf 0 0 0 0"}},
        {"cross 1", [](compLayer& c) { c.Cross(1); }, {"compLayer_setf 0 0 0 1"}},
        {"cross 0.5", [](compLayer& c) { c.CrossAd(0.5); }, {"compLayer_setf 0 0 0 0.5"}},
        {"loop all, no repeat",
         [](compLayer& c) {
             // The field is written directly, which sends nothing; the one logged call comes from
             // repeatMode. Mode 2 without a repeat goes out as 2 on selector 5.
             c.playmodev = 2;
             c.repeatMode(0);
         },
         {"compLayer_setint 5 0 0 2"}},
        {"loop all, repeat part",
         [](compLayer& c) {
             // The repeat wins over the play mode: the same mode 2 now goes out as 1.
             c.playmodev = 2;
             c.repeatMode(1);
         },
         {"compLayer_setint 5 0 0 1"}},
        {"one part, no repeat",
         [](compLayer& c) {
             c.playmodev = 0;
             c.repeatMode(0);
         },
         {"compLayer_setint 5 0 0 0"}},
        {"continue, no repeat",
         [](compLayer& c) {
             // Mode 1 sends the same 0 on selector 5 as mode 0 does, so this selector alone does
             // not tell the two apart.
             c.playmodev = 1;
             c.repeatMode(0);
         },
         {"compLayer_setint 5 0 0 0"}},
        {"loop all with the repeat mode again",
         [](compLayer& c) {
             c.repeatmodev = 0;
             // Mode 2 is split over two selectors: 4 gets 1, and 5 gets the 2 worked out from play
             // mode and repeat together.
             c.playmode(0, 2);
         },
         {"compLayer_setint 4 0 0 1", "compLayer_setint 5 0 0 2"}},
        {"loop all keeping the engine's repeat mode",
         [](compLayer& c) {
             c.repeatmodev = 0;
             // With 1 as the first argument the second half is left out: selector 4 is sent and
             // selector 5 keeps what the engine has.
             c.playmode(1, 2);
         },
         {"compLayer_setint 4 0 0 1"}},
        {"real-time mode", [](compLayer& c) { c.RTMode(1); }, {"compLayer_setint 10 0 0 1"}},
        {"limiter", [](compLayer& c) { c.limiter(1); }, {"compLayer_setint 8 0 0 1"}},
        {"headphone level", [](compLayer& c) { c.headphones(0.25); }, {"compLayer_setf 4 0 0 0.25"}},
        {"play and pause", [](compLayer& c) { c.playpause(); }, {"compLayer_sub 0"}},
        {"stop all", [](compLayer& c) { c.stopAll(); }, {"compLayer_sub 4"}},
        {"stop all and reset", [](compLayer& c) { c.stopAllReset(); }, {"compLayer_sub 5"}},
    };
    // The cases share one document and run in this order, so a value set by one stays for those
    // after it. The checks below the loop rely on that.
    for (const Case& each : cases) {
        each.set(*d);
        EXPECT_EQ(recordedCalls(), each.sent) << each.what;
    }
    // Real-time mode is stored as its opposite: the case that called RTMode(1) left
    // stopAllOnPartChange at 0, and RTMode() reads 1 back from it.
    EXPECT_EQ(d->stopAllOnPartChange, 0);
    EXPECT_EQ(d->RTMode(), 1);
    // The last of the three master cases set 0, and no later case touches the master.
    EXPECT_DOUBLE_EQ(d->masterv, 0);
    // The mode shown differs from the stored one in a single situation: mode 2 with a repeat other
    // than 0 is shown as 1. Modes 1 and 0 come back unchanged even with a repeat set.
    for (auto [mode, repeat, shown] : {std::tuple{2, 1, 1}, {2, 2, 1}, {2, 0, 2}, {1, 1, 1}, {0, 2, 0}}) {
        d->playmodev = mode;
        d->repeatmodev = repeat;
        EXPECT_EQ(d->playmodeB(), shown) << mode << " " << repeat;
    }
    // With the folders hidden the getter answers 1 although the stored switch is 0.
    d->showFolders = 0;
    d->PlayFolderOnlyt = 0;
    EXPECT_EQ(d->playfolderonly(), 1);
}

TEST_F(CompositionPlayback, WithoutAnEngineTheSettersKeepTheirValues)
{
    const BoundEngine none(dir.filePath(QStringLiteral("bin")).toUtf8().constData());
    // Stops the test if a library is found after all, because the null handle and the zero answers
    // below hold just for a document without an engine.
    ASSERT_FALSE(platform::engineLibraryFound());
    const Ref<compLayer> d = New<compLayer>();
    EXPECT_EQ(d->xh, nullptr);
    d->master(1);
    d->Cross(0.25);
    d->playmode(2);
    d->repeatMode(1);
    d->limiter(1);
    EXPECT_DOUBLE_EQ(d->masterv, 1);
    EXPECT_DOUBLE_EQ(d->crossf, 0.25);
    EXPECT_EQ(d->playmodev, 2);
    EXPECT_EQ(d->repeatmodev, 1);
    EXPECT_EQ(d->limiterv, 1);
    // From here on the queries have no engine to ask and must give zero or null instead of
    // failing.
    EXPECT_EQ(d->levels(), 0);
    EXPECT_EQ(d->Cp_getint(0, 0, 0, 0), 0);
    EXPECT_EQ(d->cp_compLayer_getptr(0, 0, 0, 0), nullptr);
    // There is nothing to compare here; the push passes by returning, since an exception leaving
    // the test body would fail it.
    d->cp_updateLayers(0);
}

TEST_F(CompositionPlayback, TheLinkMakesConnectsAndRecreatesItsComposition)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    // Set before the document is made, because the constructor passes the rate to compLayer_new
    // and sends it again on selector 18.
    amo::OutputSampleRate = 48000;
    recordedCalls();
    // Not const, unlike in the other tests: the reference is dropped at the end to see the engine
    // composition deleted.
    Ref<compLayer> d = New<compLayer>(2);
    const QStringList made = recordedCalls();
    // Guards the indexing that follows, which would read past the end of an empty log.
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(made[0], QStringLiteral("compLayer_new 2 48000"));
    // Without a headphone output the composition goes straight to the main
    // bus; the effect options follow, the sample rate first.
    EXPECT_EQ(made[1], QStringLiteral("compLayer_setint 11 0 0 1"));
    EXPECT_EQ(made.mid(2, 7), (QStringList{"compLayer_setint 18 0 0 48000", "compLayer_setint 19 0 0 0",
                                           "compLayer_setint 20 0 0 1", "compLayer_setint 21 0 0 0",
                                           "compLayer_setint 22 0 0 1", "compLayer_setint 23 0 0 0",
                                           "compLayer_setint 26 0 0 0"}));
    // The defaults reach the engine: one part, no repeat, master 0.5.
    EXPECT_TRUE(made.contains(QStringLiteral("compLayer_setint 4 0 0 0")));
    // The level is squared on its way out: 0.5 x 0.5 = 0.25.
    EXPECT_TRUE(made.contains(QStringLiteral("compLayer_setf 1 0 0 0.25")));

    d->Cp_disconn(1);
    EXPECT_EQ(recordedCalls(), (QStringList{"compileLayers_disconnectUnits"}));

    // No chain is left to free: the calls with or without a handle.
    d->cp_SetPartEffChainNULL(-1);
    EXPECT_TRUE(recordedCalls().isEmpty());
    // Index 3 travels as the third number. Two null pointers are sent, told apart by the fifth
    // number, 0 and 1, and both lie inside one mute pair.
    d->cp_SetPartEffChainNULL(3);
    EXPECT_EQ(recordedCalls(), (QStringList{"compLayer_mut", "compLayer_setptr 0 1 3 0 0 0",
                                            "compLayer_setptr 0 1 3 0 1 0", "compLayer_mutun"}));

    d->Cp_del();
    d->Cp_del();
    EXPECT_EQ(recordedCalls(), (QStringList{"compLayer_delete"})) << "the second finds nothing to delete";
    // Without a handle the setter has nothing to send to, so a deleted composition stays silent.
    d->master(1);
    EXPECT_TRUE(recordedCalls().isEmpty());

    // A recreated composition hears every stored setting again, in order.
    d->crossf = 0.75;
    // These values are written straight into the fields, so whatever the log shows afterwards was
    // sent by Recreate itself.
    d->headphonesf = 0.5;
    d->isCuev = 1;
    d->masterv = 1;
    d->playmodev = 2;
    d->repeatmodev = 0;
    d->stopAllOnPartChange = 0;
    d->limiterv = 1;
    d->effItem = nullptr;
    d->Recreate();
    const QStringList again = recordedCalls();
    EXPECT_EQ(again[0], QStringLiteral("compLayer_new 2 48000"));
    // The first eight settings belong to the creation: selector 11 and the seven effect options
    // from 18 to 26. The nine after them are the stored values.
    const QStringList settings = only(again, {"compLayer_setf", "compLayer_setint"}).mid(8, 9);
    // The master 1 stays 1 when squared, and stopAllOnPartChange 0 goes out as 1 on selector 10.
    // Selector 5 appears twice with the same 2, once along with selector 4 and once more for the
    // repeat mode.
    EXPECT_EQ(settings, (QStringList{"compLayer_setf 0 0 0 0.75", "compLayer_setf 4 0 0 0.5",
                                     "compLayer_setint 9 0 0 1", "compLayer_setf 1 0 0 1",
                                     "compLayer_setint 4 0 0 1", "compLayer_setint 5 0 0 2",
                                     "compLayer_setint 5 0 0 2", "compLayer_setint 10 0 0 1",
                                     "compLayer_setint 8 0 0 1"}));
    EXPECT_EQ(only(again, holds), heldInOrder) << "then the structure push";
    // This was the last reference, so the document is destroyed here and deletes the composition
    // that Recreate made.
    d = nullptr;
    EXPECT_EQ(recordedCalls(), (QStringList{"compLayer_delete"}));
}

TEST_F(CompositionPlayback, ThePushGivesEveryPlayedLayerItsStreamUnderItsHolds)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const Ref<compLayer> d = New<compLayer>();
    auto p = New<compLayerPart>();
    // The part points back to its document, and below each layer to its part, through plain
    // pointers. They own nothing, so the document has to outlive its use of them.
    p->clp = d.get();
    for (int i = 0; i < 2; ++i) {
        p->layer.push_back(streamLayer());
        p->layer.back()->cp = p.get();
    }
    d->fold[0]->part.push_back(p);
    auto kept = New<compLayerPart>(true);
    // A part in storage, outside the folders, is given handles and a slot as if it had played
    // before. The push must take both away, which the last two checks confirm.
    kept->xh = {fakeHandle<clPart>(7), fakeHandle<clPart>(8)};
    kept->indd = 4;
    d->storage.push_back(kept);
    recordedCalls();
    d->cp_updateLayers(0);
    const QStringList calls = recordedCalls();
    // The calls that send values to parts and layers are filtered out, so the comparison below
    // covers the structure alone.
    const QStringList structure =
        only(calls, {"complayer_noallocation_for_memoryobjects", "compLayer_setNoOutputBusy", "compLayer_mut",
                     "compLayer_listBuffers", "compLayer_setint", "compLayer_setLayer", "compLayer_setLayerStreamInfo",
                     "compLayer_sub", "compLayer_listBuffersPost", "compLayer_mutun"});
    // The 1 and the 2 sent first match the one part and two layers built above. For each layer
    // both sides get setLayer before either gets its stream, and the final 1 of a stream line
    // means that there is one.
    EXPECT_EQ(structure,
              (QStringList{"complayer_noallocation_for_memoryobjects 1", "compLayer_setNoOutputBusy 1",
                           "compLayer_mut", "compLayer_listBuffers", "compLayer_setint 0 0 0 1",
                           "compLayer_setint 3 0 0 2", "compLayer_setLayer 0 0 0 0", "compLayer_setLayer 0 0 1 0",
                           "compLayer_setLayerStreamInfo 0 0 0 1", "compLayer_setLayerStreamInfo 0 0 1 1",
                           "compLayer_setLayer 0 1 0 0", "compLayer_setLayer 0 1 1 0",
                           "compLayer_setLayerStreamInfo 0 1 0 1", "compLayer_setLayerStreamInfo 0 1 1 1",
                           "compLayer_sub 3", "compLayer_listBuffersPost", "compLayer_mutun",
                           "compLayer_setNoOutputBusy 0", "compLayer_mut", "compLayer_mutun",
                           "complayer_noallocation_for_memoryobjects 0"}));
    // The part's values go to its halves after the output is back.
    const qsizetype outputBack = calls.indexOf(QStringLiteral("compLayer_setNoOutputBusy 0"));
    // A list search with a regular expression has to match the whole line, hence the trailing
    // wildcard. If no such line exists the index is -1 and the comparison below fails, as it
    // should.
    const qsizetype firstValue = calls.indexOf(QRegularExpression(QStringLiteral("clPart_setf .*")));
    EXPECT_GT(firstValue, outputBack);
    EXPECT_EQ(p->indd, 0);
    // The recording library's handles can be worked out, so a mix-up shows. The part's halves and
    // its pair are 10 apart; layer 1 has 2000010 for the first half and one more for the second.
    EXPECT_EQ(p->xh[0], fakeHandle<clPart>(1000000));
    EXPECT_EQ(p->xh[1], fakeHandle<clPart>(1000010));
    EXPECT_EQ(p->xhab, fakeHandle<clPartAB>(1000020));
    EXPECT_EQ(p->layer[1]->indd, 1);
    EXPECT_EQ(p->layer[1]->xh[0], fakeHandle<clLayer>(2000010));
    EXPECT_EQ(p->layer[1]->xh[1], fakeHandle<clLayer>(2000011));
    // Slot -1 together with null handles is the state of a part that is not playing.
    EXPECT_EQ(kept->indd, -1);
    EXPECT_EQ(kept->xh[0], nullptr);
}

TEST_F(CompositionPlayback, AFailingPushGivesBackItsHoldsAndTheNextOnePlays)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const Ref<compLayer> d = New<compLayer>();
    auto p = New<compLayerPart>();
    p->clp = d.get();
    for (int i = 0; i < 3; ++i) {
        p->layer.push_back(streamLayer());
        p->layer.back()->cp = p.get();
    }
    d->fold[0]->part.push_back(p);

    // The second layer lost its entry: it gets no stream on either side,
    // the third still gets its own.
    const Ref<plit> entry = p->layer[1]->item;
    p->layer[1]->item = nullptr;
    recordedCalls();
    // The push may return or throw this one exception, and the checks that follow hold in both
    // cases. Any other exception still fails the test.
    try {
        d->cp_updateLayers(0);
    } catch (const platform::MissingObjectException&) {
        // Sending the layer's own values may fail after the structure is in.
    }
    QStringList calls = recordedCalls();
    EXPECT_EQ(only(calls, holds), heldInOrder);
    // The entry's absence shows as the final 0 for layer 1 on both sides, while layers 0 and 2
    // keep their 1.
    EXPECT_EQ(only(calls, {"compLayer_setLayerStreamInfo"}),
              (QStringList{"compLayer_setLayerStreamInfo 0 0 0 1", "compLayer_setLayerStreamInfo 0 0 1 1",
                           "compLayer_setLayerStreamInfo 0 1 0 0", "compLayer_setLayerStreamInfo 0 1 1 0",
                           "compLayer_setLayerStreamInfo 0 2 0 1", "compLayer_setLayerStreamInfo 0 2 1 1"}));
    // Slots follow the position in the part, so the layer without an entry still uses up slot 1.
    EXPECT_EQ(p->layer[2]->indd, 2);

    // A layer missing altogether fails the push: every hold is given back.
    p->layer[1] = nullptr;
    // Unlike the layer without an entry, a null layer is not tolerated. The exception reaches the
    // caller, yet the log must show the same eight hold calls as a push that succeeds, since a
    // hold left behind would keep the output silent.
    EXPECT_THROW(d->cp_updateLayers(0), platform::MissingObjectException);
    EXPECT_EQ(only(recordedCalls(), holds), heldInOrder);

    // Mended, the next push runs to its end and the composition plays.
    p->layer[1] = streamLayer();
    // The replacement is a new object and needs its pointer back to the part, as the layers had at
    // the start.
    p->layer[1]->cp = p.get();
    d->cp_updateLayers(0);
    calls = recordedCalls();
    EXPECT_EQ(only(calls, holds), heldInOrder);
    // The trailing space ends the layer number, so the filter picks part 0, layer 1 and would not
    // match a layer 10.
    EXPECT_EQ(calls.filter(QStringLiteral("compLayer_setLayerStreamInfo 0 1 ")),
              (QStringList{"compLayer_setLayerStreamInfo 0 1 0 1", "compLayer_setLayerStreamInfo 0 1 1 1"}));
    // The last line of the log is the memory pass resuming, so nothing is sent once the holds are
    // gone.
    EXPECT_EQ(calls.back(), QStringLiteral("complayer_noallocation_for_memoryobjects 0"));
}

TEST_F(CompositionPlayback, OneFolderPlayingLeavesTheOthersWithoutSlots)
{
    const BoundEngine bound(ZEMBRIO_BUNDLE_DIR "/bin");
    // The real library is bound here, so the handles cannot be predicted; the checks ask whether
    // they exist and whether they stay the same.
    amo::OutputSampleRate = 44100;
    const Ref<compLayer> d = twoFolders();
    ASSERT_TRUE(d->xh);
    d->PlayFolderOnlyt = 1;
    d->cp_updateLayers(0);
    // These references are copies, so the parts stay alive and can be examined whatever happens to
    // the folders' lists.
    const Ref<compLayerPart> a0 = d->fold[0]->part[0];
    const Ref<compLayerPart> a1 = d->fold[0]->part[1];
    const Ref<compLayerPart> c0 = d->fold[1]->part[0];
    EXPECT_EQ(a0->indd, 0);
    EXPECT_EQ(a1->indd, 1);
    EXPECT_TRUE(a1->xh[0] && a1->xh[1] && a1->xhab && a1->layer[0]->xh[0] && a1->layer[0]->xh[1]);
    // The part of the folder that is left out has neither a slot nor handles, and the same goes
    // for its layer.
    EXPECT_EQ(c0->indd, -1);
    EXPECT_EQ(c0->xh[0], nullptr);
    EXPECT_EQ(c0->xhab, nullptr);
    EXPECT_EQ(c0->layer[0]->indd, -1);
    EXPECT_EQ(c0->layer[0]->xh[1], nullptr);
    EXPECT_EQ(d->Cp_getint(1, 0, 0, 0), 0) << "the current part";

    // Every folder plays: the slots run through the folders in order, and
    // a part keeps the engine objects it had.
    const std::array<clPart*, 2> a1Halves = a1->xh;
    d->PlayFolderOnlyt = 0;
    d->cp_updateLayers(0);
    // The first folder's parts hold slots 0 and 1, so the second folder goes on at 2.
    EXPECT_EQ(c0->indd, 2);
    EXPECT_TRUE(c0->xh[0] && c0->layer[0]->xh[0]);
    EXPECT_EQ(a1->xh, a1Halves);
    // A push with nothing changed must leave handles and slots alone.
    d->cp_updateLayers(0);
    EXPECT_EQ(a1->xh, a1Halves);
    EXPECT_EQ(c0->indd, 2);

    // No parts: no slots.
    for (const Ref<clFolder>& folder : d->fold)
        folder->part.clear();
    // The push has to cope with an empty document, and the current part then reads 0.
    d->cp_updateLayers(0);
    EXPECT_EQ(d->Cp_getint(1, 0, 0, 0), 0);
}

} // namespace

namespace {

// A document of the stand-in library with parts of the BPMs in its folder,
// the first one current.
Ref<compLayer> partsOfBpms(std::initializer_list<double> bpms)
{
    // No engine is bound in here, so callers bind one first if the document is to have a
    // composition.
    const Ref<compLayer> d = New<compLayer>();
    for (double bpm : bpms) {
        auto p = New<compLayerPart>();
        p->clp = d.get();
        p->bpmv = bpm;
        d->fold[0]->part.push_back(p);
    }
    // The lists are refreshed before the first entry is selected, because the new parts were added
    // to the folder directly. With no BPMs given there is no entry to select and the document has
    // no current part.
    d->updateLists();
    d->listN(0);
    return d;
}

TEST_F(CompositionPlayback, PositionsAndTempoFollowTheEngineAndTheParts)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    amo::OutputSampleRate = 44100;
    const Ref<compLayer> d = partsOfBpms({120});
    // A beat of 120 BPM is 0.5 s; only whole beats count.
    for (auto [beats, text] : {std::pair{0.0, "1.1"}, {5.0, "2.2"}, {15.0, "4.4"}, {16.0, "5.1"}, {15.99, "4.4"}}) {
        // The engine reports samples. Beat 5 is floor(5 x 0.5 x 44100) = 110250, shown as bar 5 /
        // 4 + 1 = 2 and beat 5 mod 4 + 1 = 2. At 15.99 the sample count still lies in beat 15,
        // which gives 4.4.
        engineAnswers(5, std::floor(beats * 0.5 * 44100));
        EXPECT_EQ(d->partPosition4S(), QString::fromLatin1(text)) << beats;
    }
    d->Curp()->bpmv = 0;
    EXPECT_EQ(d->partPosition4S(), QString()) << "no BPM, no beats";
    engineAnswers(5, 0);

    // 88200 samples at 44100 a second are 2 seconds.
    engineAnswers(0, 88200);
    EXPECT_DOUBLE_EQ(d->partPositionSecs(), 2);
    for (auto [position, duration, fraction] : {std::tuple{30.0, 60.0, 0.5}, {70.0, 60.0, 1.0}, {-1.0, 60.0, 0.0},
                                                {5.0, 0.0, 0.0}}) {
        // The fraction is held between 0 and 1: 70 of 60 gives 1 and -1 gives 0. A duration of 0
        // gives 0 instead of a division by zero.
        engineAnswers(0, position);
        engineAnswers(1, duration);
        EXPECT_DOUBLE_EQ(d->totalPositionPercent(), fraction) << position << " of " << duration;
    }
    // An answer stays in force until it is replaced, so the selectors used above go back to 0
    // before the next documents are made.
    for (int selector : {0, 1, 5})
        engineAnswers(selector, 0);

    struct Tempo {
        std::initializer_list<double> bpms;
        double common;
    };
    // The most frequent BPM wins: 120 and 128 tie with two parts each and the result is 120. Parts
    // without a BPM do not count, so a single 100 beats two zeros, and with zeros alone the result
    // is 0.
    for (const Tempo& t : {Tempo{{120, 128, 120, 128, 90}, 120}, Tempo{{0, 0, 100}, 100},
                           Tempo{{120.0, 120.0000001}, 120.0}, Tempo{{0, 0}, 0}})
        EXPECT_EQ(partsOfBpms(t.bpms)->CommonBPM(), t.common);
    const Ref<compLayer> tempo = partsOfBpms({128});
    // With 1 or 2 as the second argument the 999 is ignored: the stored 128 is halved to 64, then
    // doubled back to 128. With 0 the given value is taken.
    tempo->setBPM(999, 1);
    EXPECT_DOUBLE_EQ(tempo->getBPM(), 64) << "halved from the stored BPM";
    tempo->setBPM(999, 2);
    EXPECT_DOUBLE_EQ(tempo->getBPM(), 128);
    tempo->setBPM(140, 0);
    EXPECT_DOUBLE_EQ(tempo->getBPM(), 140);

    // One crossfade and one cue setting for every part; -1 copies the
    // current part's, and without a current part changes nothing.
    const Ref<compLayer> all = partsOfBpms({120, 100});
    all->Curp()->crossfv = 0.25;
    all->setAllPartsCrossf(-1.0);
    all->setAllPartsCue(1);
    for (const Ref<compLayerPart>& p : all->fold[0]->part) {
        EXPECT_DOUBLE_EQ(p->crossfv, 0.25);
        EXPECT_EQ(p->isCuev, 1);
    }
    const Ref<compLayer> none = partsOfBpms({});
    // There is no current part to copy from, so the call passes by returning without an exception.
    none->setAllPartsCue(-1);
}

// A composition's multiband panel shows the composition's output limiter
// level on its limiter meter at every refresh.
TEST_F(CompositionPlayback, TheMultibandPanelsLimiterMeterShowsTheCompositionsLimiterLevel)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const Ref<compLayer> d = partsOfBpms({120});
    auto panel = New<mbandlimsc>();
    // The panel is put together by hand here, so it needs the document and a constructed meter
    // before its timer runs.
    panel->clp = d.get();
    panel->limitermeter = New<limiterminivumetersc>();
    panel->limitermeter->Constructor();
    // The 0 after 0.4 shows that the meter falls again, and 1.5 that a level above 1 is not cut
    // off.
    for (double level : {0.4, 0.0, 1.5}) {
        engineAnswers(6, level);
        panel->timer();
        EXPECT_FLOAT_EQ(float(panel->limitermeter->valueval), float(level));
    }
    engineAnswers(6, 0);
}

TEST_F(CompositionPlayback, CueingTheCurrentPartAndTheLengthTests)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const Ref<compLayer> d = partsOfBpms({});
    recordedCalls();
    d->CuePart(false, 0);
    EXPECT_TRUE(recordedCalls().isEmpty()) << "no current part, no stop";
    const Ref<compLayer> played = partsOfBpms({120, 100});
    recordedCalls();
    // With the default settings everything is stopped first (4) and the part is cued after that
    // (2). The call further down, in real-time mode, logs no stop.
    played->CuePart(true, 0);
    EXPECT_EQ(only(recordedCalls(), {"compLayer_sub"}), (QStringList{"compLayer_sub 4", "compLayer_sub 2"}));
    played->stopAllOnPartChange = 0;
    played->CuePart(false, 1);
    EXPECT_EQ(only(recordedCalls(), {"compLayer_sub"}), (QStringList{"compLayer_sub 1"}));

    // The engine says what plays.
    engineAnswers(2, 1);
    EXPECT_TRUE(played->isPlayingAll());
    EXPECT_TRUE(played->isPlayingPart(1));
    EXPECT_EQ(recordedCalls(), (QStringList{"compLayer_getint 2 0 -1 0", "compLayer_getint 2 2 1 0"}));
    engineAnswers(2, 0);

    // The length test repeats the part; the fade test plays on into the next.
    played->playmodev = 0;
    // Starting without a repeat makes the length test switch it on, which costs the extra call on
    // selector 5. The second run finds it on already and sends just the start.
    played->repeatmodev = 0;
    played->testLen(0);
    EXPECT_EQ(recordedCalls(), (QStringList{"compLayer_setint 5 0 0 1", "compLayer_sub 6"}));
    played->testLen(0);
    EXPECT_EQ(recordedCalls(), (QStringList{"compLayer_sub 6"}));
    // The repeat left on by the length test is switched off first, then the play mode changes, and
    // the start (7) comes last so that it runs under the new modes.
    played->testLen(1);
    EXPECT_EQ(recordedCalls(), (QStringList{"compLayer_setint 5 0 0 0", "compLayer_setint 4 0 0 1",
                                            "compLayer_setint 5 0 0 0", "compLayer_sub 7"}));
    // A test number other than 0 and 1 is ignored.
    played->testLen(2);
    EXPECT_TRUE(recordedCalls().isEmpty());

    // In real-time mode the headphone cue is the current part's; the
    // document's stays on.
    played->stopAllOnPartChange = 0;
    played->isCue(0);
    EXPECT_EQ(played->isCuev, 1);
    EXPECT_EQ(played->Curp()->isCuev, 0);
    EXPECT_EQ(played->isCue(), 0);
    // Outside real-time mode the same call reaches the document's own switch.
    played->stopAllOnPartChange = 1;
    played->isCue(0);
    EXPECT_EQ(played->isCuev, 0);
}

} // namespace
