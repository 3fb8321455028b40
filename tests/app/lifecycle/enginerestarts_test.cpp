// The engine bridge's user operations against the recording stand-in
// engine: the no-sound check, the restart of the sound systems, the idle
// sleep on a manual clock, and the reload of the decks' songs.
#include "decks/decktest.h"
#include "tests/support/deckslots.h"
#include "tests/support/mawrequests.h"

#include "app/appobject.h"
#include "base/common/messagetable.h"
#include "base/files/blankthread.h"
#include "app/system/sleeptest.h"
#include "composition/complayer.h"
#include "model/decks/pplasettings.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/mixer/mainadjust.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/mixer/amonosound.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"
#include "model/effects/efftypes.h"

#include <utility>

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <optional>

using platform::New;
using platform::Ref;

namespace {

// A main deck whose playing state the test sets; everything else is the
// real deck.
class PlayingDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

// Timers need the application object.
void ensureApplication()
{
    // QCoreApplication keeps using argc and argv for as long as it lives, so all three are static
    // rather than locals of this function.
    static int argc = 1;
    static char name[] = "enginerestarts";
    static char* argv[] = {name, nullptr};
    // A process may hold one application object, so an existing one is reused. The new one is
    // never deleted and serves the tests that follow.
    if (QCoreApplication::instance() == nullptr)
        new QCoreApplication(argc, argv);
}

// The main window's objects that the operations walk: the two main decks,
// the transition previews, the sampler editor, three composition editors
// and the views of decks C to G and of the transition-sample prelisten.
class EngineOperations : public DeckTest {
protected:
    // The application object comes before the main window and its timers. The log is cleared last,
    // so a test sees none of the calls made while the objects were built.
    void SetUp() override
    {
        DeckTest::SetUp();
        ensureApplication();
        Globals::mainWindow = New<maw>();
        for (std::int64_t deck = 0; deck < 2; ++deck) {
            // The same object is held twice: in decks with its test type, so that playing can be
            // set, and in mawra::pla.
            decks[std::size_t(deck)] = playingDeck(deck);
            mawra::pla.append(decks[std::size_t(deck)]);
        }
        guitest::showDecks(0, 1);
        mixer = New<cfmixersc>();
        mixer->masterslider = New<volumesliderra>();
        mixer->masterslider->s_name = QStringLiteral("master");
        mixer->adder(0, mixer->masterslider, 0, 0, true);
        mawra::cfmixerp = mixer;
        // The mixer's master level redraws the master adjust panel's twin.
        mawra::mainadjustp = New<mainadjust>();
        mawra::samplereditor = New<samplereditorsc>();
        mawra::samplereditor->samplersource = New<SamplerSourceView>();
        {
            // Without the skin, which this fixture does not load, the band
            // effects of the documents' multiband stages could not build
            // their panels: the documents are made without effect types.
            const Ref<effParamDefine> definitions = std::exchange(effm::effparamdefinep, nullptr);
            // effparamdefinep is null only while this loop runs. The three documents are built
            // here, each view being published in complview at the same index as its document.
            for (std::size_t k = 0; k < 3; ++k) {
                compositions[k] = New<compLayer>();
                playbackOptions::complview[k] = compositions[k]->view;
            }
            // Put back right after the documents, so that only they are built without effect types
            // and the global is whole again for other tests.
            effm::effparamdefinep = definitions;
        }
        // Index 0 is deck C, so deck D is index 1 and deck F is index 3. The no-sound test relies
        // on this numbering.
        for (std::size_t k = 0; k < 5; ++k)
            playbackOptions::deckaltview[k] = altView(QStringLiteral("deckalt"), std::int64_t(k));
        for (std::size_t k = 0; k < 2; ++k)
            playbackOptions::deckaltview_transitionsampleprelisten[k] =
                altView(QStringLiteral("deckalt transitionsampleprelisten"), std::int64_t(k));
        // The clear also forgets the answers set earlier, so the results below have to come after
        // it. A test that clears the log again must set the answers it needs once more.
        VortaStandin::clear();
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 300);
    }
    void TearDown() override
    {
        // These globals outlive the fixture. Left set, they would hand this test's window, decks
        // and views to the next test.
        Globals::mainWindow = nullptr;
        mawra::PlayerStateGUI = {};
        mawra::cfmixerp = nullptr;
        mawra::mainadjustp = nullptr;
        mawra::samplereditor = nullptr;
        mawra::transitionpreview = {};
        playbackOptions::complview = {};
        playbackOptions::deckaltview = {};
        playbackOptions::deckaltview_transitionsampleprelisten = {};
        app().LaunchFinished = false;
        DeckTest::TearDown();
    }

