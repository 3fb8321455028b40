// The main-menu commands that drive the program's output: recording the
// master output, exporting the main playlist as audio, the main playlist run
// as a programme (start, stop, pause, fades, loop, removal of played songs)
// and the mix mode. Most are items of the "Mix" and "Main List" menus;
// shortcuts reach them too.
#include "ui/main/maw.h"

#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "ui/kit/dialogs/waitwin.h"
#include "model/lists/playlistsaveopts.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/menus/menucommandtable.h"
#include "ui/mixer/amonosound.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// The main deck that plays the main playlist now.
Ref<ppla> nowPlayingDeck() { return mawra::deckPlayer(Globals::NowPlaying); }

// Starting and stopping is one toggle in the engine bridge.
void toggleRecording() { amo::RecStart(0, nullptr); }

void startRecording()
{
    amo::preventRec = 0;
    amo::RecStart(0, nullptr);
}

// Stops into the review window, or starts when nothing records.
void stopRecording()
{
    if (amo::IsRecording)
        amo::RecStop(false, false, 0, 0);
    else
        amo::RecStart(0, nullptr);
    maw::UpdateRec();
}

// Both uncompressed items pass the same option: the review window's own
// uncompressed format decides the file's.
void stopRecordingUncompressed() { amo::RecStopOpt(2); }

void exportSingly()
{
    const platform::Ref<individualexportwin> window = individualexportwin::instance();
    window->Construct(nullptr, 1);
    window->Show();
}

void startStopPlaylist()
{
    if (maw::ProtectedModeActive())
        maw::StopPlaylist(false, 0);
    else
        maw::StartPlaylist();
}

void playlistFromStart()
{
    maw::StopPlaylist(false, 2);
    mawra::fadeview->Navi(0, 0);
}

void pausePlaylist()
{
    const Ref<ppla> deck = nowPlayingDeck();
    if (deck->IsPlaying())
        deck->Stop();
    else
        deck->Play();
}

// A playing programme fades out into a "Fade Out" entry put right after the
// rows without audio at the list's top; a stopped one starts with a fade-in.
void fadePauseOrStartPlaylist()
{
    const Ref<ppla> deck = nowPlayingDeck();
    if (deck->IsPlaying()) {
        const Ref<fadtem> fadeOut = MoreGlobals::getNamedFade(QStringLiteral("For Fade Out"));
        mawra::sublist->InsertSpecialTrack(5, QString(), 1);
        maw::MoveToNextSong(0, fadeOut);
    } else {
        deck->playfaded(1);
    }
}

// The fade to the next entry reads whether the song left plays on later.
void fadeNow(std::int64_t playLater)
{
    Globals::Prefs->SetInt(QStringLiteral("fadenow play later"), playLater);
    maw::MoveToNextSong(0, nullptr);
}

void loopPlaylist()
{
    const QString key = QStringLiteral("loop playlist");
    Globals::Prefs->SetInt(key, 1 - Globals::Prefs->Int(key, 0));
    maw::AutoLoad(false);
}

// The three calls in this order: the decode list of every coming entry, the
// engine's start of the processing, then the window that follows it.
void processAllSongs()
{
    filemod::UpdateConverterList(false, 1);
    AudioModule::SC_setInt(0, 2, 1, 0);
    const Ref<waitWin> wait = waitWin::instance();
    wait->cc = filemod::returnv;
    wait->Construct(QString(), 0);
    wait->ShowModeless();
}

// Played songs leave the main playlist only on the default main list; on an
// opened or new document the user is asked to go back to it first.
maw::MenuCommand removeSongsAfterPlaying()
{
    const Ref<playlistSaveOpts>& document = playbackOptions::saveOpts;
    if (!document->mainMode) {
        const std::int64_t answer = Globals::messAsker(
            QStringLiteral("Default (Main Playlist) needs to be selected for this option. Select Default?"),
            QString(), QString(), QString(), 0);
        if (answer == 1) {
            document->mainPlaylist();
            Globals::SetRealtimeAutoList(false, true);
        }
        return maw::MenuCommand::EndCall;
    }
    Globals::SetRealtimeAutoList(false, !Globals::RealtimeAutoList());
    return maw::MenuCommand::Done;
}

const mawmenus::MenuCommandEntry playlistMenuCommands[] = {
    {"Start/Stop Recording", toggleRecording},
    {"Stop Recording...", stopRecording},
    {"Start Recording", startRecording},
    {"Start Recording (Waiting...)", startRecording},
    {"Stop Rec as AAC to Music Folder", [] { amo::RecStopOpt(3); }},
    {"Stop Rec as WAV to Music Folder", stopRecordingUncompressed},
    {"Stop Rec as AIFF to Music Folder", stopRecordingUncompressed},
    {"Export as Audio...", [] { amo::StartBounce(0); }},
    {"Export as Audio Singly...", exportSingly},
    {"Start/Stop Playlist", startStopPlaylist},
    {"Start Playlist", startStopPlaylist},
    {"Stop Playlist", startStopPlaylist},
    {"Playlist from Start", playlistFromStart},
    {"Pause Playlist", pausePlaylist},
    {"Fade Pause Playlist", fadePauseOrStartPlaylist},
    {"Fade Start Playlist", fadePauseOrStartPlaylist},
    {"Fade Now", [] { fadeNow(0); }},
    {"Fade Now Continue Later", [] { fadeNow(1); }},
    {"Loop Playlist", loopPlaylist},
    {"Stop Effect Tails", amo::stopTails},
    {"No Sound?", amo::testNoSound},
    {"Process All Songs on Main Playlist...", processAllSongs},
    {"Manual Mode", [] { Globals::SetMixMode(false, 0); }},
    {"Semi Mode", [] { Globals::SetMixMode(false, 1); }},
    {"Automix Mode", [] { Globals::SetMixMode(false, 2); }},
    {"Mix", [] {}},
    {"Reduced Mode", [] { Globals::reducedmode = !Globals::reducedmode; }},
};

} // namespace

maw::MenuCommand maw::MainMenuOutputCommand(const QString& item)
{
    if (platform::TextEquals(item, QStringLiteral("Remove Songs After Playing")))
        return removeSongsAfterPlaying();
    return mawmenus::runMenuCommand(item, playlistMenuCommands) ? MenuCommand::Done : MenuCommand::NoMatch;
}
