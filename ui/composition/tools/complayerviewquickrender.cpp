// The "Render" button and its quick render menu. A plain press renders the
// current part at once; a right click opens the menu of the quick render's
// options (what to do with an existing file, the destination, a folder per
// composition folder), the two reveal commands and the render of all parts.
// The render, its file names and its destination are the extras'.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "app/system/chooserservice.h"
#include "base/files/fileops.h"
#include "base/files/paths.h"
#include "composition/clext.h"
#include "platform/variant.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::quickrenderButton(std::int64_t code, const Ref<sc>& control)
{
    clext& extras = *clp->clextp;
    if (code == 0)
        return Variant(false);
    if (code == 2) {
        if (control && control->RightClick()) {
            showMenuAt(quickrendermenu(), control);
        } else {
            extras.quickrender_whattorender = 1;
            extras.quickrender_begin(0);
        }
    }
    return Variant(clview::decline);
}

Ref<DMenu> complayerview::quickrendermenu()
{
    const clext& extras = *clp->clextp;
    auto menu = platform::New<DMenu>();
    menu->returnto(platform::Self(this));
    menu->name = QStringLiteral("quickrender menu");
    const std::int64_t rule = extras.quickrender_replaceifexists;
    menu->AddItem(QStringLiteral("Keep If Exists"), QString());
    menu->LastChecked(rule == 0);
    menu->AddItem(QStringLiteral("Replace If Exists"), QString());
    menu->LastChecked(rule == 1);
    menu->AddItem(QStringLiteral("Both If Exists"), QString());
    menu->LastChecked(rule == 2);
    menu->addsep();
    if (const Ref<platform::FolderItem> destination = extras.quickrender_destinationget()) {
        menu->AddItem(Globals::parentname(destination) + QStringLiteral(":") + destination->Name(), QString());
        menu->LastDisabled(true);
    }
    menu->AddItem(QStringLiteral("Select Destination..."), QString());
    menu->AddItem(QStringLiteral("Create Folder Name"), QString());
    menu->LastChecked(extras.quickrender_createfoldername == 1);
    menu->addsep();
    menu->AddItem(QStringLiteral("Show Folder in Finder..."), QString());
    menu->AddItem(QStringLiteral("Show Last File in Finder..."), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Render All Parts..."), QString());
    return menu;
}

void complayerview::quickrenderChoice(const QString& text)
{
    clext& extras = *clp->clextp;
    if (clview::is(text, "Keep If Exists")) {
        extras.quickrender_replaceifexists = 0;
    } else if (clview::is(text, "Replace If Exists")) {
        extras.quickrender_replaceifexists = 1;
    } else if (clview::is(text, "Both If Exists")) {
        extras.quickrender_replaceifexists = 2;
    } else if (clview::is(text, "Select Destination...")) {
        if (const Ref<platform::FolderItem> folder =
                FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 0, nullptr))
            extras.quickrender_destinationf = folder;
    } else if (clview::is(text, "Create Folder Name")) {
        extras.quickrender_createfoldername = 1 - extras.quickrender_createfoldername;
    } else if (clview::is(text, "Show Folder in Finder...")) {
        // A folder not made yet, or no last file, shows nothing and says
        // nothing.
        Globals::Reveal(extras.quickrender_destinationget(), false);
    } else if (clview::is(text, "Show Last File in Finder...")) {
        Globals::Reveal(extras.quickrender_lastfile, false);
    } else if (clview::is(text, "Render All Parts...")) {
        extras.quickrender_whattorender = 0;
        extras.quickrender_begin(0);
    }
}
