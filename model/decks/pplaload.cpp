// Putting something on a deck beside the ordinary open: adopting the engine
// players a composition layer owns, opening the last request again, taking
// another entry of the same song without touching the engine, and showing
// the file in the video window.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "base/dialogs/messageboxes.h"
#include "model/files/audiofiletypes.h"
#include "model/files/filelookup.h"
#include "model/lists/clstreaminfo.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"

using platform::Ref;

void ppla::loadFromHandles(const Ref<plit>& entry)
{
    TheItem = entry;
    clStreamInfo& stream = *entry->pst()->clstreaminfop;
    inspconv = stream.conv;
    // The players stay the composition's: they are neither made, given a
    // decoder nor registered in a mixer slot here.
    phanv[0] = stream.bchndl[0];
    phanv[1] = stream.bchndl[1];
    borrowedPlayers = true;
    extaudiofileopen_after_inspconv();
    loopstartvalue = TheItem->LoopStart();
    looplengthvalue = TheItem->LoopLength();
}

void ppla::reLoad()
{
    const Ref<pconv> conv = lastconv;
    const Ref<platform::FolderItem> file = lastf;
    const Ref<plit> entry = lastitem;
    Reset(false);
    OpenFile(file, entry, conv);
}

void ppla::replaceplit_ofsamesong(const Ref<plit>& entry)
{
    if (TheItem && TheItem->Song() == entry->Song())
        TheItem = entry;
}

void ppla::openAsVideo()
{
    if (!TheItem)
        return;
    const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(TheItem, QString(), false, 0);
    if (!file)
        return;
    if (!AudioFileTypes::IsSupportedMovie(file->Name())) {
        Globals::MessD(QStringLiteral("Not a supported video file"), 0);
        return;
    }
    if (!deckView().showVideo(*this, file, TheItem))
        Globals::MessD(QStringLiteral("Unable to open as video file"), 0);
}
