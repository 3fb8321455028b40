// The editor player on the real main playlist panel: its play and cue
// buttons follow the player, cue mode and the strip's label follow the
// current tab, a playing main deck on a shared 2-channel output refuses
// play, and a press of play goes through the playlist prelisten.
#include "../librarypanels/playlistpaneltest.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/library/panels/editorplayerclass.h"

using platform::New;
using platform::Ref;

namespace {

// An editor player with a file loaded as far as play is concerned.
class LoadedEditor : public editorplayerclass {
public:
    bool HasContent() override { return true; }
};

// A main deck that plays or not as the test says.
class MainDeck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

// A control that counts its drawing requests without a context.
class CountingLabel : public sc {
public:
    void Draw(const Ref<GrophicsCustom>& context, bool flag1, bool flag2) override
    {
        if (!context && !flag1 && !flag2)
            ++draws;
    }
    int draws = 0;
};

class EditorPlayer : public playlistpaneltest::Fixture {
protected:
    void SetUp() override
    {
        playlistpaneltest::Fixture::SetUp();
        saved = {Globals::ProtectActiveDeck, amo::CueSystemAvailable, Globals::IsSplit};
        savedChannels = {amo::MainChannelAssignment, amo::CueChannelAssignment};
        savedDecks = mawra::pla;
        build();
        editor = New<LoadedEditor>();
        editor->Construct(QString(), 0);
        mawra::editorplayer = editor;
        decks = {New<MainDeck>(), New<MainDeck>()};
        mawra::pla = {decks[0], decks[1]};
        Globals::IsSplit = false;
        mawra::LastPreviewWasSubValue = false;
        savedPreview = maw::PreviewPlayer;
        maw::PreviewPlayer = New<ppla>();
    }
    void TearDown() override
    {
        Globals::ProtectActiveDeck = saved[0];
        amo::CueSystemAvailable = saved[1];
        Globals::IsSplit = saved[2];
        amo::MainChannelAssignment = savedChannels[0];
        amo::CueChannelAssignment = savedChannels[1];
        mawra::pla = savedDecks;
        maw::PreviewPlayer = savedPreview;
        mawra::pLastPreview = nullptr;
        editor = nullptr;
        playlistpaneltest::Fixture::TearDown();
    }

    advancedbuttonra& playButton() const { return *panel->editorplaybutton; }
    advancedbuttonra& cueButton() const { return *panel->editorcuebutton; }

    std::array<bool, 3> saved{};
    std::array<std::int64_t, 2> savedChannels{};
    QList<Ref<ppla>> savedDecks;
    Ref<ppla> savedPreview;
    Ref<LoadedEditor> editor;
    std::array<Ref<MainDeck>, 2> decks;
};

TEST_F(EditorPlayer, PlayIsRefusedOnlyWhenAPlayingMainDeckWouldShareTheOnlyTwoChannelOutput)
{
    struct Case {
        const char* name;
        bool protect;
        bool playingA;
        bool playingB;
        bool cueOutput;
        bool fourChannels;
        bool plays;
    };
    const Case cases[] = {
        {"protected, deck A plays, shared stereo", true, true, false, false, false, false},
        {"protected, deck B plays, shared stereo", true, false, true, false, false, false},
        {"protected, deck A plays, four channels", true, true, false, false, true, true},
        {"protected, deck A plays, separate cue output", true, true, false, true, false, true},
        {"protection off, both decks play", false, true, true, false, false, true},
        {"protected, no main deck plays", true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::ProtectActiveDeck = c.protect;
        decks[0]->playing = c.playingA;
        decks[1]->playing = c.playingB;
        amo::CueSystemAvailable = c.cueOutput;
        amo::MainChannelAssignment = c.fourChannels ? 1 : 0;
        amo::CueChannelAssignment = 0;
        ASSERT_EQ(amo::ChannelCount(), c.fourChannels ? 4 : 2);
        playButton().Value(false);

        editor->Play();

        EXPECT_EQ(editor->events.DoNotAllowPlayback(), !c.plays);
        EXPECT_EQ(playButton().Value(), c.plays);
    }
}

TEST_F(EditorPlayer, StartingAndStoppingMoveTheButtonsAndCueingLightsTheCueButton)
{
    // Cueing in cue mode reaches the cue button through the deck's pause.
    editor->cuemode = true;
    editor->PausedInternal(true);
    EXPECT_TRUE(cueButton().Value());
    editor->cuemode = false;

    playButton().Blink(2);
    editor->StartedPlaying();
    EXPECT_TRUE(playButton().Value());
    EXPECT_EQ(playButton().Blink(), 0);
    EXPECT_FALSE(cueButton().Value());

    playButton().Blink(3);
    editor->StoppedPlaying();
    EXPECT_FALSE(playButton().Value());
    EXPECT_EQ(playButton().Blink(), 0);
    EXPECT_FALSE(cueButton().Value());

    // A position that is the cue point lights it, any other clears it.
    editor->events.Cued();
    EXPECT_TRUE(cueButton().Value());
    editor->events.Uncued();
    EXPECT_FALSE(cueButton().Value());

    // A start in cue mode is no start of play: the buttons stay.
    editor->cuemode = true;
    editor->StartedPlaying();
    EXPECT_FALSE(playButton().Value());
}

TEST_F(EditorPlayer, TheTabsFifthPlaylistFlagDecidesCueModeAndTheLabelRedrawAfterSavingAStart)
{
    auto label = New<CountingLabel>();
    panel->splitteri->labeli = label;
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag ? "flag set" : "flag clear");
        Globals::ctab->ShowPlaylistSub = {};
        Globals::ctab->ShowPlaylistSub[5] = flag;
        label->draws = 0;

        EXPECT_EQ(editor->events.cueModeEvent(), flag ? 1 : 0);
        editor->saveAsStart(1.5, QString());
        EXPECT_EQ(label->draws, flag ? 1 : 0);
    }
    // Other flags of the tab do not count.
    Globals::ctab->ShowPlaylistSub = {};
    Globals::ctab->ShowPlaylistSub[4] = true;
    Globals::ctab->ShowPlaylistSub[6] = true;
    EXPECT_EQ(editor->events.cueModeEvent(), 0);
}

TEST_F(EditorPlayer, AToggleOfPlayGoesThroughThePlaylistPrelistenWhichPlaysTheDeckOnce)
{
    mawra::pLastPreview = maw::PreviewPlayer;
    int starts = 0;
    const auto preplay = editor->events.PrePlayEvent;
    editor->events.PrePlayEvent = [&] {
        ++starts;
        preplay();
    };
    editor->playPause(false, 0);
    EXPECT_EQ(mawra::pLastPreview, editor) << "the playlist prelisten is the one used last";
    EXPECT_TRUE(mawra::LastPreviewWasSubValue);
    EXPECT_TRUE(playButton().Value());
    EXPECT_EQ(starts, 1) << "the prelisten started the deck; the deck does not start again";

    // Asked not to be overridden, the deck plays without the prelisten.
    playButton().Value(false);
    mawra::LastPreviewWasSubValue = false;
    editor->playPause(false, 1);
    EXPECT_FALSE(mawra::LastPreviewWasSubValue);
    EXPECT_TRUE(playButton().Value());
    EXPECT_EQ(starts, 2);
}

TEST_F(EditorPlayer, WithoutThePlaylistPanelAnEventIsTheMissingObjectFailure)
{
    const Ref<PlaylistContainer> kept = mawra::playlistarea;
    mawra::playlistarea = nullptr;
    EXPECT_THROW(editor->events.Cued(), platform::MissingObjectException);
    mawra::playlistarea = kept;
}

} // namespace
