// The review window's saving, its hand-over of the written files, the
// discard question and its closing.
#include "ui/recording/recdonewindow.h"

#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wave/wavec.h"

#include "app/system/threadsuiclass.h"
#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/blankthread.h"
#include "base/files/fileops.h"
#include "base/files/foitem.h"
#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefmo.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdisplayclass.h"
#include "base/globals/globalsettings.h"
#include "base/system/mbsrepsystem.h"
#include "model/bridge/amo.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/bridge/pconv.h"
#include "model/bridge/recsavedialogparams.h"
#include "model/bridge/recsettings.h"
#include "model/decks/ppla.h"
#include "model/library/libfunctions.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/songs/songfromfile.h"
#include "platform/softlib.h"
#include "platform/thread.h"
#include "platform/timer.h"
#include "composition/compositionhandovers.h"
#include "ui/recording/batchexport/individualexportview.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "recording/recdonenames.h"
#include "recording/trackfile.h"
#include "recording/tracktags.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/platform/choosers.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/knobs/knob28sc.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/recording/recdonewindowparts.h"
#include "ui/registry/mawra.h"
#include "vorta.h"

#include <QCoreApplication>
#include <QFile>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// StartProcessing refuses a float save whose duration reaches this value, so exactly 10800 is
// already too long.
constexpr double longestFloatSave = 10800;

// The composition of editor view n, or nothing.
Ref<compLayer> renderedDocument(std::int64_t n)
{
    return n >= 0 && n < std::int64_t(Globals::complayerp.size()) ? Globals::complayerp[std::size_t(n)] : nullptr;
}

} // namespace

// The extension depends on the pass as well as the format, so it can change when
// processedTimer_Action moves pnum on.
QString RecDoneWindow::Extension(std::int64_t) const { return recdonenames::Extension(FormatPopup, pnum); }

// Both roots lead to a "Zembrio" folder: inside the music folder when there is one, otherwise
// inside a folder of its own under Documents. Callers must expect null, which comes back when
// neither root can be had.
Ref<FolderItem> RecDoneWindow::musicFolder() const
{
    Ref<FolderItem> base = mbsrep::MusicDocumentsFolderMBSv(0);
    if (!base) {
        base = Module1::SpecialFolder_Documents();
        if (base)
            base = Globals::madeFolder(base->Child(QStringLiteral("zembrio recorded audio")));
    } else {
        Globals::existsC(base);
    }
    return base ? Globals::madeFolder(base->Child(QStringLiteral("Zembrio"))) : nullptr;
}

void RecDoneWindow::Noquestions()
{
    RecDoneWin::Noquestions();
    // Repeats the stored choice with quiet set, so that choice 0 can take the last used folder
    // instead of opening the dialog.
    if (settings)
        pressedbutton(settings->savemode, 1);
}

