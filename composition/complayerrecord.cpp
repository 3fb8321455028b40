// The document's takes: a take of the input stream (mode 0) or of the
// program's output (mode 1) records into the document's recorder slot of the
// first sound system, while a placeholder layer "Recording... " stands at the
// end of the current part. Stopping hands the take to the recording review
// window, which saves it and gives the file back (render/complayertakes.cpp
// puts it into the placeholder); cancelling deletes it.
#include "composition/complayer.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/common/module1.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/library/groupingmodule.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "vorta.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The song of a take's placeholder layer: the document's editor index as its
// recording marker makes it this document's placeholder.
Ref<plit> recPlaceholderEntry(std::int64_t marker)
{
    auto song = New<Song>();
    song->LibraryUniqueID = GroupingModule::lastUniqueIdp();
    song->path(QStringLiteral("complayer rec"));
    song->rareMade().clRecFlag = marker;
    song->SetTitle(QStringLiteral("Recording... "));
    return New<plit>(song);
}

} // namespace

void compLayer::record(std::int64_t mode, const Ref<FolderItem>& folder)
{
    if (multirerec == 1) {
        repeatMode(0);
        playmode(0);
    }
    if (!isrec)
        multirerec_source = mode;
    if (!folder && !isrec) {
        if (!DocSaved())
            return;
        if (PartCount() == 0)
            addPart(0, nullptr);
        if (PartCount() == 0)
            return;
    }
    recordCalls.append({isrec ? QStringLiteral("stop") : QStringLiteral("start"), mode, folder});
    if (isrec)
        recordStop(folder);
    else
        recordStart(mode, folder);
}

void compLayer::recordStart(std::int64_t mode, const Ref<FolderItem>& folder)
{
    SC* system = amo::syshap[0];
    if (system == nullptr)
        return;
    const Ref<plit> entry = recPlaceholderEntry(indd);
    recHandle[0] = VORTA(recCreate)(int(amo::OutputSampleRate), int(amo::sysMonoMixAsChans()));
    if (recHandle[0] == nullptr)
        return;
    recConv = New<pconv>(nullptr, recHandle[0]);
    recConv->nodelet = 1;
    if (!folder)
        addLayer(nullptr, entry, nullptr, 0);
    multirerec_cancel = 1;
    if (multirerec == 1) {
        CuePart(false, 0);
        playpause();
    }
    recMode = mode;
    VORTA(SC_setRecorder)(system, int(indd), recHandle[0], int(mode));
    isrec = true;
}

void compLayer::recordStop(const Ref<FolderItem>& folder)
{
    recordResetTemp();
    if (amo::syshap[0] != nullptr)
        VORTA(SC_setRecorderStop)(amo::syshap[0], int(indd));
    Ref<FolderItem> destination = folder;
    if (folder)
        recConv = nullptr;
    else
        destination = audioFolder();
    Globals::existsC(destination);
    const QString base = recMode == 0 ? QStringLiteral("Recorded_Mic_Line_In") : QStringLiteral("Recorded_App_Output");
    convs* take = recHandle[0];
    recHandle[0] = nullptr;
    isrec = false;
    if (amo::IsRecordingEditor || !destination) {
        // The review window serves one recording at a time (and a take with
        // no folder to go to has nowhere to be saved): the engine's
        // recording file stays where it is, for the start-up's check of
        // unfinished recordings to offer, and the placeholder goes.
        if (take != nullptr) {
            VORTA(convs_getFilePtr)(take, 1);
            amo::RecDelete(take);
        }
        recordRemoveTemp();
        Globals::MessD(QStringLiteral("The recording could not be reviewed now. It was kept and will be offered "
                                      "for saving at the next start."),
                       0);
        return;
    }
    amo::RecSaveUncompressed(take, destination, base, nullptr, QStringLiteral("compLayer"), indd, 0, saveFormat);
}

void compLayer::recordCancel(std::int64_t reason)
{
    if (!isrec)
        return;
    recordCalls.append({QStringLiteral("cancel"), reason, nullptr});
    recordResetTemp();
    recordRemoveTemp();
    if (amo::syshap[0] != nullptr)
        VORTA(SC_setRecorderStop)(amo::syshap[0], int(indd));
    multirerec_loaded = 0;
    multirerec_ticks = 0;
    if (recHandle[0] != nullptr)
        amo::RecDelete(recHandle[0]);
    recHandle[0] = nullptr;
    if (reason == 5)
        recConv = nullptr;
    isrec = false;
}
