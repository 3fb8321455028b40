// Automatic mixing through the application's objects on the real engine
// library: two main decks open generated files, the transitions code
// computes the hand-over between their entries, the decks hand its settings
// to their engine players, and an offline bounce of the mix shows the next
// deck starting on the mix-out frame.

#include "tests/model/bridgetest.h"

#include "base/globals/globalobjects.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/decks/pplarecords.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransi.h"
#include "model/transitions/ttransireset.h"
#include "platform/softlib.h"
#include "tests/model/recordedleft.h"
#include "tests/support/wavefile.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "vorta.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

constexpr int kAutomixRate = 44100;
// The second file's fade-in starts from silence: its impulse lies 10 ms in,
// where the fade-in lets it through clearly.
constexpr std::uint32_t kImpulse = 441;

// A 16-bit stereo tone that sounds from its first frame (a cosine, so that
// neither the recording nor the start search skips a silent frame); with
// `impulse` its frame kImpulse is full scale.
Ref<platform::FolderItem> toneFile(const char* name, double hz, double seconds, bool impulse)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + name;
    writeWave16(path, std::uint32_t(seconds * kAutomixRate), kAutomixRate, [=](std::uint32_t i) {
        const short v = impulse && i == kImpulse ? short(32767) : short(std::lround(0.5 * 32767 * std::cos(2 * M_PI * hz * i / kAutomixRate)));
        return std::pair{v, v};
    });
    return New<platform::FolderItem>(QString::fromStdString(path));
}

Ref<plit> entryOf(std::int64_t songId, const Ref<platform::FolderItem>& file)
{
    auto song = New<Song>();
    song->LibraryUniqueID = songId;
    song->path(file->URLPath());
    return New<plit>(song);
}