// Stores the choice first, because postSaving and ResetOnClose read it from the settings long
// after this call. Choices 1, 2 and 5 save into the music folder, 0 works out a destination or
// asks for one, and other values are stored without starting a save.
void RecDoneWindow::pressedbutton(std::int64_t choice, std::int64_t quiet)
{
    if (settings)
        settings->savemode = choice;
    const std::int64_t tracks = marks.TrackCount();
    const QString name = recdonenames::ResultName(tracks, TitleField->Text(), AlbumField->Text(), Extension(0));
    if (choice == 1 || choice == 2 || choice == 5) {
        QString plain = name;
        // The name is built from typed titles, and Windows doesn't accept a colon in a file name.
        plain.remove(QLatin1Char(':'));
        const Ref<FolderItem> folder = musicFolder();
        if (folder)
            StartProcessing(folder->Child(plain));
        return;
    }
    if (choice != 0)
        return;
    Ref<FolderItem> destination;
    // The first source that applies wins: the direct save folder, then the last used folder when
    // quiet, then the music folder for stop options 2, 3 and 5, and last the dialog.
    if (DirectSaveFolder) {
        destination = DirectSaveFolder->Child(DirectSaveName + Extension(0));
    } else {
        // A given name fits only a single track: with one track "take" becomes "take" plus the
        // extension, while with several the name made from the title and album fields is used.
        const QString suggested = tracks == 1 && !DirectSaveName.isEmpty() ? DirectSaveName + Extension(0) : name;
        if (!Globals::LastRecSaveFolder)
            Globals::LastRecSaveFolder = Module1::SpecialFolder_Documents();
        if (quiet == 1 && Globals::LastRecSaveFolder) {
            destination = Globals::LastRecSaveFolder->Child(suggested);
        } else if (stopOpt == 2 || stopOpt == 3 || stopOpt == 5) {
            if (const Ref<FolderItem> folder = musicFolder())
                destination = folder->Child(suggested);
        } else {
            UISaveAsDialog chooser;
            chooser.initialdirectory = Globals::LastRecSaveFolder;
            chooser.setSuggestedfilename(suggested);
            destination = chooser.showmodalwithin(window());
        }
        if (!directSave())
            Show();
    }
    if (destination) {
        // Remembered for every kind of destination, so the next dialog opens in the folder of this
        // save.
        Globals::LastRecSaveFolder = destination->Parent();
        StartProcessing(destination);
        if (hidden1 == 0)
            Show();
        return;
    }
    // No destination was chosen. An ordinary save leaves the window open for another try; a direct
    // save must end in either a file or a discard, so declining the discard asks for the
    // destination again.
    if (!directSave())
        return;
    if (ConfirmExit()) {
        // Keeps cancelClose from putting the same question a second time.
        confirmed = 1;
        requestClose();
    } else {
        pressedbutton(0, quiet);
    }
}

// Takes one of two routes to the same end: the float format is finished within this call by
// keepFloatRecording, and the others are written by ProcessThread. Both start processedTimer on
// success and call processfailed on failure.
void RecDoneWindow::StartProcessing(const Ref<FolderItem>& destination)
{
    const bool floatSave = FormatPopup == recdonenames::WAVEFloat;
    if (floatSave && duration >= longestFloatSave) {
        Globals::MessD(QStringLiteral("File duration is too long, please select another file format"), 0);
        processfailed();
        return;
    }
    Globals::lastrecformat = FormatPopup;
    PlayTimer->SetMode(platform::TimerMode::Off);
    OpenProgressBar->value = 0;
    OpenProgressBar->maximum = 1;
    OpenCaption->Text(QStringLiteral("..."));
    Setgroup(0);
    processdestination = destination;
    // The player is reset before either route takes up the recording it was playing.
    if (playerLoaded())
        RecPlayer->Reset(false);
    if (floatSave) {
        keepFloatRecording();
        return;
    }
    // Set before the thread starts, so cancelClose refuses to close from the first moment of the
    // run. The float route needs no such guard while it works, since it doesn't return to the
    // event loop until it is done.
    processrunning = true;
    ProcessThread->StartRun();
}

