// Another audio file in place of the one a layer plays. The replacement is
// made for the file, not the one layer: every layer of the folders that
// plays the same file gets the new song in its entry (its deck state, cue
// points, loops and effects stay) and the new title as its name. Parts in
// storage are left as they are. The document is then saved and read back
// from its file, which rebuilds the parts and their engine objects.
#include "composition/clext.h"

#include "app/system/chooserservice.h"
#include "base/common/module1.h"
#include "composition/complayer.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "platform/text.h"

using platform::FolderItem;
using platform::Ref;

void clext::replacefile_oflayer(const Ref<complayerLayer>& layer)
{
    if (!layer || !layer->item)
        return;
    const QString oldPath = layer->item->Path();
    const Ref<FolderItem> file = FileBrowserModule::UIGetopenfolderitem(Module1::SpecialFolder_Documents(),
                                                                        QStringLiteral("replace file"), 1, QString());
    if (!file)
        return;
    const Ref<plit> replacement = Globals::FileToplit(QString(), file, false, nullptr);
    if (!replacement || !replacement->Song())
        return;
    const QString title = Module1::namex(replacement->Title(0));
    for (const Ref<clFolder>& folder : clp->fold)
        for (const Ref<compLayerPart>& part : folder->part)
            for (const Ref<complayerLayer>& each : part->layer)
                if (each && each->item && platform::TextEquals(each->item->Path(), oldPath)) {
                    each->item->Song(replacement->Song());
                    each->name = title;
                }
    clp->menusave(0);
    if (clp->savefile)
        clp->Open(clp->savefile, nullptr, 0);
}
