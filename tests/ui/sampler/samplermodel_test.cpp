// The sampler model on the real engine (a sound system without a device
// stream): the slot's control tables, a new sampler, bank addressing, the
// engine voices a load makes, several-voice mode, emptying without an
// output, and the clips a track, a deck and a loop give.
#include "tests/ui/sampler/samplertestkit.h"

#include "input/vocabulary/sampslots.h"
#include "system/samp.h"
#include "ui/sampler/samplerdatafile.h"

#include <chrono>

using platform::Ref;

namespace {

// Adds nothing to the shared fixture; it only names the tests that need its sampler and editor.
// The two plain TESTs below do without them, as they use a slot of their own or free functions.
class SamplerModel : public samplertest::Fixture {};

TEST(SamplerSlotControls, RateTempoAndPitchFollowTheirTables)
{
    struct Row {
        double control, rate, tempo, cents;
        const char* semitones;
    };
    // The middle of each control is neutral, and the two halves have different spans: a rate
    // control of 0.5 gives 1, not 1.05, the average of its ends 0.1 and 2.
    const Row rows[] = {{0, 0.1, 0.1, -1200, "-12"}, {0.5, 1, 1, 0, "0"}, {1, 2, 3, 1200, "+12"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        SamplerItemClass slot;
        slot.Rate(r.control);
        slot.Tempo(r.control);
        slot.Pitch(r.control);
        EXPECT_NEAR(SamplerItemClass::RateFactor(r.control), r.rate, 1e-12);
        EXPECT_NEAR(SamplerItemClass::TempoFactor(r.control), r.tempo, 1e-12);
        // The slot stores the inverse of the tempo factor: a control of 1 gives factor 3 and a
        // stored value of 1/3.
        EXPECT_NEAR(slot.tempovalu, 1 / r.tempo, 1e-12);
        EXPECT_NEAR(slot.pitchvalu, r.cents, 1e-9);
        // The pitch text is in semitones, so 1200 cents read "+12"; the plus sign is written out,
        // and zero has no sign.
        EXPECT_EQ(slot.Textvalue(2), QLatin1String(r.semitones));
    }
}

TEST(SamplerSlotNames, BankLettersAndNumbers)
{
    EXPECT_EQ(sampmo::sampBankAlpha(0), "A1");
    // A bank has five slots: 7 = 5 * 1 + 2 is the third slot of the second bank, and 39 = 5 * 7 +
    // 4 the last slot of the eighth.
    EXPECT_EQ(sampmo::sampBankAlpha(7), "B3");
    EXPECT_EQ(sampmo::sampBankAlpha(39), "H5");
    EXPECT_EQ(sampmo::sampBankAlpha(40), "1") << "no ninth bank letter";
    EXPECT_EQ(sampmo::sampAlph(0), "1");
    EXPECT_EQ(sampmo::sampAlph(39), "40");
}

TEST_F(SamplerModel, ANewSamplerCentresItsCrossfaderAndAddressesSlotsByBank)
{
    const ::sampler& engine = *sampler->handle;
    EXPECT_EQ(sampler->Bank(), 0);
    EXPECT_EQ(sampler->Selected(), 0);
    EXPECT_TRUE(sampler->mLoaded);
    for (std::int64_t b = 0; b < 8; ++b)
        EXPECT_DOUBLE_EQ(sampler->fvalv(b, 0), 0.33);
    EXPECT_DOUBLE_EQ(sampler->fvalv(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(engine.gainTarget.load(), 1.0) << "0.5 leaves the sampler at full level";
    EXPECT_DOUBLE_EQ(engine.duckTarget.load(), 1.0) << "and the music too";
    sampler->fvalL(0, 1, 0.2);
    // Below the centre the music's level is twice the control: 0.2 gives 0.4, and 0.5 reaches the
    // full 1.0 seen above.
    EXPECT_NEAR(engine.duckTarget.load(), 0.4, 1e-6) << "the crossfader reaches the engine";
    for (std::int64_t k = 0; k < 40; ++k)
        EXPECT_EQ(sampler->Item(k)->ind_, k);

    sampler->bankval = 2;
    // Positions on the panel count within the current bank: 5 * 2 + 3 = 13.
    EXPECT_EQ(sampler->bns(3), 13);
    EXPECT_EQ(sampmo::sampBankAlpha(sampler->bns(3)), "C4");
    sampler->bankval = 1;
    sampler->Item(7)->Load(samplerkit::floatClip(1000));
    // The fraction of the position is dropped, not rounded: 2.7 becomes 2, and 5 * 1 + 2 = 7.
    // Rounding would seek slot 8 instead.
    sampler->Progress(2.7, 0.5);
    EXPECT_NEAR(sampler->Item(7)->Progress(), 0.5, 0.01) << "2.7 in bank 1 is slot 7";
}

TEST_F(SamplerModel, ALoadPlacesVoicesInTheEngineSamplerAndPlaysFromTheSlotsBlock)
{
    const Ref<SamplerItemClass> slot = sampler->Item(12);
    const Ref<SamplerClipClass> clip = samplerkit::floatClip(4410);
    // A loop with a crossfade of 0 is the edge case: the slot must raise it to 0.01, as checked
    // below.
    clip->isloop = true;
    clip->loopfade = 0;
    slot->Load(clip);
    ASSERT_TRUE(slot->allocb);
    // The engine's pads are indexed by slot, then by voice, and point at the very voices the slot
    // holds in xh.
    EXPECT_EQ(sampler->handle->pads[12][0], slot->xh[0]);
    EXPECT_EQ(slot->data, clip->data) << "the slot keeps the clip's block, not a copy";
    // The voice has only a raw pointer into the block, so the slot must hold on to the block for
    // as long as the voice may play.
    EXPECT_EQ(slot->xh[0]->data, reinterpret_cast<float*>(clip->data->Data())) << "the voice plays it in place";
    EXPECT_EQ(slot->length, 4410);
    EXPECT_DOUBLE_EQ(slot->loopfadeval, 0.01) << "a loop with no crossfade still loops";
    EXPECT_DOUBLE_EQ(slot->loopfadesecs, 0.01);
    EXPECT_FALSE(slot->Multi());

    slot->Play(0);
    // An index of -1 asks about any voice. An index beyond the slot's voices answers false.
    EXPECT_TRUE(slot->IsPlaying(-1));
    EXPECT_FALSE(slot->IsPlaying(3)) << "one voice";
    slot->Stop(1);
    EXPECT_FALSE(slot->IsPlaying(-1));

    // Several voices: sixteen pads, each trigger starts a free one.
    slot->ival(0, 1);
    // This holds the highest voice index, not the count: 15 for sixteen voices, 0 for one.
    EXPECT_EQ(slot->mpolyset, 15);
    for (int v = 0; v < 16; ++v)
        EXPECT_EQ(sampler->handle->pads[12][v], slot->xh[std::size_t(v)]);
    EXPECT_EQ(slot->xh[0]->groupSize.load(), 16);
    slot->Play(6);
    slot->Play(6);
    // The second trigger finds voice 0 still playing and takes voice 1.
    EXPECT_TRUE(slot->IsPlaying(0));
    EXPECT_TRUE(slot->IsPlaying(1));
    EXPECT_FALSE(slot->IsPlaying(2));
    // A switch of mode while a voice plays is ignored, not postponed, so after the stop the call
    // has to be made again.
    slot->ival(0, 0);
    EXPECT_EQ(slot->mpolyset, 15) << "no change of voices while one plays";
    slot->Stop(1);
    slot->ival(0, 0);
    EXPECT_EQ(slot->mpolyset, 0);
    EXPECT_EQ(sampler->handle->pads[12][1], nullptr) << "taken out before it was deleted";
}

TEST_F(SamplerModel, ClearWithoutASoundSystemReturnsAtOnceAndDeletesTheCacheFile)
{
    const platform::Ref<platform::FolderItem> folder = sampmo::dataFolder();
    ASSERT_TRUE(folder);
    sampler->bankval = 1;
    sampler->Selected(3);
    // Bank 1 and position 3 select slot 5 * 1 + 3 = 8, which is the number in the cache file's
    // name.
    const Ref<platform::FolderItem> cache = folder->Child(QStringLiteral("mainsample1_8.zirw"));
    platform::BinaryStream::Create(*cache, true)->Close();
    sampler->Item(8)->Load(samplerkit::floatClip(44100));
    sampler->Item(8)->Play(0);
    ASSERT_TRUE(sampler->Item(8)->IsPlaying(-1));
    SC* const system = amo::syshap[0];
    amo::syshap[0] = nullptr; // no sound system: nothing would end the fade
    const auto start = std::chrono::steady_clock::now();
    sampler->Clear();
    // Put back straight after the call, because the second half of this test needs a sound system
    // that is present.
    amo::syshap[0] = system;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_FALSE(sampler->Item(8)->data);
    EXPECT_TRUE(sampler->Item(8)->Name.isEmpty());
    EXPECT_FALSE(cache->Exists());
    // With a sound system whose output never runs the wait is bounded.
    sampler->Item(8)->Load(samplerkit::floatClip(44100));
    sampler->Item(8)->Play(0);
    const auto bounded = std::chrono::steady_clock::now();
    sampler->Clear();
    // Here a fade is waited for that no output will ever finish, so the wait needs its own time
    // limit.
    EXPECT_LT(std::chrono::steady_clock::now() - bounded, std::chrono::milliseconds(1500));
    // An empty cache name touches nothing.
    EXPECT_NO_THROW(sampler->Item(9)->Clear(QString()));
}

TEST_F(SamplerModel, ATracksFirstClipIsTheWholeTrackUpToFifteenSeconds)
{
    struct Case {
        const char* file;
        double seconds;
        double clipSeconds;
    };
    // Both files load into the same selected slot, so the second case also replaces a loaded clip.
    // The forty-second file shows the limit of 15 s.
    for (const Case& c : {Case{"ten.wav", 10, 10}, Case{"forty.wav", 40, 15}}) {
        SCOPED_TRACE(c.file);
        const Ref<plit> entry = samplerkit::tone(c.file, c.seconds);
        ASSERT_TRUE(entry);
        view().LoadFile(entry, 1, 0, nullptr);
        EXPECT_FALSE(view().IsBusy());
        EXPECT_EQ(view().ClipStart(), 0);
        EXPECT_EQ(view().ClipLength(), std::int64_t(c.clipSeconds * samplertest::kRate));
        EXPECT_EQ(view().SourceLength(), std::int64_t(c.seconds * samplertest::kRate));
        // The waiting load handed the clip to the selected slot.
        const Ref<SamplerItemClass> slot = sampler->CurrentSample();
        EXPECT_EQ(slot->length, std::int64_t(c.clipSeconds * samplertest::kRate));
        EXPECT_TRUE(slot->allocb);
    }
}

TEST_F(SamplerModel, ADeckAtThirtySecondsGivesAFifteenSecondClipFromThere)
{
    const Ref<plit> entry = samplerkit::tone("deck.wav", 60);
    ASSERT_TRUE(entry);
    struct At30 : ppla {
        // Answers 30 s whatever it is asked, so the expected clip start is fixed.
        double Position(std::int64_t) override { return 30; }
    };
    auto deck = platform::New<At30>();
    deck->TheItem = entry;
    // No entry is passed, so the source must come from the deck's TheItem. Of its 60 s, 30 remain
    // after the position, enough for the full 15 s clip.
    view().LoadFile(nullptr, 1, 1, deck);
    EXPECT_EQ(view().clipped1, 1);
    EXPECT_EQ(view().ClipStart(), 30 * samplertest::kRate);
    EXPECT_EQ(view().ClipLength(), 15 * samplertest::kRate);
}

TEST_F(SamplerModel, ALoopedClipCarriesItsCrossfadeTail)
{
    const Ref<plit> entry = samplerkit::tone("loop.wav", 10);
    view().LoadFile(entry, 1, 0, nullptr);
    struct Case {
        std::int64_t length, tail;
    };
    // The shorter clip's tail is half its length, 5000 frames. The longer one's stops at 44100,
    // short of half its length, 50000.
    for (const Case& c : {Case{100000, 44100}, Case{10000, 5000}}) {
        view().ClipStart(0);
        view().ClipLength(c.length);
        view().IsLoop(true);
        view().LoopFade(0.5);
        const Ref<SamplerClipClass> clip = view().GetClip();
        ASSERT_TRUE(clip);
        // The tail is stored behind the clip's own frames, at 4 bytes a frame: 4 * (10000 + 5000)
        // = 60000 bytes in the second case.
        EXPECT_EQ(clip->data->Size(), 4 * (c.length + c.tail));
        EXPECT_DOUBLE_EQ(clip->loopfadesecs, double(c.tail) / samplertest::kRate);
        EXPECT_DOUBLE_EQ(clip->fadein, 0) << "the fades go into the audio, not the record";
    }
    // A start past the source's end gives no clip.
    view().ClipStart(view().SourceLength() + 10);
    EXPECT_FALSE(view().GetClip());
}

} // namespace