    Ref<PlayingDeck> playingDeck(std::int64_t number)
    {
        auto deck = New<PlayingDeck>();
        deck->indd = number;
        deck->mainpla = 1;
        deck->Construct(QStringLiteral("main"), number);
        return deck;
    }
    static Ref<deckaltviewsc> altView(const QString& family, std::int64_t index)
    {
        // Both players are made by hand. The cue player belongs to the family "deckalt cue"
        // whichever family the view has, so a deck view and a prelisten view of the same index use
        // the same cue family and index.
        auto view = New<deckaltviewsc>();
        view->pla = New<ppla>();
        view->pla->Construct(family, index);
        view->placue = New<ppla>();
        view->placue->Construct(QStringLiteral("deckalt cue"), index);
        return view;
    }
    // The deck with an entry whose file exists opened on it.
    Ref<plit> load(std::int64_t deck, std::int64_t id)
    {
        // The entry carries an existing file, while the folder item given to OpenFile is only the
        // path "/x". The entry is returned so that a test can compare it with the deck's TheItem
        // later.
        const Ref<plit> entry = entryWithFile(id);
        decks[std::size_t(deck)]->OpenFile(New<platform::FolderItem>(QStringLiteral("/x")), entry, nullptr);
        return entry;
    }

    VortaStandin engine;
    std::array<Ref<PlayingDeck>, 2> decks;
    Ref<cfmixersc> mixer;
    std::array<Ref<compLayer>, 3> compositions;
};

// ---- "No Sound?" --------------------------------------------------------------

using NoSound = EngineOperations;

