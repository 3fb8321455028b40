// Loading entries onto an alternative deck view: the load primitive on the
// deck or the cue player, the cue-only load, the batch load that lists the
// entries in the view's song list, loading another list's selection or the
// view's own selected row, showing a playlist, and entries dropped on the
// waveform.
//
// Load modes of Openfile and the batch load:
//   0  pla, sample-item substitution, listed only when record is true
//   1  pla, listed
//   2  placue, listed
//   3  pla, sample-item substitution, listed
//   other  pla, listed only when record is true
// A view without a song list (layout mode 1) skips the list steps; its deck
// still loads. The list keeps the entry objects themselves (not copies), so
// that a batch finds the rows of entries it listed before.
#include "ui/decks/deckaltview.h"

#include "model/files/filelookup.h"
#include "model/lists/openfailed.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/lists/songlistsc.h"

using platform::Ref;

namespace {

// The row of the entry object in the list, walking from row 0; -1 absent.
std::int64_t rowOfEntry(songListsc& list, const Ref<plit>& entry)
{
    for (std::int64_t row = 0; row < list.ListCount(); ++row)
        if (list.plit(row) == entry)
            return row;
    return -1;
}

// Whether a row of the list holds an entry of the entry's song.
bool listsSong(songListsc& list, const Ref<plit>& entry)
{
    for (std::int64_t row = 0; row < list.ListCount(); ++row) {
        const Ref<plit> held = list.plit(row);
        if (held && held->Song() == entry->Song())
            return true;
    }
    return false;
}

} // namespace

bool deckaltviewsc::Openfile(const Ref<plit>& given, std::int64_t mode, bool record)
{
    const Ref<ppla> target = mode == 2 ? placue : pt();
    target->Reset(false);
    Ref<plit> entry = given;
    if (mode == 0 || mode == 3) {
        if (Ref<plit> sample = SetSmpItem(nullptr, entry))
            entry = sample;
    }
    if (!entry)
        return false;
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (!file && !(entry->Song() && entry->Song()->Silentnew)) {
        prefmo::openFailedwinAdd(true, entry, 0, 0);
        Reset(0);
        return false;
    }
    target->OpenFile(file, entry, nullptr);
    if (wave) {
        wave->ClearWave(true);
        wave->Refresh();
    }
    refreshFrom(target);
    if (reverseb)
        reverseb->Refresh();
    if (target->cont_loop)
        target->cont_loop.Get()->DrawAllControls2();
    if (const Ref<tempoModifiersc>& modifiers = Module2::tempoModifierViewA.at(std::size_t(ind)))
        modifiers->DrawAllControls2();
    target->Cue(false, 0, 0);
    SetPlaExt(target, 1, 0);
    if ((mode == 1 || mode == 2 || mode == 3 || record) && list && !listsSong(*list, entry))
        list->bInsertRow(list->ListCount(), entry, false, false, true);
    return true;
}

bool deckaltviewsc::Openfilecue(const Ref<plit>& entry, std::int64_t)
{
    placue->Reset(false);
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (!file)
        return false;
    placue->OpenFile(file, entry, nullptr);
    placue->Cue(false, 0, 0);
    return true;
}

void deckaltviewsc::OpenFileEs(const std::vector<Ref<plit>>& entries, std::int64_t mode)
{
    if (entries.empty())
        return;
    const Ref<plit>& first = entries.front();
    if (entries.size() == 1) {
        if (!Openfile(first, mode, false) || !list)
            return;
        std::int64_t row = rowOfEntry(*list, first);
        if (row < 0) {
            list->bInsertRow(0, first, false, false, true);
            row = 0;
        }
        list->listn(true, row);
        return;
    }
    if (list) {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            std::int64_t row = rowOfEntry(*list, *entry);
            if (row < 0) {
                list->bInsertRow(0, *entry, false, false, true);
                row = 0;
            }
            if (*entry == first)
                list->listn(true, row);
        }
    }
    Openfile(first, mode, false);
}

void deckaltviewsc::OpenFile(const Ref<songListsc>& source)
{
    if (source->listn() == -1)
        return;
    OpenFileEs(source->Selectedplits(), 0);
}

void deckaltviewsc::OpenPlaylist(const Ref<plitlivie>& view) { list->LoadPlaylist(view, -1); }

void deckaltviewsc::OpenplaylistSelected()
{
    if (!list)
        return;
    const std::int64_t row = list->listn();
    if (row == -1)
        return;
    if (const Ref<plit> entry = list->plit(row))
        Openfile(entry, 0, false);
}

void deckaltviewsc::topenFileE(const Ref<plit>& entry)
{
    if (clp) {
        clp->addLayers({entry});
        return;
    }
    OpenFileEs({entry}, 0);
}
