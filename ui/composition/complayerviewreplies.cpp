// The editor view's handling of what windows working for it hand back.
#include "ui/composition/complayerview.h"

#include "base/files/foitem.h"
#include "composition/clext.h"
#include "platform/folderitem.h"
#include "platform/variant.h"

void complayerview::actionc(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                            const platform::Variant&)
{
    if (!clp)
        return;
    // Code and tag must both match, and v1 must hold a FolderItem; anything else is ignored. Code
    // 991 uses none of the values.
    if (code == 55 && v2.StringValue().compare(QLatin1String("bkfile select"), Qt::CaseInsensitive) == 0) {
        if (const platform::Ref<platform::FolderItem> file = v1.ObjectValue<platform::FolderItem>())
            clp->clextp->bkfile_selectfile_selected(file);
    } else if (code == 991) {
        clp->clextp->secondrearrange_done();
    }
}

void complayerview::filesAvailablee(const std::vector<platform::Ref<foitem>>& files, const QString& id)
{
    if (!clp || id.compare(QLatin1String("quickrender"), Qt::CaseInsensitive) != 0)
        return;
    // Only the first file is recorded, and before quickrender_nextpart can start another part.
    // With whattorender 0 the run goes on even when no file came back.
    if (!files.empty() && files.front())
        clp->clextp->quickrender_lastfile = files.front()->f;
    if (clp->clextp->quickrender_whattorender == 0)
        clp->clextp->quickrender_nextpart();
}
