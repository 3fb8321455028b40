// The video menu's choices ("video menu", built when the "Video" control is
// right-clicked): clear the current part's video, show its file in the file
// manager, pick a new file for it, or switch whether a part's video keeps
// playing until another part brings one. "Fullscreen" and "Fullscreen Half"
// are offered but do nothing.
#include "ui/composition/view/complayerview.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "composition/compositionpanels.h"
#include "composition/complayerpart.h"
#include "model/files/filelookup.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"

using platform::Ref;

// The id under which the file chooser answers with the video's new file.
const QString complayerview::videoSelectId = QStringLiteral("video select");

void complayerview::videoMenuChoice(const QString& text)
{
    if (!clp)
        return;
    const Ref<compLayerPart> part = clp->Curp();
    if (text.startsWith(QLatin1String("Clear"), Qt::CaseInsensitive)) {
        if (part)
            part->setMovie(nullptr);
        return;
    }
    if (text.compare(QLatin1String("Show in Finder"), Qt::CaseInsensitive) == 0) {
        if (!part || !part->movpl || !part->movpl->Song())
            return;
        const Ref<platform::FolderItem> file =
            FileLookupModule::ResolvePath(nullptr, part->movpl->Song()->path(), false, 0);
        if (file && file->Exists())
            Globals::Reveal(file, false);
        else
            Globals::MessD(QStringLiteral("File not found"), 0);
        return;
    }
    if (text.compare(QLatin1String("Select File..."), Qt::CaseInsensitive) == 0) {
        // The chooser answers through actionc; a cancelled chooser answers
        // nothing, so the part keeps its video.
        compositionPanels().chooseFileFor(*clp, videoSelectId);
        return;
    }
    if (text.compare(QLatin1String("Video Continues Until Another"), Qt::CaseInsensitive) == 0)
        clp->songvideo = 1 - clp->songvideo;
}

void complayerview::videoFileChosen(const Ref<platform::FolderItem>& file)
{
    if (!clp || !file)
        return;
    if (const Ref<compLayerPart> part = clp->Curp())
        part->setMovie(file);
}
