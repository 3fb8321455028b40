// The playback menus of the catalogue: "Main List" in registration mode and
// by the main list's state, and "Mix" with its settings, recorder, master
// effects, song sampler and mix modes.
#include "menustest.h"

#include "input/keychar.h"
#include "base/values/keyshortcutcontainer.h"
#include "tests/support/vorta_standin.h"

using menustest::captions;
using menustest::checkedRows;
using menustest::row;
using menustest::rows;
using platform::New;
using platform::Ref;

namespace {

// The recording test puts a sound system into amo::syshap[0]. It is dropped here for each test,
// before the base fixture takes down its own state.
class PlaybackMenus : public menustest::Fixture {
protected:
    void TearDown() override
    {
        amo::syshap[0] = nullptr;
        menustest::Fixture::TearDown();
    }
};

// Passing null builds a new menu on each call, so a test may change a global and call again to see
// the effect, without holding on to a menu.
Ref<DMenu> mainList(std::int64_t reg = 0) { return prefmo::getMenu(QStringLiteral("Main List"), nullptr, reg, 0); }
Ref<DMenu> mix(std::int64_t reg = 0) { return prefmo::getMenu(QStringLiteral("Mix"), nullptr, reg, 0); }

} // namespace

TEST_F(PlaybackMenus, MainListInRegistrationModeIsTheSameWhateverTheState)
{
    // The captions that otherwise depend on playback stand here in their idle form, and the
    // restore row is present.
    const QStringList expected{"Default", "Restore Default Playlist Past...", "-", "Fade Now",
                               "Fade Now Continue Later", "-", "New", "Open...", "-", "Save", "Save As...",
                               "Copy Audio Files Next To Saved", "-", "Start Playlist", "Playlist from Start",
                               "Pause Playlist", "Fade Start Playlist", "-", "Export as Audio...",
                               "Export as Audio Singly...", "Process All Songs on Main Playlist...", "-",
                               "Remove Songs After Playing"};
    EXPECT_EQ(captions(mainList(1)), expected);

    // A saved document, copies on, the now-playing deck playing.
    playbackOptions::saveOpts = New<playlistSaveOpts>();
    // Outside registration mode this state would remove the restore row and leave 22 rows, and the
    // playing deck would change the fade caption. Here the menu must keep its 23 rows and
    // captions, with nothing checked and the restore row enabled.
    playbackOptions::saveOpts->mainMode = false;
    playbackOptions::saveOpts->CopyAudioFilesMode = 1;
    auto deck = New<menustest::PlayingDeck>();
    deck->playing = true;
    mawra::pla = {deck};
    const Ref<DMenu> menu = mainList(1);
    ASSERT_EQ(menu->CoUNT(), 23);
    EXPECT_EQ(menu->Items[16]->text, "Fade Start Playlist") << "row 17";
    EXPECT_FALSE(menu->Items[1]->Disabled) << "restore offered though no copy exists";
    EXPECT_TRUE(checkedRows(menu).isEmpty());
}