void RecDoneWindow::keepFloatRecording()
{
    // The engine's own recording file becomes the saved file, unchanged but
    // for its header; a file of that name that exists is kept: a free name.
    const char* path = pco ? VORTA(convs_getFilePtr)(pco->handle, 1) : nullptr;
    const Ref<FolderItem> recorded =
        path != nullptr && *path != '\0' ? New<FolderItem>(QFile::decodeName(path)) : nullptr;
    if (!recorded || !recorded->Exists() || !processdestination) {
        if (pco)
            VORTA(convs_closeFileHandleTemp)(pco->handle, 1);
        processfailed();
        return;
    }
    // The path has been copied into recorded, so the recording object can go before its file is
    // renamed. From here on processfailed finds no recording and leaves the player unloaded.
    pco = nullptr;
    QString name = processdestination->Name();
    // "take" becomes "take.wav"; "take.WAV" is left alone because case is ignored.
    if (!name.endsWith(QLatin1String("wav"), Qt::CaseInsensitive))
        name += QStringLiteral(".wav");
    const Ref<FolderItem> folder = processdestination->Parent();
    Ref<FolderItem> target = trackfiles::FreeChild(folder, name);
    if (target && target->Exists() && params && !params->replaceifexists)
        target = nullptr;
    // QFile::rename doesn't overwrite, so a target that already exists makes the save fail instead
    // of replacing that file.
    if (!target || !QFile::rename(recorded->NativePath(), target->NativePath())) {
        processfailed();
        Globals::MessD(QStringLiteral("Try 'WAVE' instead"), 0);
        return;
    }
    const Ref<FolderItem> moved = folder->Child(target->Name());
    // The result is looked up afresh after the move. A file of 512 bytes counts as failed, one of
    // 513 passes.
    if (!moved->Exists() || moved->Length() <= 512) {
        processfailed();
        Globals::MessD(QStringLiteral("Try 'WAVE' instead"), 0);
        return;
    }
    // Written only now, on the file in its final place, with the output rate and one channel for
    // mono or two otherwise.
    amo::WriteWaveHeader(moved, amo::OutputSampleRate, amo::sysMonoMixb() ? 1 : 2, 1, 0);
    ProcessedFiles = {moved};
    ProcessTags();
    // The timer lets this call and its callers return before the files are handed over and the
    // window closes.
    processedTimer->SetMode(platform::TimerMode::Single);
}

// Runs on the processing thread: gathers a job, writes the files and their tags, then posts the
// outcome to the main thread, where the window's own state is changed.
void RecDoneWindow::ProcessThread_Run()
{
    // Everything the run reads is taken here, while the window shows its
    // progress page and takes no edits.
    TrackJob job;
    for (const Ref<RecDoneMarkerClass>& marker : marks.Markers)
        job.positions.append(marker->Position);
    job.formatRow = FormatPopup;
    job.formatText = FormatPopupControl->Text();
    job.pass = pnum;
    job.bitRateRow = BitRatePopup;
    job.fadeKnob = FadeInKnob->value();
    job.rate = amo::OutputSampleRate;
    job.channels = amo::sysMonoMixb() ? 1 : 2;
    job.destination = processdestination;
    job.params = params;
    job.reader = TrackSource::of(pco);
    // Copying the list fixes which markers there are, but the marker objects are still shared with
    // the window.
    const QList<Ref<RecDoneMarkerClass>> markers = marks.Markers;
    // A strong reference, so the window can't be destroyed while the run is working for it.
    const Ref<RecDoneWin> self = platform::Self(this);
    TrackProcessing run;
    run.post = [self](std::int64_t kind, std::int64_t value, const QString& text) {
        // With no threadsuip the progress messages are dropped and the run goes on unseen.
        if (Globals::threadsuip)
            Globals::threadsuip->add(kind, false, value, text, kind == 7 || kind == 12 ? nullptr : self, {});
    };
    run.yield = [] { platform::YieldToNextThread(); };
    TrackRunResult result = run.Run(job);
    QStringList failures;
    // Tags are written only for a completed run, still on this thread. A run that ended otherwise
    // reports no tag failures.
    if (result.outcome == TrackRunResult::Done)
        failures = tracktags::Write(result.files, markers, job.formatRow);
    // The posted step holds the window weakly: if it has gone by then, the result is dropped and
    // nothing is brought back.
    const platform::WeakRef<RecDoneWindow> weak = platform::Cast<RecDoneWindow>(self);
    platform::PostToMainThread([weak, result, failures] {
        const Ref<RecDoneWindow> window = weak.Get();
        if (!window)
            return;
        window->lastRun = result;
        window->tagFailures = failures;
        if (result.outcome != TrackRunResult::Done) {
            window->processfailed();
            return;
        }
        window->ProcessedFiles = result.files;
        // Stored because a second pass starts again from this destination.
        window->processdestination = result.destination;
        // Must be cleared before the timer fires, or the close that follows postSaving would be
        // refused.
        window->processrunning = false;
        // Files without tags still count as saved: the user is told and the hand-over goes on.
        if (!failures.isEmpty())
            Globals::MessD(QStringLiteral("Unable to write the tags of ") + failures.join(QStringLiteral(", ")), 0);
        window->processedTimer->SetMode(platform::TimerMode::Single);
    });
}