bool waitFor(const std::function<bool()>& done, double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class AutomixOnTheEngine : public BridgeTest {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        BridgeTest::SetUp();
        dcst::Init();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::PlaylistTrackDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
        Globals::itunesiddict = New<platform::Dictionary>();
        filemod::fileExtensionsmac = {QStringLiteral("WAV")};
        ASSERT_EQ(VORTA(System_Init)(), 0);
        VORTA(setappname)("zembrio-automix-test");
        filemod::init();
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
    }
    void TearDown() override
    {
        mawra::pla.clear();
        mawra::sublist = nullptr;
        MoreGlobals::fadtemlist.clear();
        MoreGlobals::DefaultFadeval = nullptr;
        filemod::ClearOld(-1);
        filemod::dispose();
        VORTA(System_Close)();
        BridgeTest::TearDown();
        platform::SetExecutableDirectory({});
    }

    // A sound system on no device whose conversion threads render the bounce.
    static SC* bounceSystem()
    {
        SC* system = VORTA(SoundSystem_Create)(VORTA(System_GetNumDevices)() + 10, -1, 2, 0, -1, false, false, 512,
                                               kAutomixRate, 1, false, nullptr);
        VORTA(SoundSystem_SetMasterLevel)(system, 1);
        VORTA(SC_setInt)(system, 14, 0, 0);
        for (int bus = 0; bus < 2; ++bus)
            VORTA(mbandlim_parami)(static_cast<mbandlim*>(VORTA(SC_getPtr)(system, bus)), 1, 0, 0);
        return system;
    }

    static Ref<ppla> mainDeck(std::int64_t number)
    {
        auto deck = New<ppla>();
        deck->indd = number;
        deck->mainpla = 1;
        deck->Construct(QStringLiteral("main"), number);
        return deck;
    }

    struct Mix {
        std::vector<float> left;
        double mixOutPoint = 0; // seconds of deck A's file
    };

    // The automatic mix of a 20 s tone into the second file, rendered
    // offline.
    Mix bounce(bool impulse)
    {
        Mix mix;
        SC* system = bounceSystem();
        amo::syshap[0] = system;
        filemod::setsys(1);
        const Ref<platform::FolderItem> firstFile = toneFile(impulse ? "first_i.wav" : "first.wav", 440, 20, false);
        const Ref<platform::FolderItem> secondFile = toneFile(impulse ? "second_i.wav" : "second.wav", 660, 30, impulse);
        const Ref<plit> first = entryOf(1, firstFile);
        const Ref<plit> second = entryOf(2, secondFile);
        auto playlist = New<plitli>();
        playlist->itemvalue = {first, second};
        auto list = New<songListsc>();
        list->Construct();
        list->Current = New<plitlivie>(playlist);
        list->Load(0);
        mawra::sublist = list;
        const Ref<ppla> a = mainDeck(0);
        const Ref<ppla> b = mainDeck(1);
        mawra::pla = {a, b};
        a->list = b->list = list;
        a->OpenFile(firstFile, first, nullptr);
        b->OpenFile(secondFile, second, nullptr);
        EXPECT_TRUE(a->HasContent());
        EXPECT_TRUE(b->HasContent());
        // Each mix decodes its files anew (the files of the other mix have
        // other names and are freed after it).
        EXPECT_TRUE(waitFor([&] { return a->inspconv->Done() && b->inspconv->Done(); }, 30));

        // A crossfade of 4 s, computed by the transitions code.
        auto crossfade = New<fadtem>();
        crossfade->name = QStringLiteral("X-fade 4s");
        crossfade->FadeInMS = 4000;
        crossfade->FadeOutMS = 4000;
        crossfade->OffsetMS = -4000;
        auto computation = New<ttransiReset>();
        EXPECT_EQ(computation->set(first, second, nullptr, crossfade), ttransiReset::kApplied);
        const Ref<ttransi> t = first->transiv;
        EXPECT_TRUE(t);
        if (!t)
            return mix;
        mix.mixOutPoint = t->OffsetA + t->adjust;

        Globals::MixModeValue = 2;
        Globals::NowPlaying = 0;
        VORTA(SoundSystem_SetNowPlaying)(system, 0);
        a->updateTransi(1);
        b->updateTransi(2);
        a->Play();
        VORTA(SoundSystem_SetBounceMode)(system, true);
        EXPECT_TRUE(waitFor([&] { return VORTA(SoundSystem_TransitionDone)(system); }, 60));
        VORTA(SoundSystem_SetBounceMode)(system, false);
        convs* recording = VORTA(SoundSystem_RecordStop)(system);
        EXPECT_NE(recording, nullptr);
        if (recording != nullptr) {
            mix.left = recordedLeft(recording);
            VORTA(conv_delete)(recording);
        }
        a->Reset(false);
        b->Reset(false);
        filemod::setsys(0);
        filemod::ClearOld(-1);
        amo::syshap = {};
        VORTA(SoundSystem_Close)(system);
        VORTA(SoundSystem_CloseEnd)(system);
        return mix;
    }
};

TEST_F(AutomixOnTheEngine, TheNextDeckStartsOnTheMixOutFrame)
{
    const Mix withImpulse = bounce(true);
    const Mix reference = bounce(false);
    ASSERT_FALSE(withImpulse.left.empty());
    ASSERT_EQ(withImpulse.left.size(), reference.left.size());
    EXPECT_GT(withImpulse.mixOutPoint, 10);
    EXPECT_LT(withImpulse.mixOutPoint, 20);

    // The two mixes differ only by the second file's impulse: the file starts
    // on the mix-out frame.
    std::size_t at = 0;
    double largest = 0;
    for (std::size_t i = 0; i < withImpulse.left.size(); ++i) {
        const double d = std::fabs(withImpulse.left[i] - reference.left[i]);
        if (d > largest) {
            largest = d;
            at = i;
        }
    }
    EXPECT_GT(largest, 0.0);
    EXPECT_NEAR(double(at), std::floor(withImpulse.mixOutPoint * kAutomixRate) + kImpulse, 1.0);
}

} // namespace
