#include "ui/library/filebrowserwin.h"


#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/folders/faddwin.h"

using platform::Ref;

namespace {

SharedDialog<FileBrowserWin>& sharedFileBrowserWin()
{
    static SharedDialog<FileBrowserWin> holder;
    return holder;
}

} // namespace

Ref<FileBrowserWin> FileBrowserWin::instance() { return sharedFileBrowserWin().instance(); }

bool FileBrowserWin::exists() { return sharedFileBrowserWin().exists(); }

void FileBrowserWin::Closewin() { sharedFileBrowserWin().close(); }

FileBrowserWin::FileBrowserWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    // "Stop" in the folder-add progress window closes this window too.
    faddwin::closeFileBrowser = [] {
        if (!exists())
            return false;
        Closewin();
        return true;
    };
    capt = platform::New<labelsc>();
    capt->s_name = QStringLiteral("capt");
    capt->wid = 460;
    capt->hei = 20;
    capt->TextSize = 12;
    capt->IconColorb = true;
    capt->Bold = true;
    cancelbutton = platform::New<dialogbutton>(QStringLiteral("Cancel"), 0);
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    donebutton = platform::New<dialogbutton>(QStringLiteral("Done"), 1);
    donebutton->s_name = QStringLiteral("donebutton");
    OnClick(cancelbutton, [this] { Cancel(); });
    OnClick(donebutton, [this] { Done(); });
}

void FileBrowserWin::Construct(bool firstLaunch)
{
    if (firstLaunch)
        FirstLaunch = true;
    modepop = Globals::Prefs->Int(QStringLiteral("filebrowser modepop"), 0);
    capt->Text(QStringLiteral("Choose the files and folders to add to your library"));
    ConstructCanvas();
}

void FileBrowserWin::storeMode()
{
    Globals::Prefs->SetInt(QStringLiteral("filebrowser modepop"), modepop);
    FileBrowserModule::filebrowserImportMode = int(modepop);
}

void FileBrowserWin::Done()
{
    const Ref<FileBrowserWin> keep = platform::Self(this);
    storeMode();
    FileBrowserModule::AddList.append(selection);
    selection.clear();
    if (FirstLaunch)
        app().StartFileImportThread();
    else
        CloseWindow();
}

void FileBrowserWin::Cancel()
{
    const Ref<FileBrowserWin> keep = platform::Self(this);
    storeMode();
    if (FirstLaunch)
        app().StartFileImportThread();
    else
        CloseWindow();
}

bool FileBrowserWin::adders()
{
    Main->adder(0, capt, 20, 16, false, false);
    dialogbuttons::placeBottomRight(*Main, {donebutton, cancelbutton}, Width(), Height());
    return false;
}

void FileBrowserWin::keydown(const QString& key)
{
    switch (dialogbuttons::answerOf(key, false)) {
    case dialogbuttons::KeyAnswer::Negative:
        Cancel();
        break;
    case dialogbuttons::KeyAnswer::Affirmative:
        Done();
        break;
    case dialogbuttons::KeyAnswer::None:
        break;
    }
}