void RecDoneWindow::ProcessTags()
{
    tagFailures = tracktags::Write(ProcessedFiles, marks.Markers, FormatPopup);
    if (!tagFailures.isEmpty())
        Globals::MessD(QStringLiteral("Unable to write the tags of ") + tagFailures.join(QStringLiteral(", ")), 0);
}

// Runs after each successful pass. The combined format needs two: the first arrives with pnum 0,
// sets it to 1 and starts again, and the second finds 1 and goes on to the hand-over. Other
// formats get there at once.
void RecDoneWindow::processedTimer_Action()
{
    processedTimer->SetMode(platform::TimerMode::Off);
    if (FormatPopup == recdonenames::AACAndAIFF && pnum == 0) {
        pnum = 1;
        // Cleared so that the hand-over sees only the files of the second pass.
        ProcessedFiles.clear();
        StartProcessing(processdestination);
        return;
    }
    // Comes before the close, which may set back the counter that postSaving reads and raises.
    postSaving();
    Closeq();
}

// Brings the window back from its progress page so that another format or folder can be tried. It
// serves both routes, and clears processrunning so that the window can be closed again.
void RecDoneWindow::processfailed()
{
    if (pco && RecPlayer) {
        auto song = New<Song>();
        // The path is empty because the audio comes from pco and not from a file.
        song->path(QString());
        RecPlayer->OpenFile(nullptr, New<plit>(song), pco);
    }
    Setgroup(1);
    if (!closed)
        PlayTimer->SetMode(platform::TimerMode::Multiple);
    processrunning = false;
    // A composition's take that could not be saved: its placeholder goes.
    if (AftermodeStr.compare(QLatin1String("compLayer"), Qt::CaseInsensitive) == 0 && afterModeN >= 0 &&
        afterModeN < std::int64_t(Globals::complayerp.size()) && Globals::complayerp[afterModeN])
        Globals::complayerp[afterModeN]->recordLoad(nullptr);
}