TEST_F(NoSound, ResetsWhatIsOffAndNamesTheLastFault)
{
    struct Case {
        const char* what;
        double master;
        // With 0 samplers the crossfade of bank 0 is left alone: the row "no sampler in use" keeps
        // its 0.2 and gets the all-clear text.
        std::int64_t samplers;
        double sampler;       // crossfade of bank 0, first row
        double samplerRow1;   // crossfade of bank 0, second row: never looked at
        double editorB;
        double deckD;
        double deckF;         // never looked at
        const char* message;
    };
    const char* const allClear = "None of the volume/crossfader controls being checked were incorrect.";
    const Case cases[] = {
        {"master too low", 0.05, 1, 0.5, 0.5, 0.5, 0.5, 0.5, "Master level was set too low"},
        {"master exactly 0.1", 0.1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, allClear},
        {"master and deck D", 0.05, 1, 0.5, 0.5, 0.5, 0.3, 0.5, "Deck C/D/E crossfade was not at middle"},
        {"sampler just off", 0.8, 1, 0.49, 0.5, 0.5, 0.5, 0.5, "Sampler crossfade was not at middle"},
        {"editor just off", 0.8, 1, 0.5, 0.5, 0.51, 0.5, 0.5, "Editor crossfade was not at middle"},
        {"sampler and editor", 0.8, 1, 0.2, 0.5, 0.7, 0.5, 0.5, "Editor crossfade was not at middle"},
        {"no sampler in use", 0.8, 0, 0.2, 0.5, 0.5, 0.5, 0.5, allClear},
        {"deck F and another bank row", 0.8, 1, 0.5, 0.1, 0.5, 0.5, 0.3, allClear},
    };
    auto sampler = New<SamplerClass>(0);
    sampler->handle = VORTA(samp_new)();
    sampmo::Main[0] = sampler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows.messages.clear();
        AudioModule::SystemLevel(c.master);
        prefmo::numSamplers = c.samplers;
        // The first index is the row and the second the column of the crossfade. The values go
        // straight into the table, with no setter involved.
        sampler->fvalTable[0][1] = c.sampler;
        sampler->fvalTable[1][1] = c.samplerRow1;
        compositions[1]->crossf = c.editorB;
        playbackOptions::deckaltview[1]->pla->Settingsp->crossf = c.deckD;
        playbackOptions::deckaltview[3]->pla->Settingsp->crossf = c.deckF;
        // Cleared after the controls are arranged, so that the log holds only the calls of the
        // check itself.
        VortaStandin::clear();

        amo::testNoSound();

        ASSERT_EQ(windows.messages.size(), 1);
        EXPECT_EQ(windows.messages[0]->text, QString::fromUtf8(c.message));
        // The limit is strict: 0.05 is raised to 0.5, while exactly 0.1 passes and stays as it is.
        const bool masterLow = c.master < 0.1;
        EXPECT_DOUBLE_EQ(AudioModule::SystemLevel(), masterLow ? 0.5 : c.master);
        EXPECT_EQ(VortaStandin::calls({"SoundSystem_SetMasterLevel"}).size(), masterLow ? 2u : 0u)
            << "the master slider sets the level on both systems";
        // The crossfade has no tolerance: 0.49 already counts as off. Comparing doubles for
        // equality works here because 0.5 is represented exactly.
        const bool samplerOff = c.samplers > 0 && c.sampler != 0.5;
        EXPECT_DOUBLE_EQ(sampler->fvalv(0, 1), samplerOff ? 0.5 : c.sampler);
        EXPECT_DOUBLE_EQ(sampler->fvalv(1, 1), c.samplerRow1);
        // The whole log is compared, so a further call, for instance one for the second row, would
        // fail the test as well.
        EXPECT_EQ(VortaStandin::calls({"samp_setFV"}),
                  samplerOff ? Log{VortaStandin::line("samp_setFV", sampler->handle, 0, 1, 0.5f)} : Log{});
        // No condition is needed: the editor's crossfade is either 0.5 from the start or reset to
        // it.
        EXPECT_DOUBLE_EQ(compositions[1]->crossf, 0.5);
        EXPECT_DOUBLE_EQ(playbackOptions::deckaltview[1]->pla->Settingsp->crossf, 0.5);
        EXPECT_DOUBLE_EQ(playbackOptions::deckaltview[3]->pla->Settingsp->crossf, c.deckF);
        const pplaSettings& deckD = *playbackOptions::deckaltview[1]->pla->Settingsp;
        EXPECT_EQ(VortaStandin::calls({"pplaSetting_setfval"}).empty(), c.deckD == 0.5)
            << "a reset deck D sends its block";
        if (c.deckD != 0.5)
            EXPECT_EQ(VortaStandin::calls({"pplaSetting_setfval"}).front(),
                      VortaStandin::line("pplaSetting_setfval", deckD.p, 0, 0.5f));
    }
    // A second run right after finds nothing.
    windows.messages.clear();
    // The last row leaves deck F at 0.3 and the second bank row at 0.1. The all-clear text
    // therefore also shows that these two are not reported.
    amo::testNoSound();
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QString::fromUtf8(allClear));
    // The sampler was put into a global table that the fixture's TearDown does not empty.
    sampmo::Main = {};
}

// ---- Restarting the sound system ---------------------------------------------

// The stand-in's devices: one with two outputs, which master and headphones
// share; systems that run at 44.1 kHz, report audio flowing and stop when
// closed.
class SoundRestart : public EngineOperations {
protected:
    void SetUp() override
    {
        EngineOperations::SetUp();
        // The answers follow the base set-up, whose clear would forget them, and precede PreparePA
        // and the first Startup, so that the device is known by then.
        engineAnswers();
        amo::PreparePA();
        amo::CurrentOutput = New<Device>(QStringLiteral("Built-in"), 0, 0, 0);
        amo::CurrentCueOutput = New<Device>(QStringLiteral("Built-in"), 0, 0, 0);
        // The table is global. It is kept here and put back in TearDown, while the test works with
        // a fresh one holding just the text it compares with the question.
        savedTable = Globals::messDict[Globals::RepeatTexts];
        Globals::messDict[Globals::RepeatTexts] = New<platform::Dictionary>();
        Globals::messDict[Globals::RepeatTexts]->SetValue(QStringLiteral("sysrestart"),
                                                          QStringLiteral("Restart the sound system now?"));
    }
    void TearDown() override
    {
        Globals::messDict[Globals::RepeatTexts] = savedTable;
        EngineOperations::TearDown();
    }
    // What the stand-in answers; a clear of its log forgets it.
    static void engineAnswers()
    {
        VortaStandin::result("System_GetNumDevices", 1);
        VortaStandin::text("System_GetOutputDeviceName", 0, "Built-in");
        VortaStandin::resultAt("System_GetOutputDeviceChannelCount", 0, 2);
        VortaStandin::result("SC_getOrate", 44100);
        VortaStandin::result("SC_notAskingForOutput", 1);
        VortaStandin::result("SoundSystem_GetWorks", 1);
        VortaStandin::result("conv_getsamplerate", 44100);
        VortaStandin::result("convs_duration", 300);
    }
    Ref<platform::Dictionary> savedTable;
};

