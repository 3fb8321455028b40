/*
 * Finds three Edit menu items by their text, keeps references to them and later enables them
 * together.
 */
#include "ui/kit/platform/cocoamodule.h"

#include "platform/gui/menubar.h"

namespace cocoamodule {

platform::Ref<platform::MenuItem> editselectall;
platform::Ref<platform::MenuItem> editcopy;
platform::Ref<platform::MenuItem> editpaste;

void takeEditItems(const platform::Ref<platform::MenuBar>& bar)
{
    // Without that menu, the items kept earlier stay as they were.
    const platform::Ref<platform::MenuItem> edit = bar->Menu(QStringLiteral("EditMenu"));
    if (!edit)
        return;
    for (int i = 0; i < edit->Count(); ++i) {
        const platform::Ref<platform::MenuItem> item = edit->Item(i);
        // The texts must match exactly; of two equal ones the later is kept, and one not found
        // leaves its old reference.
        if (item->Text == QLatin1String("Copy"))
            editcopy = item;
        else if (item->Text == QLatin1String("Paste"))
            editpaste = item;
        else if (item->Text == QLatin1String("Select All"))
            editselectall = item;
    }
}

void enableEditItems()
{
    for (const platform::Ref<platform::MenuItem>& item : {editselectall, editcopy, editpaste}) {
        if (item)
            item->Enabled = true;
    }
}

} // namespace cocoamodule