// Hands the written files to whoever asked for them. The steps are independent: a take can go to a
// composition, to returnto and to the sampler in one call, and only save mode 2 goes on to the
// library and the chosen target.
void RecDoneWindow::postSaving()
{
    const Ref<FolderItem> first = ProcessedFiles.isEmpty() ? nullptr : ProcessedFiles.first();
    if (!AftermodeStr.isEmpty() && first) {
        if (AftermodeStr.compare(QLatin1String("individualexport"), Qt::CaseInsensitive) == 0) {
            if (const Ref<individualexportview> panel = individualexportwin::openView())
                panel->saveDone(first);
        } else if (AftermodeStr.compare(QLatin1String("compLayer"), Qt::CaseInsensitive) == 0 && afterModeN >= 0 &&
                   afterModeN < std::int64_t(Globals::complayerp.size()) && Globals::complayerp[afterModeN]) {
            Globals::complayerp[afterModeN]->recordLoad(first);
        } else if (const Ref<compLayer> document = renderedDocument(afterModeN);
                   document && AftermodeStr.startsWith(QLatin1String("compLayer render"), Qt::CaseInsensitive)) {
            // A render added back into the composition that was rendered.
            if (AftermodeStr.compare(QLatin1String("compLayer render part"), Qt::CaseInsensitive) == 0)
                document->renderPartFinish(first);
            else if (AftermodeStr.compare(QLatin1String("compLayer render layer"), Qt::CaseInsensitive) == 0)
                document->renderLayerAddFinish(first);
            else if (AftermodeStr.compare(QLatin1String("compLayer render sub"), Qt::CaseInsensitive) == 0)
                document->rendersubfinish(first);
        } else if (AftermodeStr.startsWith(QLatin1String("compLayer"), Qt::CaseInsensitive)) {
            // Reached when no editor can take the file now: "compLayer" with an index of -1 fails
            // both tests above and is queued here with its file.
            compositionHandOvers().append({AftermodeStr, afterModeN, first});
        }
    }
    if (returnto) {
        std::vector<Ref<foitem>> files;
        for (const Ref<FolderItem>& file : ProcessedFiles)
            files.push_back(New<foitem>(file));
        // Called even when no file was written, with an empty list.
        returnto->filesAvailable(files, returnto_id.isEmpty() ? QStringLiteral("recdone") : returnto_id);
    }
    // A recording of the sampler editor goes to the current sampler's
    // selected slot.
    if (prefmo::numSamplers > 0 && stopOpt == 5 && first)
        if (const Ref<SamplerClass>& sampler = sampmo::maine; sampler && sampler->display)
            if (const Ref<Song> song = Globals::FileToSong(first, false))
                sampler->display->LoadFile(sampler->SelectedSampleVal, New<plit>(song), nullptr);
    if (!settings || settings->savemode != 2)
        return;
    // A counter of 0 marks the first save of a series and empties the last import playlist; later
    // saves with the same settings add to it.
    if (settings->counter == 0)
        MoreGlobals::lastimportplaylistClear();
    ++settings->counter;
    std::int64_t row = -1;
    for (const Ref<FolderItem>& file : ProcessedFiles) {
        const Ref<Song> song = Globals::FileToSong(file, false);
        if (!song)
            continue;
        if (song->artist().isEmpty())
            song->artist(QStringLiteral("mixed songs"));
        else if (song->album().isEmpty())
            song->album(QStringLiteral("mixed songs"));
        song->rareMade().exportFILE = 1;
        LibFunctions::AddTrackToDB(song, false, false, 0);
        const auto entry = New<plit>(song);
        // The value picks the target and its index: 0 is the list, 1 and 2 become players 0 and 1,
        // and 3 to 5 become views 0 to 2.
        switch (moreSaveModes) {
        case 0:
            if (const Ref<songListsc>& list = mawra::sublist) {
                // The first file goes to row 2, or to the end of a shorter list, and each further
                // one below it. With five entries three files land on rows 2, 3 and 4, in their
                // own order.
                row = row < 0 ? std::min<std::int64_t>(list->ListCount(), 2) : row + 1;
                list->bInsertRow(row, entry, false, false, false);
            }
            break;
        case 1:
        case 2:
            mainwindow::requests().LoadTrackAsUser(moreSaveModes - 1, entry);
            break;
        case 3:
        case 4:
        case 5:
            if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(moreSaveModes - 3)])
                view->OpenFileEsOne(entry, 0);
            break;
        default:
            break;
        }
    }
    // "Add to Library" shows what it added.
    if (moreSaveModes == -1)
        if (const Ref<songListsc>& library = mawra::tlist; library && PlaylistViews::LastImportPlaylistView)
            library->LoadPlaylist(PlaylistViews::LastImportPlaylistView, -1);
}

// True means the recording may go. Lengths up to and including 30 are given up without a question,
// and so is a player with nothing loaded, which counts as 0.
bool RecDoneWindow::ConfirmExit()
{
    const double length = playerLoaded() ? RecPlayer->Duration() : 0;
    if (length <= 30)
        return true;
    return Globals::messAsker(QStringLiteral("Are you sure you want to discard this recording?"),
                              QStringLiteral("Cancel"), QStringLiteral("Discard"), QString(), 0) == 1;
}

