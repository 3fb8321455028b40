// The sampler keys on four samplers, three of them in use with panels and
// controls strips built as the main window builds them, and a clip in every
// slot: each case checks which clips of which samplers changed, so a key
// that reaches a wrong slot, bank or sampler shows.
#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplereditorsc.h"
#include "platform/softlib.h"
#include "vorta.h"

#include "tests/support/guiapp.h"

#include <gtest/gtest.h>

#include <QTest>

#include <set>
#include <string>
#include <tuple>

using platform::New;
using platform::Ref;

namespace {

// (sampler, slot)
using Slot = std::pair<std::int64_t, std::int64_t>;

class SamplerKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedSamplers = sampmo::Main;
        savedDisp = sampmo::disp;
        savedCnt = sampmo::cnt;
        savedCount = prefmo::numSamplers;
        savedTab = Globals::ctab;
        savedEditor = mawra::samplereditor;
        savedUpdates = maw::UpdUICount;
        Globals::ctab = New<TabClass>();
        Globals::ctab->Constructor(false);
        // Only the editor's source view is asked (is it busy?); the panel
        // itself is not built, which would need the skin.
        mawra::samplereditor = New<samplereditorsc>();
        mawra::samplereditor->samplersource = New<SamplerSourceView>();
        build(3);
        main = New<maw>();
    }
    void TearDown() override
    {
        stopOutput();
        for (const Ref<SamplerClass>& sampler : sampmo::Main)
            if (sampler)
                sampler->display = nullptr;
        sampmo::Main = savedSamplers;
        sampmo::disp = savedDisp;
        sampmo::cnt = savedCnt;
        prefmo::numSamplers = savedCount;
        Globals::ctab = savedTab;
        mawra::samplereditor = savedEditor;
        maw::UpdUICount = savedUpdates;
    }

    // Ten samplers, the first `inUse` with a panel and a controls strip as
    // the window's construction makes them (none visible), and a clip in
    // every slot of the first four.
    void build(std::int64_t inUse)
    {
        unplugSamplers();
        prefmo::numSamplers = inUse;
        sampmo::disp = {};
        sampmo::cnt = {};
        for (std::int64_t i = 0; i < 10; ++i)
            sampmo::Main[std::size_t(i)] = New<SamplerClass>(i);
        for (std::int64_t i = 0; i < inUse; ++i) {
            auto panel = New<SamplerDisplayClass>();
            panel->Constructor();
            panel->ind = i;
            panel->wid = 1024;
            panel->hei = 123;
            panel->Sampler = sampmo::Main[std::size_t(i)];
            sampmo::Main[std::size_t(i)]->display = panel;
            auto controls = New<SamplerControlsDisplaysc>();
            controls->Constructor();
            controls->ind = i;
            controls->wid = 1024;
            panel->cnt = controls;
            sampmo::cnt[std::size_t(i)] = controls;
            sampmo::disp[std::size_t(i)] = panel;
            panel->Construct();
            controls->Construct();
            panel->s_Visibleget(false);
        }
        for (std::int64_t i = 0; i < 4; ++i)
            for (std::int64_t k = 0; k < 40; ++k) {
                auto clip = New<SamplerClipClass>();
                clip->data = New<platform::MemoryBlock>(8 * 4410);
                clip->samplerate = 44100;
                // Looped, so that a clip still plays when a running output
                // has rendered its 0.1 s many times over.
                clip->isloop = true;
                clip->loopfadesecs = 0.01;
                clip->loopfade = 0.01;
                sampmo::Main[std::size_t(i)]->Item(k)->Load(clip);
            }
        if (output)
            for (const Ref<SamplerClass>& sampler : sampmo::Main)
                sampler->Connect();
    }

    // An output on the test's silent device (ALSA's null device, which takes
    // blocks as fast as they are rendered), with the samplers in it: a pause
    // or stop is a fade that ends only in the output's blocks.
    void startOutput()
    {
        ASSERT_EQ(VORTA(System_Init)(), 0);
        int device = -1;
        for (int d = 0; d < VORTA(System_GetNumDevices)(); ++d)
            if (const char* name = VORTA(System_GetOutputDeviceName)(d); name && std::string(name) == "default")
                device = d;
        ASSERT_GE(device, 0) << "the device layer lists no default device";
        output = VORTA(SoundSystem_Create)(device, -1, 2, 0, -1, false, false, 512, 44100, 0, false, nullptr);
        ASSERT_TRUE(output);
        ASSERT_EQ(VORTA(SoundSystem_DriverStart)(output), 0);
        amo::syshap[0] = output;
        for (const Ref<SamplerClass>& sampler : sampmo::Main)
            sampler->Connect();
    }
    void unplugSamplers()
    {
        if (output)
            for (int slot = 0; slot < 10; ++slot)
                VORTA(SC_setSampler)(output, slot, nullptr);
    }
    void stopOutput()
    {
        if (!output)
            return;
        unplugSamplers();
        amo::syshap[0] = nullptr;
        VORTA(SoundSystem_Close)(output);
        guitest::waitUntil([&] { return VORTA(SC_notAskingForOutput)(output) == 1; }, 5000);
        VORTA(SoundSystem_CloseEnd)(output);
        VORTA(System_Close)();
        output = nullptr;
    }
    // Whether the slot's pause or stop fade ends in the output's blocks.
    static bool comesToRest(const Ref<SamplerItemClass>& slot)
    {
        return guitest::waitUntil([&] { return !slot->IsPlaying(); }, 5000);
    }

    void press(const QString& name, std::int64_t group = 17)
    {
        auto key = New<KeyShortcutContainer>();
        key->grouping = group;
        main->KeySampler(name, key);
    }

    static Ref<SamplerItemClass> clip(std::int64_t sampler, std::int64_t slot)
    {
        return sampmo::Main[std::size_t(sampler)]->Item(slot);
    }
    // The clips of the first four samplers that were started or resumed.
    static std::set<Slot> startedClips()
    {
        std::set<Slot> started;
        for (std::int64_t i = 0; i < 4; ++i)
            for (std::int64_t s = 0; s < 40; ++s)
                if (clip(i, s)->IsPlaying())
                    started.insert({i, s});
        return started;
    }

    Ref<maw> main;
    SC* output = nullptr;
    std::array<Ref<SamplerClass>, 10> savedSamplers;
    std::array<Ref<SamplerDisplayClass>, 10> savedDisp;
    std::array<Ref<SamplerControlsDisplaysc>, 10> savedCnt;
    std::int64_t savedCount = 0;
    Ref<TabClass> savedTab;
    Ref<samplereditorsc> savedEditor;
    std::int64_t savedUpdates = 0;
};

