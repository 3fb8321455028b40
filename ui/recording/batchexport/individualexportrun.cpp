// Running a batch export: the destination checked, the entries collected,
// and each entry (or each stored loop of it) made the only row of the main
// playlist and rendered through the engine's bounce.
#include "ui/recording/batchexport/individualexportview.h"

#include "app/system/folderchooser.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/files/filelookup.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/lists/songlistsview.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/doevents.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The entry when its file can be found.
bool batchFileFound(const Ref<plit>& entry)
{
    return entry && entry->Song() && FileLookupModule::ResolvePath(entry, QString(), false, 0);
}

// The playlist that the main list shows.
Ref<plitli> batchShownMainPlaylist()
{
    const Ref<songListsc>& list = mawra::sublist;
    return list && list->Current ? list->Current->playlist : nullptr;
}

} // namespace

void individualexportview::StartExport()
{
    // A second press while a batch runs would take its copy of the main
    // playlist from the batch's one-entry list.
    if (runningv)
        return;
    // The folder dialog and the event calls below can run other code, so this reference keeps the
    // panel alive until the method returns.
    const Ref<individualexportview> keep = platform::Self(this);
    if (destpop && destpop->listn() == OtherFolder) {
        auto chooser = New<UISelectFolderDialog>();
        chooser->initialdirectory = otherdest ? otherdest : platform::SpecialFolder::Desktop();
        otherdest = chooser->showmodal();
        // Leaving the dialog without a folder ends here, before the playlist copy is made or any
        // run state changes.
        if (!otherdest)
            return;
    }
    // The copy has to be taken before ExpContinue first clears the main playlist; Finished
    // restores from it.
    plistcopy = Module2::NewEditPlaylist();
    if (const Ref<plitli> shown = batchShownMainPlaylist())
        shown->pasteTo(plistcopy);
    if (playlistMode == 0 && tempobox && tempobox->Value() && !mawra::pla.isEmpty() && mawra::pla[0]) {
        if (const Ref<pplastate> state = mawra::pla[0]->pst())
            setting = state->Duplicate(QString());
    }

    item.clear();
    // Row 0 stands for the list, rows 1 and 2 for the left and right deck, rows 3 to 7 for the
    // further decks. Row 2 thus reads GuiPlayer(1) and row 5 reads deckaltview[2].
    const std::int64_t source = playlistMode == 1 && plmodep ? plmodep->listn() : 0;
    if (source == 0) {
        const Ref<songListsc> list = thelist;
        const std::int64_t rows = list ? list->ListCount() : 0;
        for (std::int64_t row = 0; row < rows; ++row) {
            // In playlist mode each row counts; otherwise the selected rows do. Entries whose file
            // cannot be found are left out, so the progress total covers just those that can be
            // rendered.
            if (playlistMode == 1 || list->Selected(row)) {
                const Ref<plit> entry = list->plit(row);
                if (batchFileFound(entry))
                    item.append(entry);
            }
            platform::DoEvents();
        }
    } else {
        Ref<plit> entry;
        if (source <= 2) {
            if (const Ref<ppla> player = mawra::GuiPlayer(source - 1))
                entry = player->TheItem;
            // Both decks are remembered whichever one is exported, since the batch changes what
            // they hold and Finished loads both again.
            for (std::int64_t deck : {0, 1}) {
                const Ref<ppla> player = mawra::GuiPlayer(deck);
                guipl[std::size_t(deck)] = player ? player->TheItem : nullptr;
            }
        } else if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(source - 3)];
                   view && view->pla) {
            entry = view->pla->TheItem;
        }
        // Returning before runningv is set leaves the panel ready for another press of "Export".
        if (!batchFileFound(entry))
            return;
        item.append(entry);
    }
    runningv = true;
    smpind = -1;
    ExpContinue();
}