// The step only decides whether a restart may go ahead. Each row checks its answer, what the user
// was shown and what became of the recording, and at the end that no system was closed or created.
TEST_F(SoundRestart, TheQuestionStepRefusesWithAReviewWindowOpenAndAsksOnlyForAPlayingDeck)
{
    struct Case {
        const char* what;
        bool reviewOpen;
        bool recording;
        int recordedFrames;
        bool deck0Plays, deck1Plays;
        // Without a value no reply is scripted, which goes with the rows where no question may
        // appear.
        std::optional<ScriptedWindows::Reply> answer;
        bool result;
        const char* question; // nothing: none asked
        bool discarded;
        std::int64_t preventRec;
    };
    const char* const restart = "Restart the sound system now?";
    const char* const discard = "Recording needs to be stopped for new settings, discard recorded audio output?";
    // The first row also has a recording with audio and a playing deck. That no question comes and
    // the recording goes on shows that the open review window is decided on before either of them.
    // Of the recordings, the one with 0 frames is dropped without asking, and only the one with
    // 44100 frames leads to a question.
    const Case cases[] = {
        {"review window open", true, true, 44100, true, false, std::nullopt, false, nullptr, false, 0},
        {"nothing plays", false, false, 0, false, false, std::nullopt, true, nullptr, false, 0},
        {"deck 1 plays, yes", false, false, 0, false, true, ScriptedWindows::PressReturn(), true, restart, false, 0},
        {"deck 0 plays, no", false, false, 0, true, false, ScriptedWindows::PressEscape(), false, restart, false, 0},
        {"recording without audio yet", false, true, 0, false, false, std::nullopt, true, nullptr, true, 0},
        {"recording with audio, no", false, true, 44100, false, false, ScriptedWindows::PressEscape(), false, discard,
         false, 0},
        {"recording with audio, yes", false, true, 44100, false, false, ScriptedWindows::PressReturn(), true, discard,
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows.messages.clear();
        windows.questions.clear();
        amo::IsRecordingEditor = c.reviewOpen;
        amo::IsRecording = c.recording;
        amo::preventRec = 0;
        decks[0]->playing = c.deck0Plays;
        decks[1]->playing = c.deck1Plays;
        if (c.answer)
            windows.Script(*c.answer);
        VortaStandin::clear();
        // Set after the clear, which would forget it. This count decides whether a recording has
        // audio worth asking about.
        VortaStandin::result("SoundSystem_GetRecordPosition", c.recordedFrames);

        EXPECT_EQ(app().RestartSoundSystemAsk(), c.result);

        EXPECT_EQ(windows.questions.size(), c.question ? 1 : 0);
        if (c.question && !windows.questions.isEmpty())
            EXPECT_EQ(windows.questions[0].message, QString::fromUtf8(c.question));
        // A recording goes on unless the row discards it, so answering no leaves it running.
        EXPECT_EQ(amo::IsRecording, c.recording && !c.discarded);
        EXPECT_EQ(VortaStandin::calls({"SoundSystem_RecordStop"}).size(), c.discarded ? 1u : 0u);
        EXPECT_FALSE(amo::IsRecordingEditor && !c.reviewOpen) << "a discarded recording opens no review window";
        EXPECT_EQ(amo::preventRec, c.preventRec);
        if (c.reviewOpen) {
            ASSERT_EQ(windows.messages.size(), 1);
            EXPECT_EQ(windows.messages[0]->text,
                      QStringLiteral("audio settings are not changed: close recorded audio window first"));
            EXPECT_TRUE(amo::IsRecordingEditor) << "the recording state stays";
        } else {
            EXPECT_TRUE(windows.messages.isEmpty());
        }
        EXPECT_TRUE(VortaStandin::calls({"SoundSystem_Close", "SoundSystem_Create"}).empty());
    }
    // The loop leaves the values of its last row behind, where preventRec is 1, so the globals are
    // set back for the tests that follow.
    amo::IsRecordingEditor = amo::IsRecording = false;
    amo::preventRec = 0;
}

TEST_F(SoundRestart, TheDecksComeBackAsTheyWereInManualModeAndStayEmptyInAutomaticMode)
{
    guitest::MawRequests requests;
    struct Case {
        const char* what;
        std::int64_t mode;
        bool reloaded;
    };
    const Case cases[] = {{"manual", 0, true}, {"automatic", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts its own system and shuts it down at the end, so the second row does not
        // depend on what the first restart left.
        amo::Startup(true, 0);
        ASSERT_NE(amo::syshap[0], nullptr);
        Globals::MixModeValue = c.mode;
        // Only deck 1 gets a song. Deck 0 stays empty and shows that a restart does not fill a
        // deck that had nothing.
        const Ref<plit> entry = load(1, 7);
        ASSERT_TRUE(decks[1]->HasContent());
        ASSERT_FALSE(decks[0]->HasContent());
        AudioModule::HeadphoneMixValue = 0.25;
        requests.userLoads.clear();
        // Zeroed just before the restart, so the counts of 1 expected below belong to it alone.
        for (const Ref<compLayer>& composition : compositions)
            composition->engineDisconnects = composition->engineRecreates = 0;
        VortaStandin::clear();
        // The clear has just forgotten the device and the rates, and the restart asks for them
        // again when it opens the new system.
        engineAnswers();

        app().RestartSoundSystem();

        EXPECT_EQ(Globals::MixModeValue, c.mode) << "the mode comes back";
        EXPECT_NE(amo::syshap[0], nullptr);
        // The names match by their beginning. The opening bracket keeps SoundSystem_CloseEnd out,
        // so exactly one close and one create remain.
        const Log systems = VortaStandin::calls({"SoundSystem_Close(", "SoundSystem_Create("});
        ASSERT_EQ(systems.size(), 2u);
        EXPECT_TRUE(systems[0].starts_with("SoundSystem_Close(")) << "the old system closes before the new one";
        EXPECT_TRUE(systems[1].starts_with("SoundSystem_Create("));
        EXPECT_EQ(decks[0]->TheItem, nullptr) << "an empty deck stays empty";
        if (c.reloaded) {
            EXPECT_EQ(decks[1]->TheItem, entry) << "the same entry again";
            EXPECT_TRUE(decks[1]->HasContent());
            // One load in all, and its first value is the deck number: deck 1 was loaded again and
            // deck 0 was not.
            ASSERT_EQ(requests.userLoads.size(), 1u);
            EXPECT_EQ(requests.userLoads[0].first, 1);
        } else {
            EXPECT_EQ(decks[1]->TheItem, nullptr);
            EXPECT_TRUE(requests.userLoads.empty());
        }
        for (const Ref<compLayer>& composition : compositions) {
            EXPECT_EQ(composition->engineDisconnects, 1);
            EXPECT_EQ(composition->engineRecreates, 1);
        }
        // Every player's settings reach the new system, the cue players of
        // the transition-sample prelisten views among them.
        const Log settings = VortaStandin::calls({"SC_setpplaSetting"});
        for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview_transitionsampleprelisten) {
            // The settings block is the last argument of the logged call, so the line has to end
            // with it and the closing bracket. The start of the line is matched with the system
            // that is current after the restart.
            const std::string block = VortaStandin::arg(view->placue->Settingsp->p) + ")";
            EXPECT_TRUE(std::any_of(settings.begin(), settings.end(), [&](const std::string& line) {
                return line.starts_with("SC_setpplaSetting(" + VortaStandin::arg(amo::syshap[0])) && line.ends_with(block);
            })) << "the prelisten cue player's settings";
        }
        const Log mix = VortaStandin::calls({"SoundSystem_SetMaster2HeadphoneMix"});
        ASSERT_FALSE(mix.empty());
        // Earlier calls may carry other values. The last one is what the new system is left with,
        // so only that one has to be 0.25.
        EXPECT_EQ(mix.back(), VortaStandin::line("SoundSystem_SetMaster2HeadphoneMix", amo::syshap[0], 0.25f))
            << "the headphone mix is handed to the new system";
        EXPECT_TRUE(amo::audioStartupOK);
        // Empties the deck while the system still runs. The next row begins by requiring that its
        // decks hold only what it loads itself.
        decks[1]->Reset(false);
        amo::Shutdown();
    }
}

TEST_F(SoundRestart, TheInputSideAloneStopsTheSamplerRecordingAndTheMicrophoneAndReopensTheInput)
{
    amo::Startup(true, 0);
    // Kept from before the call, so that the reopened input can be shown to belong to the same
    // system.
    SC* const main = amo::syshap[0];
    ASSERT_NE(main, nullptr);
    amo::IsMic = true;
    // Both states are only flagged here, with no capture running. The test looks at whether the
    // restart takes the flags back.
    mawra::samplereditor->samplersource->IsRecording = true;
    VortaStandin::clear();
    engineAnswers();

    app().RestartSoundSystemInput();

    EXPECT_FALSE(mawra::samplereditor->samplersource->IsRecording);
    EXPECT_FALSE(amo::IsMic);
    // Three names are collected in one log, so a single entry that is a StartInput rules out any
    // close or create.
    const Log input = VortaStandin::calls({"SoundSystem_StartInput", "SoundSystem_Close", "SoundSystem_Create"});
    ASSERT_EQ(input.size(), 1u) << "the output side stays";
    EXPECT_TRUE(input[0].starts_with("SoundSystem_StartInput(" + VortaStandin::arg(main)));
    amo::Shutdown();
}

// ---- Idle sleep --------------------------------------------------------------

class IdleSleep : public EngineOperations {
protected:
    void SetUp() override
    {
        EngineOperations::SetUp();
        maw& window = *Globals::mainWindow;
        window.mactimer = New<timertimer>();
        window.mactimer->SetPeriod(39);
        window.mactimer->SetMode(platform::TimerMode::Multiple);
        window.iTunesScripts = New<blankthread>();
        window.ProcessThread = New<blankthread>();
        window.rtThread = New<blankthread>();
        for (const Ref<blankthread>& worker : workers())
            worker->StartRun();
        // -1 means that no state has been decided yet, 0 is idle and 1 is active. With
        // sleeptestwait at 0 the next idle check starts its count from the current tick.
        Globals::sleeptestlast1 = -1;
        Globals::sleeptestwait = 0;
        prefmo::appsleeping = true;
        prefmo::mawtimerallwindows = false;
        FileBrowserModule::waitwinopen = false;
        app().LaunchFinished = true;
        VortaStandin::clear();
    }
    void TearDown() override
    {
        // workers() reads Globals::mainWindow, which the base TearDown sets to null, so the
        // threads have to be stopped before that call.
        for (const Ref<blankthread>& worker : workers())
            worker->StopRun(100000);
        EngineOperations::TearDown();
    }
    std::array<Ref<blankthread>, 3> workers() const
    {
        const maw& window = *Globals::mainWindow;
        return {window.iTunesScripts, window.ProcessThread, window.rtThread};
    }
    bool workersRun() const
    {
        for (const Ref<blankthread>& worker : workers())
            if (worker->State() == platform::ThreadState::NotRunning)
                return false;
        return true;
    }
    // Not the opposite of workersRun: with some threads running and others stopped both return
    // false, so a half-done change fails either check.
    bool workersStopped() const
    {
        for (const Ref<blankthread>& worker : workers())
            if (worker->State() != platform::ThreadState::NotRunning)
                return false;
        return true;
    }
    Log sleepCommands() const { return VortaStandin::calls({"SC_setInt"}); }
    // One command to main and then one to cue, in that order. The tests expect the value 2 on
    // going idle and 0 on waking.
    Log told(std::int64_t value) const
    {
        return {VortaStandin::line("SC_setInt", main, 11, value, 0), VortaStandin::line("SC_setInt", cue, 11, value, 0)};
    }

    platform::ManualClock manual{1e6};
    // Declared after the clock it refers to. Members are destroyed in reverse order, so the
    // override ends while the clock still exists.
    platform::ScopedClockSource useManual{manual};
};

TEST_F(IdleSleep, TheChangeComesOnlyAfter3600TicksAndAUseUndoesItAtOnce)
{
    // The first idle check only starts the count.
    Globals::sleepTest(0);
    // The tick stored here is the start of the count. 3599 ticks later nothing has changed, and
    // one more makes 3600 and brings the sleep.
    EXPECT_EQ(Globals::sleeptestwait, platform::Ticks());
    EXPECT_TRUE(sleepCommands().empty());
    manual.advanceTicks(3599);
    Globals::sleepTest(0);
    EXPECT_TRUE(sleepCommands().empty()) << "not before 3600 ticks";
    EXPECT_EQ(Globals::mainWindow->mactimer->Period(), 39);
    EXPECT_TRUE(workersRun());

    manual.advanceTicks(1);
    Globals::sleepTest(0);
    EXPECT_EQ(Globals::sleeptestlast1, 0);
    // Going idle slows the timer tenfold, from 39 to 390, but does not stop it.
    EXPECT_EQ(Globals::mainWindow->mactimer->Period(), 390);
    EXPECT_EQ(Globals::mainWindow->mactimer->Mode(), platform::TimerMode::Multiple);
    EXPECT_TRUE(workersStopped());
    EXPECT_EQ(sleepCommands(), told(2));

    // Kind 2 restores the 39 ms period, starts the workers and wakes every
    // sleeping system in one call; once active it asks nothing.
    VortaStandin::clear();
    // Makes the systems answer that they are asleep, so that the wake command is due. It is set
    // after the clear, which would forget it.
    VortaStandin::result("SC_getInt", 1);
    Globals::sleepTest(2);
    EXPECT_EQ(Globals::sleeptestlast1, 1);
    EXPECT_EQ(Globals::mainWindow->mactimer->Period(), 39);
    EXPECT_EQ(Globals::mainWindow->mactimer->Mode(), platform::TimerMode::Multiple);
    EXPECT_TRUE(workersRun());
    EXPECT_EQ(sleepCommands(), told(0));
    VortaStandin::clear();
    Globals::sleepTest(2);
    EXPECT_TRUE(VortaStandin::calls().empty());
}

// Each row arranges a single condition, lets the full idle time pass and undoes the condition
// again, so that no row affects the next.
TEST_F(IdleSleep, WhatKeepsTheProgramAwake)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
        // Covers the state, the workers and the engine's systems but not the timer, which has its
        // own column: with the timer kept for all windows the rest goes to sleep while the period
        // stays at 39.
        bool staysActive;
        int period; // after the idle spell
    };
    const Case cases[] = {
        {"a composition holding a part", [this] { compositions[2]->addLayers({entryWithFile(3)}); },
         [this] { compositions[2]->CurFold()->part.clear(); }, true, 39},
        {"a playing main deck", [this] { decks[1]->playing = true; }, [this] { decks[1]->playing = false; }, true, 39},
        {"an open wait window", [] { FileBrowserModule::waitwinopen = true; },
         [] { FileBrowserModule::waitwinopen = false; }, true, 39},
        {"the idle sleep switched off", [] { prefmo::appsleeping = false; }, [] { prefmo::appsleeping = true; }, true, 39},
        {"the timer kept for all windows", [] { prefmo::mawtimerallwindows = true; },
         [] { prefmo::mawtimerallwindows = false; }, false, 39},
        {"nothing", [] {}, [] {}, false, 390},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row that went idle leaves the state at 0, the timer slowed and the workers stopped.
        // All of it is set back here, and only threads that are not running are started.
        Globals::sleeptestlast1 = -1;
        Globals::sleeptestwait = 0;
        Globals::mainWindow->mactimer->Period2(39);
        for (const Ref<blankthread>& worker : workers())
            if (worker->State() == platform::ThreadState::NotRunning)
                worker->StartRun();
        c.arrange();
        VortaStandin::clear();
        Globals::sleepTest(0);
        // The clock runs on from row to row. That does no harm, since the first check of each row
        // takes a new starting tick.
        manual.advanceTicks(3600);
        Globals::sleepTest(0);
        EXPECT_EQ(Globals::sleeptestlast1, c.staysActive ? -1 : 0) << "the first state counts as active";
        EXPECT_EQ(Globals::mainWindow->mactimer->Period(), c.period);
        EXPECT_EQ(workersRun(), c.staysActive) << "the workers stop going idle, whatever the timer";
        EXPECT_EQ(sleepCommands(), c.staysActive ? Log{} : told(2));
        c.undo();
    }
}