// Which clips a play key starts, by the bank current on sampler 1 (index 0)
// and the panel visible, if any.
TEST_F(SamplerKeys, PlayKeysReachTheSlotTheirNameBuilds)
{
    struct Case {
        const char* name;
        std::int64_t bank;
        std::int64_t visiblePanel; // -1: none visible
        std::set<Slot> started;
    };
    const std::vector<Case> cases = {
        // Bank C is bank 2: position 2 of it is slot 1 + 5 x 2.
        {"Samples 1: Selected Bank: Play 2", 2, -1, {{0, 11}}},
        {"samples 1: selected bank: play 2", 2, -1, {{0, 11}}},
        {"Samples 1: Selected Bank: Play/Pause 5", 0, -1, {{0, 4}}},
        {"Samples 3: Selected Bank: Play 1", 0, -1, {{2, 0}}},
        // The visible sampler, or the first when no panel is visible.
        {"Samples Visible: Selected Bank: Play/Pause 3", 0, 1, {{1, 2}}},
        {"Samples Visible: Selected Bank: Play/Pause 3", 0, -1, {{0, 2}}},
        // Clip keys address their slot whatever bank is current.
        {"Samples 1: Play/Pause C2", 0, -1, {{0, 11}}},
        {"Samples Visible: Play H5", 3, -1, {{0, 39}}},
        {"SAMPLES 2: PLAY/PAUSE B1", 0, -1, {{1, 5}}},
        // Nothing is parsed out of a name: these build no accepted name.
        {"Samples 01: Selected Bank: Play 2", 0, -1, {}},
        {"Samples 1: Selected Bank: Play 6", 0, -1, {}},
        {"Samples 1: Selected Bank: Play 0", 0, -1, {}},
        {"Samples 4: Selected Bank: Play 1", 0, -1, {}},
        {"Samples 4: Play A1", 0, -1, {}},
        {"Samples 0: Play A1", 0, -1, {}},
        {"Samples 1: Play/Pause I1", 0, -1, {}},
        {"Samples 1: Play/Pause A6", 0, -1, {}},
        {"Samples 1: Play/Pause A0", 0, -1, {}},
        {"Samples 1: Play  A1", 0, -1, {}},
        {"Samples 1: Selected Bank: Play 2 ", 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(3);
        sampmo::Main[0]->bankval = c.bank;
        if (c.visiblePanel >= 0)
            sampmo::disp[std::size_t(c.visiblePanel)]->s_Visibleget(true);
        press(QString::fromUtf8(c.name));
        EXPECT_EQ(startedClips(), c.started);
        EXPECT_EQ(sampmo::Main[0]->Bank(), c.bank) << "a clip key leaves the current bank";
    }
}

TEST_F(SamplerKeys, PlayPauseTogglesAndPlayRestarts)
{
    ASSERT_NO_FATAL_FAILURE(startOutput());
    const Ref<SamplerItemClass> a1 = clip(0, 0);
    press(QStringLiteral("Samples 1: Play/Pause A1"));
    EXPECT_TRUE(a1->IsPlaying());
    press(QStringLiteral("Samples 1: Play/Pause A1"));
    EXPECT_TRUE(comesToRest(a1)) << "paused";
    press(QStringLiteral("Samples 1: Play/Pause A1"));
    EXPECT_TRUE(a1->IsPlaying());

    const Ref<SamplerItemClass> a2 = clip(0, 1);
    press(QStringLiteral("Samples 1: Play A2"));
    press(QStringLiteral("Samples 1: Play A2"));
    EXPECT_TRUE(a2->IsPlaying());
    EXPECT_FALSE(a2->IsPlaying(1)) << "one voice";

    // A polyphonic clip starts a further voice in either mode.
    const Ref<SamplerItemClass> a3 = clip(0, 2);
    a3->ival(0, 1);
    press(QStringLiteral("Samples 1: Play A3"));
    press(QStringLiteral("Samples 1: Play/Pause A3"));
    EXPECT_TRUE(a3->IsPlaying(0) && a3->IsPlaying(1)) << "two voices";
    EXPECT_FALSE(a3->IsPlaying(2));

    // A slot without a clip does nothing.
    sampmo::Main[0]->Item(3)->Clear(QString());
    EXPECT_NO_THROW(press(QStringLiteral("Samples 1: Play A4")));
    EXPECT_NO_THROW(press(QStringLiteral("Samples 1: Selected Bank: Play 4")));
}

TEST_F(SamplerKeys, StopAllStopsTheCurrentBankOnly)
{
    ASSERT_NO_FATAL_FAILURE(startOutput());
    const Ref<SamplerClass> sampler = sampmo::Main[0];
    for (std::int64_t s = 0; s < 15; ++s)
        sampler->PlayL(s, 6);
    sampler->bankval = 1;
    press(QStringLiteral("Samples 1: Stop All"));
    for (std::int64_t s = 5; s < 10; ++s)
        EXPECT_TRUE(comesToRest(clip(0, s))) << s;
    for (std::int64_t s = 0; s < 15; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(clip(0, s)->IsPlaying(), s < 5 || s > 9);
    }
    EXPECT_TRUE(!clip(1, 0)->IsPlaying() && !clip(1, 5)->IsPlaying());
}

TEST_F(SamplerKeys, HeldKeysOfOtherGroupsDoNothing)
{
    press(QStringLiteral("Samples 1: Play A1"), 3);
    press(QStringLiteral("Samples 1: Select Bank C"), -1);
    press(QStringLiteral("Samples 1: Headphones"), 16);
    EXPECT_TRUE(startedClips().empty());
    EXPECT_EQ(sampmo::Main[0]->Bank(), 0);
    EXPECT_FALSE(sampmo::Main[0]->headphones());
    EXPECT_NO_THROW(main->KeySampler(QStringLiteral("Samples 1: Play A1"), nullptr));
    EXPECT_TRUE(startedClips().empty());
}

TEST_F(SamplerKeys, SelectSampleThenReverseTurnsThatClipOnly)
{
    const Ref<SamplerClass> sampler = sampmo::Main[0];
    sampler->bankval = 1;
    const std::int64_t changes = sampler->display->selectChanges;
    press(QStringLiteral("Samples 1: Selected Bank: Select Sample 3"));
    EXPECT_EQ(sampler->Selected(), 2);
    EXPECT_EQ(sampler->display->selectChanges, changes + 1) << "as the panel's select button does";
    press(QStringLiteral("Samples 1: Reverse"));
    for (std::int64_t s = 0; s < 40; ++s)
        EXPECT_EQ(clip(0, s)->Reverse(), s == 7) << s;
    press(QStringLiteral("Samples 1: Reverse"));
    EXPECT_FALSE(clip(0, 7)->Reverse());

    // While the editor's source view loads, the selection stays.
    mawra::samplereditor->samplersource->LoadingMode = true;
    press(QStringLiteral("Samples 1: Selected Bank: Select Sample 5"));
    EXPECT_EQ(sampler->Selected(), 2);
    press(QStringLiteral("Samples 2: Selected Bank: Select Sample 4"));
    EXPECT_EQ(sampmo::Main[1]->Selected(), 0);
    mawra::samplereditor->samplersource->LoadingMode = false;
    press(QStringLiteral("Samples 2: Selected Bank: Select Sample 4"));
    EXPECT_EQ(sampmo::Main[1]->Selected(), 3);
}

TEST_F(SamplerKeys, MultiChangesTheVoicesOfAStoppedClipOnly)
{
    const Ref<SamplerClass> sampler = sampmo::Main[0];
    sampler->SelectedSampleVal = 1;
    press(QStringLiteral("Samples 1: Multi"));
    EXPECT_TRUE(clip(0, 1)->poly());
    press(QStringLiteral("Samples 1: Multi"));
    EXPECT_FALSE(clip(0, 1)->poly());
    sampler->PlayL(1, 6);
    press(QStringLiteral("Samples 1: Multi"));
    EXPECT_FALSE(clip(0, 1)->poly()) << "unchanged while it plays";
}

// The panel's switches are pressed as a click presses them, whether the
// current tab shows the panel or not.
TEST_F(SamplerKeys, SwitchKeysPressThePanelsSwitches)
{
    const Ref<SamplerClass> second = sampmo::Main[1];
    press(QStringLiteral("Samples 2: Headphones"));
    EXPECT_TRUE(second->headphones());
    press(QStringLiteral("samples 2: headphones"));
    EXPECT_FALSE(second->headphones()) << "twice leaves the routing as it was";
    EXPECT_FALSE(sampmo::Main[0]->headphones());

    const std::int64_t updates = maw::UpdUICount;
    press(QStringLiteral("Samples 2: Controls"));
    EXPECT_TRUE(Globals::ctab->SamplerControls[1]);
    EXPECT_FALSE(Globals::ctab->SamplerControls[0]);
    EXPECT_EQ(maw::UpdUICount, updates + 1) << "the window is laid out again";

    press(QStringLiteral("Samples 2: Editor"));
    EXPECT_TRUE(Globals::ctab->SamplerEditor[1]);
    EXPECT_EQ(Globals::ctab->samplereditori(), 1);
    press(QStringLiteral("Samples 2: Editor"));
    EXPECT_FALSE(Globals::ctab->SamplerEditor[1]) << "a second press closes it";
    mawra::samplereditor->samplersource->LoadingMode = true;
    press(QStringLiteral("Samples 2: Editor"));
    EXPECT_FALSE(Globals::ctab->SamplerEditor[1]) << "not while the source view loads";

    press(QStringLiteral("Samples 3: Limiter"));
    EXPECT_EQ(sampmo::Main[2]->ival(0), 1);
    press(QStringLiteral("Samples 3: Limiter"));
    EXPECT_EQ(sampmo::Main[2]->ival(0), 0);
    // The switch reads its state back from the panel.
    press(QStringLiteral("Samples 3: Limiter"));
    EXPECT_TRUE(sampmo::disp[2]->limiterbutton->Value());
}

TEST_F(SamplerKeys, BankKeysSelectTheBankAsThePopUpDoes)
{
    const Ref<SamplerClass> sampler = sampmo::Main[0];
    const std::int64_t changes = sampler->display->selectChanges;
    press(QStringLiteral("Samples 1: Select Bank C"));
    EXPECT_EQ(sampler->Bank(), 2);
    EXPECT_EQ(sampler->display->selectChanges, changes + 1) << "the dependent views follow";
    press(QStringLiteral("samples 1: select bank h"));
    EXPECT_EQ(sampler->Bank(), 7);
    press(QStringLiteral("Samples 1: Select Bank I"));
    EXPECT_EQ(sampler->Bank(), 7);
    EXPECT_EQ(sampmo::Main[1]->Bank(), 0);

    mawra::samplereditor->samplersource->LoadingMode = true;
    press(QStringLiteral("Samples 1: Select Bank A"));
    EXPECT_EQ(sampler->Bank(), 7) << "not while the source view loads";
}

// With no sampler in use the visible sampler's stand-in, the first, has no
// panel: the keys that need one do nothing, the clip keys still play.
TEST_F(SamplerKeys, WithNoSamplerInUseOnlyClipKeysAct)
{
    build(0);
    for (const char* name : {"Samples Visible: Selected Bank: Play 1", "Samples Visible: Selected Bank: Select Sample 2",
                             "Samples Visible: Stop All", "Samples Visible: Select Bank B", "Samples Visible: Headphones",
                             "Samples Visible: Reverse", "Samples 1: Play A1"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(press(QString::fromUtf8(name)));
    }
    EXPECT_TRUE(startedClips().empty());
    EXPECT_EQ(sampmo::Main[0]->Bank(), 0);
    EXPECT_EQ(sampmo::Main[0]->Selected(), 0);
    EXPECT_FALSE(sampmo::Main[0]->headphones());
    press(QStringLiteral("Samples Visible: Play B3"));
    EXPECT_EQ(startedClips(), (std::set<Slot>{{0, 7}}));
}

// A sampler let go while the output mixes its playing clip leaves the
// output first: its slot is empty afterwards (a pass that still mixed it
// would read freed memory) and the output goes on. A sampler whose place was
// taken by a newer one leaves that one in place.
TEST_F(SamplerKeys, ASamplerLetGoLeavesTheOutputThatMixesIt)
{
    ASSERT_NO_FATAL_FAILURE(startOutput());
    sampmo::Main[0]->PlayL(0, 0);
    ASSERT_TRUE(clip(0, 0)->IsPlaying());
    ASSERT_EQ(VORTA(SC_getSampler)(output, 0), sampmo::Main[0]->handle);
    sampmo::Main[0] = nullptr;
    EXPECT_EQ(VORTA(SC_getSampler)(output, 0), nullptr);

    const auto newer = New<SamplerClass>(1);
    newer->Connect();
    sampmo::Main[1] = newer;
    EXPECT_EQ(VORTA(SC_getSampler)(output, 1), newer->handle) << "the newer sampler stays";

    // The output keeps rendering blocks with what is left.
    const Ref<SamplerItemClass> other = clip(2, 0);
    sampmo::Main[2]->PlayL(0, 0);
    QTest::qWait(100);
    EXPECT_TRUE(other->IsPlaying());
    sampmo::Main[0] = New<SamplerClass>(0);
}

} // namespace