// Handles one rendered piece per call and is entered again from saveDone. The main playlist is
// emptied and given the entry, the deck is prepared, and the counters move on before the bounce
// starts. An empty item list goes straight to Finished.
void individualexportview::ExpContinue()
{
    const Ref<individualexportview> keep = platform::Self(this);
    if (expProg >= item.size()) {
        Finished(0);
        return;
    }
    const Ref<songListsc> list = mawra::sublist;
    if (const Ref<plitli> shown = batchShownMainPlaylist())
        shown->itemvalue.clear();
    if (list)
        list->Load(-1);
    const Ref<plit> entry = item[expProg];
    if (playlistMode == 0 && tempobox && tempobox->Value() && setting)
        entry->pstCreateIf()->pasteTempoRatePitchWmode(setting, bpmbox && bpmbox->Value(), entry->BPM());

    // bounceDone names the file from lastpl after the render.
    lastpl = entry;
    Globals::SetMixMode(false, 2);
    if (list) {
        list->bInsertRow(0, entry, false, false, false);
        songListsView().setTopRow(list, 0);
        list->PlaylistChangedA();
    }
    const Ref<ppla> deck = mawra::deckPlayer(Globals::NowPlaying);
    // The automatic mix puts the main playlist's first row on the
    // now-playing deck; the silence before needs it there now.
    if (deck && deck->TheItem != entry)
        mainwindow::requests().AutoLoad(false);

    const std::int64_t choice = loopsc ? loopsc->listn() : FromFileStart;
    if (deck && (playlistMode == 0 || choice == FromFileStart)) {
        const double secs = seconds(inf);
        if (secs > 0) {
            deck->export_val[0] = deck->StartTime(0);
            // The start moves before the file's beginning by the wanted silence. Scaling by the
            // tempo keeps its length in real time: 2 seconds at tempo 1.05 give a start of -2.1.
            deck->saveAsStart(-(deck->OutputTempo() * secs), QStringLiteral("alwneg"));
            deck->Cue(false, 0, 0);
        }
    }
    // This must be stored before expProg moves on below, as bounceDone and the progress line use
    // it for the current entry.
    expprogv = expProg;
    if (Loopmode()) {
        const std::int64_t n = Smpcount(entry);
        // An entry without stored loops is skipped, and nothing has been added to itemp for it
        // yet, so the pairing with fil holds.
        if (n == 0) {
            ++expProg;
            ExpContinue();
            return;
        }
        // With n at 3, successive calls set smpind to 0, 1 and 2 while expProg stays put. The
        // fourth call resets smpind to -1 and moves on to the next entry.
        if (smpind < n - 1) {
            ++smpind;
        } else {
            smpind = -1;
            ++expProg;
            ExpContinue();
            return;
        }
        entry->pindl = smpind;
        if (deck) {
            if (const Ref<bookmarkpl> memory = entry->Song()->loopp.value(smpind))
                deck->looppGo(memory, true, 0);
            deck->player_loopcrossfade(choice == Loops ? 0 : choice == LoopsAsSamples ? 1 : -1);
        }
    } else {
        // The deck leaves any loop here, since a whole file is to be rendered.
        if (deck)
            deck->LoopOut(0);
        ++expProg;
    }

    // The second of five entries at its first of three slots reads "2 of 5 s:1/3".
    QString progress = QString::number(expprogv + 1) + QStringLiteral(" of ") + QString::number(item.size());
    if (Loopmode())
        progress += QStringLiteral(" s:") + QString::number(smpind + 1) + QStringLiteral("/") +
                    QString::number(Smpcount(lastpl));
    if (label)
        label->Text(progress);

    const bool endsByItself = playlistMode == 0 || Loopmode();
    AudioModule::SC_setInt(0, 12, endsByItself ? 1 : 0, 0);
    if (playlistMode == 1) {
        double loopTime = seconds(loopef);
        // Samples get no loop time, whatever the field says. For "Loops or Samples (as Set)" the
        // entry's own loop memory decides, with 1 in val[0] treated as a sample.
        if (choice == LoopsAsSamples)
            loopTime = 0;
        if (choice == LoopsOrSamples) {
            const Ref<bookmarkpl> memory = entry->loopMemGet();
            if (memory && memory->val[0] == 1)
                loopTime = 0;
        }
        AudioModule::SC_setf(0, 1, loopTime);
    }
    AudioModule::SC_setf(0, 2, seconds(outf));
    // Added once per bounce and after the skips above, so that index i here belongs to the i-th
    // file that saveDone receives.
    itemp.append(lastpl);
    amo::StartBounce(2);
    // A bounce that did not start (a recording or review still open) leaves
    // the main playlist with only this entry: the batch ends as cancelled,
    // which puts it back.
    if (!amo::Bouncing())
        Finished(1);
}
