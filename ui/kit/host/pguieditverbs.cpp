// The window's Edit and file menu commands, delivered to the focused
// control when it is of a kind that takes them.
#include "ui/kit/host/pgui.h"

#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"
#include "ui/kit/textfields/zembrioeditfieldsc.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plistertsyd.h"

using platform::Ref;

namespace {

// The cast works on the shared pointer underneath, so the result shares ownership of the control.
// It is null for a null control as well as for one of another class, which lets callers test the
// result directly.
Ref<editfieldsc> asField(const Ref<sc>& c)
{
    return Ref<editfieldsc>(std::dynamic_pointer_cast<editfieldsc>(c.shared()));
}

Ref<ZembrioGeneralEditfieldsc> asGeneralField(const Ref<sc>& c)
{
    return Ref<ZembrioGeneralEditfieldsc>(std::dynamic_pointer_cast<ZembrioGeneralEditfieldsc>(c.shared()));
}

} // namespace

// The two field kinds have a SelectAll of their own and are tried first. A focused list or
// ZembrioEditfieldsc gets the menu action instead, and for any other focus the command does
// nothing.
void pgui::menuEditSelectAll()
{
    const Ref<sc> focused = focusedcontrol();
    if (const Ref<editfieldsc> field = asField(focused))
        field->SelectAll();
    else if (const Ref<ZembrioGeneralEditfieldsc> general = asGeneralField(focused))
        general->SelectAll();
    else if (platform::IsA<plistertsyd>(focused) || platform::IsA<ZembrioEditfieldsc>(focused))
        focused->EditSelectAllMenuItemAction();
}

// Only the two field kinds copy here; lists and ZembrioEditfieldsc, which do take Select All, are
// passed over.
void pgui::menucopy()
{
    const Ref<sc> focused = focusedcontrol();
    if (const Ref<editfieldsc> field = asField(focused))
        field->Copy();
    else if (const Ref<ZembrioGeneralEditfieldsc> general = asGeneralField(focused))
        general->Copy();
}

// The same two kinds as in menucopy take the paste; with any other focus it is dropped.
void pgui::menupaste()
{
    const Ref<sc> focused = focusedcontrol();
    if (const Ref<editfieldsc> field = asField(focused))
        field->Paste();
    else if (const Ref<ZembrioGeneralEditfieldsc> general = asGeneralField(focused))
        general->Paste();
}

void pgui::CallFilePrint()
{
    // No kind is tested, so any focused control is asked.
    if (const Ref<sc> focused = focusedcontrol())
        focused->FilePrintAction();
}

void pgui::CallFileSaveSelectedPlaylistToItunes(std::int64_t mode)
{
    // With nothing focused the command is dropped.
    if (const Ref<sc> focused = focusedcontrol())
        focused->FileSaveSelectedPlaylisttoITunesMenuItemAction(mode);
}
