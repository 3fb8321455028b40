/*
 * Brings pictures and colours already in memory in line with the current picture set. giffeClear
 * refills the cached objects without replacing them, and UpdateSkin renews what is derived from
 * the colours and the set. At start-up UpdateSkin is tried first, and the shipped set is the
 * single fallback.
 */
#include "ui/kit/skinmanager/skinchange.h"

#include "base/dialogs/messageboxes.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/sharedpictures.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

namespace imageModul {

bool skininverted = true;

namespace {

const QString shippedSet = QStringLiteral("1_grey");

} // namespace

void giffeClear()
{
    if (!giffedict)
        platform::throwMissingObject();
    // The count is read at every step: the lookups may add masks.
    for (qsizetype position = 0; position < giffedict->Count(); ++position) {
        const Ref<giffext> object = giffedict->Value(giffedict->Key(position)).ObjectValue<giffext>();
        if (!object)
            continue;
        // Clear has to leave name and maskname standing, because the lookup reads them right after
        // it.
        object->Clear();
        giffe(object->name, object->maskname, 0, QString(), false);
    }
}

void UpdateSkin()
{
    Colormods::LoadColors();
    Globals::CreateGrophics();
}

void giffClear(std::int64_t) {}

void UpdateSkinAtStartup()
{
    // Emptied first, so that the message cannot name a picture missed by an earlier lookup.
    lastMissingPicture.clear();
    try {
        UpdateSkin();
        return;
    } catch (const platform::RuntimeException&) {
        // With the shipped set already in use there is nothing left to fall back on.
        if (platform::TextEquals(pGiffName, shippedSet))
            throw;
    }
    const QString failed = pGiffName;
    const QString missing = lastMissingPicture.isEmpty() ? QStringLiteral("?") : lastMissingPicture;
    Globals::MessD(QStringLiteral("The picture set \"%1\" cannot be used: its picture \"%2\" is missing or damaged. "
                                  "Zembrio uses the picture set \"%3\" instead.")
                       .arg(failed, missing, shippedSet),
                   0);
    // The name must change first, as the colours and the lookups go by the current set. The last
    // UpdateSkin stands outside the try, so its failure reaches the caller.
    pGiffName = shippedSet;
    defaultColors(0);
    giffeClear();
    UpdateSkin();
}

} // namespace imageModul
