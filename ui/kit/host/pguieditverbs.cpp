// The window's Edit and file menu commands, delivered to the focused
// control when it is of a kind that takes them.
#include "ui/kit/host/pgui.h"

#include "ui/kit/widgets/editfieldsc.h"
#include "ui/lists/plistertsyd.h"

using platform::Ref;

namespace {

Ref<editfieldsc> asField(const Ref<sc>& c)
{
    return Ref<editfieldsc>(std::dynamic_pointer_cast<editfieldsc>(c.shared()));
}

} // namespace

void pgui::menuEditSelectAll()
{
    const Ref<sc> focused = focusedcontrol();
    if (const Ref<editfieldsc> field = asField(focused))
        field->SelectAll();
    else if (platform::IsA<plistertsyd>(focused))
        focused->EditSelectAllMenuItemAction();
}

void pgui::menucopy()
{
    if (const Ref<editfieldsc> field = asField(focusedcontrol()))
        field->Copy();
}

void pgui::menupaste()
{
    if (const Ref<editfieldsc> field = asField(focusedcontrol()))
        field->Paste();
}

void pgui::CallFilePrint()
{
    if (const Ref<sc> focused = focusedcontrol())
        focused->FilePrintAction();
}

void pgui::CallFileSaveSelectedPlaylistToItunes(std::int64_t mode)
{
    // With nothing focused the command is dropped.
    if (const Ref<sc> focused = focusedcontrol())
        focused->FileSaveSelectedPlaylisttoITunesMenuItemAction(mode);
}
