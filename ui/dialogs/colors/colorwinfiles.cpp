// The interface colour editor's colour files: the user image set's
// "Colors.txt", and the exchange file of "Export..." and "Import...".
#include "ui/dialogs/colors/colorwin.h"

#include "app/system/chooserservice.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/foitem.h"
#include "base/globals/skincolors.h"
#include "platform/text.h"
#include "ui/dialogs/colors/colorfiles.h"
#include "ui/dialogs/colors/colorparts.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/skinsources.h"
#include "ui/kit/windows/windowm.h"

using platform::FolderItem;
using platform::Ref;

// Writes only while the user image set is the current one, so the other sets' folders are left
// untouched. The text comes from the live list, not from valued, so ApplyInfo must run first, as
// it does in Apply and Colorize. The argument is ignored.
void colorwin::Savecolortext(std::int64_t)
{
    if (!platform::TextEquals(imageModul::pGiffName, colorizedSet))
        return;
    const Ref<foitem> set = imageModul::giffFolder();
    if (!set || !set->f)
        return;
    colorfiles::WriteText(set->f->Child(colorfiles::imageSetFileName), colorfiles::ImageSetText(MoreGlobals::ListColors));
}

// Exports the live list, so edits not yet applied are not in the file. Without a chosen file
// nothing is written.
void colorwin::exportcolors()
{
    const Ref<FolderItem> file =
        FileBrowserModule::UIGetSaveFolderitem(QString(), colorfiles::exchangeFileName, nullptr, QString(), window());
    if (!file)
        return;
    colorfiles::WriteText(file, colorfiles::ExchangeText(MoreGlobals::ListColors));
}

void colorwin::importcolors()
{
    const Ref<FolderItem> file = FileBrowserModule::UIGetopenfolderitem(nullptr, QString(), 1, QString());
    if (!file)
        return;
    // The file is read into a copy, so a file that turns out unreadable or not valid leaves the
    // live colours as they were.
    colorfiles::ColourList read = MoreGlobals::ListColors;
    switch (colorfiles::ReadExchange(file, read)) {
    // An unreadable file ends the import silently; only one with the wrong content brings up a
    // message.
    case colorfiles::ReadResult::Unreadable:
        return;
    case colorfiles::ReadResult::NotValid:
        Globals::MessD(colorfiles::notValidMessage, 0);
        return;
    case colorfiles::ReadResult::Read:
        break;
    }
    // The colours go straight into the live list, without Apply, and this must come before the
    // editor is reopened and redrawn from them.
    MoreGlobals::ListColors = read;
    Opened();
    colorpopper->listn(colorpopper->listn());
    Redrawcolorwin();
}
