// The start-up steps for recordings an earlier run left unfinished in the
// audio cache folder: found and offered to the user for saving
// (model/bridge/amounfinished.cpp saves them).
#include "app/appobject.h"

#include "base/common/texthelpers.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/folders.h"
#include "model/bridge/amo.h"
#include "platform/date.h"
#include "platform/folderitem.h"

using platform::FolderItem;
using platform::Ref;

// A kept recording is deleted once it is older than this (42 hours).
static constexpr double kKeptRecordingSeconds = 151200;

void App::ClearAnyOldAudioData()
{
    const Ref<FolderItem> cache = Globals::GetAudioCacheFolder(0);
    if (!cache)
        return;
    const double now = platform::Date::Now().TotalSeconds();
    for (int index = cache->Count(); index >= 1; --index) {
        const Ref<FolderItem> item = cache->Item(index);
        if (!item)
            continue;
        const QString name = item->Name();
        if (MoreGlobals::leftIs(name, QStringLiteral("rec"))) {
            amo::recFilesPrevious.append(item);
        } else if (MoreGlobals::leftIs(name, QStringLiteral("temp"))) {
            item->Delete();
        } else if (MoreGlobals::leftIs(name, QStringLiteral("unsavedrec_"))) {
            const std::optional<platform::Date> created = item->CreationDate();
            if (!created || now - created->TotalSeconds() > kKeptRecordingSeconds)
                item->Delete();
        }
    }
}

void App::unfinishedaudio_askSave()
{
    if (amo::recFilesPrevious.isEmpty())
        return;
    const QString question = QStringLiteral("Save unfinished recorded audio from previous session?");
    if (Globals::messAsker(question, QStringLiteral("No"), QStringLiteral("Yes"), QString(), 0) == 1) {
        amo::recFilesPreviousSave(0);
        return;
    }
    amo::recFilesPreviousSave(
        Globals::messAsker(question, QStringLiteral("No"), QStringLiteral("Yes"), QString(), 0) == 1 ? 0 : 1);
}