void RecDoneWindow::DiscardButtonAct()
{
    if (!ConfirmExit())
        return;
    // A mode of -1 tells ResetOnClose that the take was discarded, which keeps it from starting
    // the next recording.
    if (settings)
        settings->savemode = -1;
    confirmed = 1;
    Closeq();
}

// The close after a save or a discard. When the program is to quit, the clean-up runs here
// directly, because this path doesn't go through requestClose.
void RecDoneWindow::Closeq()
{
    const Ref<RecDoneWin> keep = platform::Self(this);
    pco = nullptr;
    if (QuitOnClose) {
        ResetOnClose();
        if (QCoreApplication* app = QCoreApplication::instance())
            app->exit(0);
        return;
    }
    requestClose();
}

// The clean-up happens inside cancelClose, which returns false once it is done. The dialog is
// closed last, when closed is already true, so a repeated request finds nothing left to do.
void RecDoneWindow::requestClose()
{
    const Ref<RecDoneWin> keep = platform::Self(this);
    if (closed || cancelClose())
        return;
    if (dialog)
        dialog->CloseWindow();
}

void RecDoneWindow::Close()
{
    // The program's own close (its failure handling, a test) lets the
    // recording go without asking; only a running save keeps the window.
    if (!processrunning)
        confirmed = 1;
    requestClose();
}

// True keeps the window open. A running save refuses without asking; otherwise the question comes
// unless confirmed is 1. Past that point the call has effects: it cleans up and takes the window
// off the open list.
bool RecDoneWindow::cancelClose()
{
    if (closed)
        return false;
    if (processrunning)
        return true;
    if (confirmed != 1 && !ConfirmExit())
        return true;
    // Holds the window while the global and the list give up their references to it.
    const Ref<RecDoneWin> self = platform::Self(this);
    if (amo::recdonewin1 == self)
        amo::recdonewin1 = nullptr;
    ResetOnClose();
    closed = true;
    openWindows().removeAll(self);
    return false;
}

bool RecDoneWindow::ResetOnClose()
{
    // Quitting after a close runs this again: the second time does nothing.
    if (resetDone)
        return false;
    resetDone = true;
    // Both timers stop before the player is taken down, so no tick can reach it afterwards.
    PlayTimer->SetMode(platform::TimerMode::Off);
    ForwardBackWardTimer->SetMode(platform::TimerMode::Off);
    if (RecPlayer) {
        if (playerLoaded())
            RecPlayer->Reset(false);
        RecPlayer->Destruct();
    }
    // The wave controls let go of each other and of the player.
    if (wavefzoom)
        wavefzoom->wave = nullptr;
    if (EditorWave)
        EditorWave->pla = nullptr;
    pco = nullptr;
    amo::IsRecordingEditor = false;
    // In mode 1 a finished take leads straight to the next one, and the choices made here are kept
    // for it. The early return also leaves the counter alone, so the import playlist goes on
    // growing.
    if (settings && settings->mode == 1 && settings->savemode != -1) {
        settings->dontask = dontaskbox->Value() ? 1 : 0;
        settings->alb = AlbumField->Text();
        settings->art = ArtistField->Text();
        if (amo::bouncevalue[0] == 1) {
            amo::StartBounce(1);
        } else {
            amo::RecStart(1, nullptr);
            mainwindow::requests().StartPlaylist();
        }
        return false;
    }
    // A render of several passes goes on with its next pass once the
    // window that wrote this pass's file has gone.
    const Ref<compLayer> continued = clp;
    // The member is emptied first and the composition lives on in the posted step, which runs
    // after this close has returned.
    clp = nullptr;
    if (continued)
        platform::PostToMainThread([continued] { continued->renderContinue(); });
    // The series is over: with the counter back at 0, the next import starts a fresh playlist.
    if (settings) {
        settings->dontask = 0;
        settings->singler = -1;
        settings->counter = 0;
    }
    return false;
}
