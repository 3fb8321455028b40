#include "ui/library/filechooser/builtinchooser.h"

#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filechooser/choosermemory.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QWidget>

using platform::FolderItem;
using platform::Ref;

namespace filechooser {

Ref<FolderItem> RunModalChooser(const FileBrowserModule::ChooserRequest& request)
{
    Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
    // A chooser opened for a named action is built for its own mode: it
    // ends without its action and a fresh one takes the request.
    if (chooser->Main->Constructed) {
        chooser->action.clear();
        chooser->Closewin();
        chooser = SingleFileBrowserWin::instance();
    }
    chooser->action.clear();
    chooser->prompt = request.prompt;
    const int mode = request.mode == 1 || request.mode == 2 ? request.mode : 0;
    chooser->Construct(mode);
    // In save mode the field keeps the extension apart.
    if (mode == 2) {
        const QString name = request.suggestedName;
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > 0) {
            chooser->namfie->Ext(name.mid(dot + 1));
            chooser->namfie->Text(name.left(dot));
        } else {
            chooser->namfie->Text(name);
        }
    } else {
        chooser->namfie->Text(request.suggestedName);
    }
    chooser->namfie->Selstartlength();
    if (request.openFile == 1) {
        chooser->allfiles = true;
        chooser->selectfile = true;
    }
    const Ref<FolderItem> start =
        request.initial ? request.initial : FileBrowserModule::lastfolderbrowsesel[std::size_t(mode)];
    // With no folder remembered, the one Construct opened stays; the flags
    // above need the rows listed again.
    if (start)
        chooser->LoadFolder(start, false, 1);
    else if (request.openFile == 1)
        chooser->LoadFolder(chooser->CurrentFolder, false, 1);
    if (request.parent)
        chooser->window()->setWindowModality(Qt::WindowModal);
    chooser->RunModal();
    const Ref<FolderItem> result = chooser->thefile;
    chooser->Closewin();
    return result;
}

} // namespace filechooser

void InstallBuiltInChooser() { FileBrowserModule::SetBuiltInChooser(&filechooser::RunModalChooser); }