TEST_F(IdleSleep, TheWindowsSlowEventChecksOnceMoreThan10TicksHavePassed)
{
    maw& window = *Globals::mainWindow;
    window.mactimer_slowsteps();
    EXPECT_EQ(Globals::sleeptestwait, platform::Ticks()) << "the first pass checks";
    // The check writes the current tick into a zero sleeptestwait, so zero serves as a marker:
    // still 0 after 10 ticks means no check ran, and the eleventh tick brings one.
    Globals::sleeptestwait = 0;
    manual.advanceTicks(10);
    window.mactimer_slowsteps();
    EXPECT_EQ(Globals::sleeptestwait, 0) << "not after only 10 ticks";
    manual.advanceTicks(1);
    window.mactimer_slowsteps();
    EXPECT_EQ(Globals::sleeptestwait, platform::Ticks());
}

// ---- Reloading the decks' songs ------------------------------------------------

using SongReload = EngineOperations;

TEST_F(SongReload, APlayingDeckPlaysAgainFromItsPositionAndAPausedOneStaysPaused)
{
    guitest::MawRequests requests;
    const Ref<plit> first = load(0, 11);
    const Ref<plit> second = load(1, 12);
    decks[0]->playing = true;
    decks[1]->playing = false;
    // Kept only to compare addresses after the reload, and never followed, since the old object
    // may be gone by then.
    const BC* const before0 = decks[0]->phana();
    requests.userLoads.clear();
    VortaStandin::clear();
    VortaStandin::result("conv_getsamplerate", 44100);
    VortaStandin::result("convs_duration", 300);
    // The position is in samples: 42 s at 44100 a second is 1852200, the number looked for in the
    // last move below. The same answer goes to whichever player asks.
    VortaStandin::result("player_state_positiondisplay", 44100 * 42); // 42 s

    amo::refreshloadedsongs();

    EXPECT_EQ(decks[0]->TheItem, first);
    EXPECT_EQ(decks[1]->TheItem, second);
    ASSERT_NE(decks[0]->phana(), nullptr);
    EXPECT_NE(decks[0]->phana(), before0) << "opened afresh";
    // Both decks are loaded again, whether playing or paused, and in deck order.
    ASSERT_EQ(requests.userLoads.size(), 2u);
    EXPECT_EQ(requests.userLoads[0].first, 0);
    EXPECT_EQ(requests.userLoads[1].first, 1);
    const Log plays = VortaStandin::calls({"player_controls_play"});
    ASSERT_FALSE(plays.empty());
    for (const std::string& line : plays)
        EXPECT_TRUE(line.starts_with("player_controls_play(" + VortaStandin::arg(decks[0]->phana())))
            << "only the deck that played: " << line;
    // The load cues each deck first; the playing deck then moves on to its
    // saved position.
    const Log moves = VortaStandin::calls({"player_controls("});
    ASSERT_FALSE(moves.empty());
    EXPECT_NE(moves.back().find(std::to_string(44100 * 42)), std::string::npos)
        << "from the saved position: " << moves.back();
    EXPECT_EQ(Globals::MixModeValue, 0);
    decks[0]->Reset(false);
    decks[1]->Reset(false);
}

TEST_F(SongReload, AnswerNoChangesNothing)
{
    const Ref<plit> first = load(0, 11);
    // The deck is marked as playing, so there is something that a reload would have to stop.
    decks[0]->playing = true;
    const BC* const before = decks[0]->phana();
    VortaStandin::clear();
    // Escape stands for no. It has to be scripted before the call, which asks its question at
    // once.
    windows.Script(ScriptedWindows::PressEscape());

    amo::refreshloadedsongs_ask();

    ASSERT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(windows.questions[0].message, QStringLiteral("Stop and reload songs?"));
    // An unchanged address shows that the song was not opened again, which comparing the entry
    // alone could not tell.
    EXPECT_EQ(decks[0]->phana(), before);
    EXPECT_EQ(decks[0]->TheItem, first);
    // The three prefixes take in whole groups of engine calls, so a refusal must not touch a
    // player or a system in any of these ways.
    EXPECT_TRUE(VortaStandin::calls({"player_", "BC_", "SC_"}).empty());
    decks[0]->Reset(false);
}

} // namespace
