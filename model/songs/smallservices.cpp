#include "model/songs/smallservices.h"

#include "base/common/helppage.h"
#include "base/common/messagetable.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <QString>

namespace prefmo {

platform::Date pdateNow = platform::Date::Now();

void pDateNowUpdate() { pdateNow = platform::Date::Now(); }

void setpath(Song& song, const platform::Ref<platform::FolderItem>& item, std::int64_t mode)
{
    const QString location = item->URLPath();
    if (mode == 1)
        song.path1 = location;
    else
        song.path(location);
}

void messBReset() { Globals::messShownDict = platform::New<platform::Dictionary>(); }

void showhelplocalORWWW() { Module1::ShowhelpWWW(); }

bool alreadyOpenInPpla(const platform::Ref<plit>&, const platform::Ref<ppla>&) { return false; }

void cp_debug_cstring()
{
    // The text is copied at once and its block given back to the engine,
    // which allocated it; the program never frees engine memory itself.
    char* text = VORTA(debug_cstring_test)();
    const QString copied = QString::fromUtf8(text);
    VORTA(debug_cstring_release)(text);
    (void)copied;
}

} // namespace prefmo
