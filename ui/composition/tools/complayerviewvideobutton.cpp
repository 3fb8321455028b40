// The "Video" button ties a movie to the current part: a drop of list
// entries makes the first entry's file the part's movie, and a right click
// opens the video menu (its choices are complayerviewvideomenu.cpp's). The
// button is lit while the document's video flag is 1.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "composition/complayerpart.h"
#include "model/files/filelookup.h"
#include "model/lists/plit.h"
#include "platform/variant.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::videoButton(const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    if (code == 37) {
        const Ref<compLayerPart> part = clp->Curp();
        if (!part)
            return Variant(false);
        const Ref<InternalDragItem> dropped = value.ObjectValue<InternalDragItem>();
        // Only the first entry counts; a file that cannot be found changes
        // nothing.
        if (dropped && !dropped->plit.empty())
            if (const Ref<platform::FolderItem> file =
                    FileLookupModule::ResolvePath(dropped->plit.front(), QString(), false, 0))
                part->setMovie(file);
    } else if (code == 0) {
        return Variant(clp->isvideo == 1);
    } else if (code == 2 && RightClick()) {
        showMenuAt(videomenu(), control);
    }
    return Variant(clview::decline);
}

Ref<DMenu> complayerview::videomenu()
{
    const Ref<compLayerPart> part = clp->Curp();
    if (!part)
        return nullptr;
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("video menu");
    if (part->movpl) {
        const QString title = (part->mov ? QString() : QStringLiteral("*")) + part->movpl->Title(0);
        menu->AddItem(QStringLiteral("Clear (") + title + QStringLiteral(")"), QString());
        menu->AddItem(QStringLiteral("Show in Finder"), QString());
    }
    menu->AddItem(QStringLiteral("Select File..."), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Video Continues Until Another"), QString());
    menu->LastChecked(clp->songvideo == 1);
    menu->addsep();
    menu->AddItem(QStringLiteral("Fullscreen"), QString());
    menu->AddItem(QStringLiteral("Fullscreen Half"), QString());
    menu->returnto(platform::Self(this));
    return menu;
}
