// Quick render: the current part alone, or every playable part of the part
// list one after the other, each rendered by the engine as one mixed file
// and saved by the review window in its direct-save mode under the part's
// name with ".wav" added. The next part starts only when the saved file is
// reported back to the editor view ("quickrender"), so one part at a time is
// in the engine.
#include "composition/clext.h"

#include "base/common/module1.h"
#include "composition/complayer.h"

using platform::FolderItem;
using platform::Ref;

void clext::quickrender_begin(std::int64_t step)
{
    const Ref<compLayerList> parts = clp->list(0);
    if (step == 0 && quickrender_whattorender == 0 && parts)
        parts->listn(clp->firstEnabledPartZero(), true);
    const Ref<compLayerPart> part = clp->Curp();
    if (!part)
        return;
    clp->partBeingRendered = part;
    clp->renderSeparateTracks = 0;
    clp->renderStart(6, 1);
}

void clext::quickrender_nextpart()
{
    const Ref<compLayerList> parts = clp->list(0);
    if (!parts)
        return;
    for (std::int64_t i = parts->listn() + 1; i < parts->ListCount(); ++i) {
        parts->listn(i, true);
        const Ref<compLayerPart> part = clp->Curp();
        if (!part || part->DisabledOrZero() == 1)
            continue;
        quickrender_begin(11);
        return;
    }
}

Ref<FolderItem> clext::quickrender_destinationget() const
{
    if (quickrender_destinationf)
        return quickrender_destinationf;
    if (clp->savefile) {
        const Ref<FolderItem> parent = clp->savefile->Parent();
        if (parent)
            return parent->Child(Module1::namex(clp->savefile->Name()) + QStringLiteral(" Rendered"));
    }
    const Ref<FolderItem> documents = Module1::SpecialFolder_Documents();
    return documents ? documents->Child(QStringLiteral("Zid Rendered")) : nullptr;
}

void clext::onesamplemode_cp_update() { clp->Cp_setInt(25, 0, 0, onesamplemode); }