TEST_F(PlaybackMenus, MainListFollowsTheMainListAndTheDecks)
{
    struct Case {
        const char* label;
        bool document, restoreCopy, realtime;
        std::int64_t mixMode;
        bool playing;
        QStringList expect; // rows that must be there, with their marks
        QStringList absent;
    };
    // In the row texts "*" stands for checked and "~" for disabled. Without a restore copy the
    // restore row is there but disabled; for a saved document it is left out. Real-time marks
    // "Remove Songs After Playing" only on the default list. A playing deck changes the fade
    // caption in both mix modes shown, but "Start Playlist" becomes "Stop Playlist" only in mode
    // 2.
    const Case cases[] = {
        {"default list, no restore copy", false, false, false, 0, false,
         {"Default*", "Restore Default Playlist Past...~", "Start Playlist", "Fade Start Playlist",
          "Remove Songs After Playing"},
         {}},
        {"default list with a copy, real-time", false, true, true, 0, false,
         {"Default*", "Restore Default Playlist Past...", "Remove Songs After Playing*"}, {}},
        {"saved document", true, false, true, 0, false, {"Default", "Remove Songs After Playing"},
         {"Restore Default Playlist Past...", "Restore Default Playlist Past...~"}},
        {"automatic, nothing playing", false, false, false, 2, false, {"Start Playlist", "Fade Start Playlist"}, {}},
        {"automatic, deck playing", false, false, false, 2, true, {"Stop Playlist", "Fade Pause Playlist"}, {}},
        {"manual, deck playing", false, false, false, 0, true, {"Start Playlist", "Fade Pause Playlist"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        playbackOptions::saveOpts = New<playlistSaveOpts>();
        playbackOptions::saveOpts->mainMode = !c.document;
        // Cleared in each round so that a copy from the former case doesn't enable the row. The
        // copy itself is a null entry, since it only matters that the list isn't empty.
        playbackOptions::defaultrestore.clear();
        if (c.restoreCopy)
            playbackOptions::defaultrestore.append(nullptr);
        Globals::RealtimeAutolistval = c.realtime;
        Globals::MixModeValue = c.mixMode;
        auto deck = New<menustest::PlayingDeck>();
        deck->playing = c.playing;
        mawra::pla = {deck};
        const QStringList got = rows(mainList());
        // The saved document has one row fewer because its restore row is missing.
        EXPECT_EQ(got.size(), c.document ? 22 : 23);
        for (const QString& r : c.expect)
            EXPECT_TRUE(got.contains(r)) << r.toStdString() << " in " << got.join('|').toStdString();
        for (const QString& r : c.absent)
            EXPECT_FALSE(got.contains(r)) << r.toStdString();
    }
    // The real-time flag is set back by hand here, so that it doesn't stay on for whatever runs
    // next.
    Globals::RealtimeAutolistval = false;
}

TEST_F(PlaybackMenus, MixChecksItsSettingsAsStored)
{
    // Nothing stored.
    EXPECT_EQ(checkedRows(mix()), QStringList({"Limiter for Mic Input", "Wave Scroll Repeat Sound",
                                               "Prelisten Change If Playing", "Manual Mode"}));
    EXPECT_EQ(mix()->CoUNT(), 25);

    struct Case {
        std::int64_t buffer, buffer2;
        bool longBuffer;
    };
    // The long buffer is marked when the first value isn't 0 and the second is exactly 1. So 3/1
    // and 1/1 are checked, while 0/1 fails on the first value and 3/0 and 3/2 fail on the second.
    for (const Case& c : {Case{0, 1, false}, Case{3, 0, false}, Case{3, 1, true}, Case{1, 1, true}, Case{3, 2, false}}) {
        Globals::Prefs->SetInt("audio double buffer", c.buffer);
        Globals::Prefs->SetInt("audio double buffer 2", c.buffer2);
        EXPECT_EQ(mix()->Items[0]->Checked, c.longBuffer) << c.buffer << "/" << c.buffer2;
    }

    // A stored 0 is not the same as nothing stored: the microphone limiter, the scroll repeat and
    // the prelisten change are checked by default, and the zeros written here and below must take
    // those marks away.
    Globals::Prefs->SetInt("compress mic input", 0);
    Globals::Prefs->SetInt("wave scroll repeat", 0);
    Globals::Prefs->SetInt("prel main", 1);
    Globals::Prefs->SetInt("prel double", 0);
    Globals::Prefs->SetInt("prel play next", 1);
    Globals::Prefs->SetInt("prel remem", 1);
    Globals::Prefs->SetInt("audio double buffer 2", 0);
    Globals::limitervalue = true;
    // A new multiband object is not enabled yet. Its mere presence must not check the item; the
    // mark comes only once enabledv is 1.
    effm::pMainmband = New<mbandlimobj>();
    amixModule::sSampleMode[0] = 1;
    prefmo::mainplaylistnavi = 1;
    Globals::MixModeValue = 2;
    EXPECT_EQ(checkedRows(mix()),
              QStringList({"Limiter", "Song Sampler...", "Prelisten Through Main Output", "Prelisten Continue to Next",
                           "Prelisten Remember Playlist Position", "Main Playlist Navigate on Select (Caps-Lock)",
                           "Automix Mode"}))
        << "a master multiband object that is off stays unchecked";
    effm::pMainmband->enabledv = 1;
    EXPECT_TRUE(row(mix(), "Multiband Dynamics Enable")->Checked);
}

TEST_F(PlaybackMenus, ExactlyOneMixModeIsChecked)
{
    struct Case {
        std::int64_t mode;
        QStringList checked;
    };
    // Mode 5 belongs to none of the three items, so no mode is checked; there is no fallback to
    // "Manual Mode".
    for (const Case& c : {Case{0, {"Manual Mode"}}, Case{1, {"Semi Mode"}}, Case{2, {"Automix Mode"}}, Case{5, {}}}) {
        Globals::MixModeValue = c.mode;
        QStringList modes;
        // Other settings may be checked as well, so only captions that end in " Mode" are
        // collected.
        for (const QString& r : checkedRows(mix()))
            if (r.endsWith(" Mode"))
                modes.append(r);
        EXPECT_EQ(modes, c.checked) << "mode " << c.mode;
    }
}

// The recording item shows the recorder's three states under one shortcut
// action, "__Mix Menu: Start/Stop Recording"; the AAC stop is offered only
// while recording (always in registration mode).
TEST_F(PlaybackMenus, TheRecordingItemKeepsOneActionForItsThreeCaptions)
{
    // Static, so that it outlives the test body: the fixture drops the sound system in TearDown,
    // when the body's local objects are already gone.
    static VortaStandin standin;
    keybmod::ksd1->SetValue(platform::Variant(QStringLiteral("__Mix Menu: Start/Stop Recording")),
                            platform::Variant(New<KeyShortcutContainer>(0x0F, false, false, false, true)));
    amo::syshap[0] = VORTA(SoundSystem_Create)(0, -1, 2, 0, 0, false, false, 0, -1, 1, false, nullptr);
    struct Case {
        bool recording;
        double frames;
        const char* caption;
        bool aacOffered;
    };
    // The caption depends on two values. Recording with a position of 0 frames means that it is
    // still waiting, and a position such as 44100 turns the item into "Stop Recording...". The AAC
    // stop is offered in both recording states, with or without frames.
    const Case cases[] = {
        {false, 0, "Start Recording", false},
        {true, 0, "Start Recording (Waiting...)", true},
        {true, 44100, "Stop Recording...", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        amo::IsRecording = c.recording;
        // The position is set before the menu is built, because the caption is chosen during the
        // build and the item keeps it.
        VortaStandin::result("SoundSystem_GetRecordPosition", c.frames);
        const Ref<DMenu> menu = mix();
        const Ref<DMenuitem> item = menu->Items[3];
        EXPECT_EQ(item->text, c.caption);
        // The display must be the same in the three states. If the action were named after the
        // caption, the key would vanish as soon as recording starts.
        EXPECT_EQ(item->ShortcutDisplay(), Globals::GetCharCommand() + QStringLiteral("R"));
        EXPECT_EQ(!menu->Items[4]->Disabled, c.aacOffered);
        EXPECT_FALSE(mix(1)->Items[4]->Disabled) << "registration mode";
    }
}
