// The commands on a composition document as a whole: new, open, rename,
// save, save as, save a copy, reading it again, and the question that
// guards unsaved changes before a document is replaced or the program
// quits.
#include "composition/complayer.h"

#include "app/system/chooserservice.h"
#include "base/dialogs/messageboxes.h"
#include "base/settings/prefs.h"
#include "composition/complayermod.h"

using platform::FolderItem;
using platform::Ref;

// True lets the caller go on and replace or close the document. Only mode 1 takes a running
// recording into account; the menu commands here pass 0.
bool compLayer::ConfirmClose(std::int64_t mode)
{
    if (saved())
        return true;
    const QString answer = Globals::messAskers(
        QStringLiteral("Editor: Save changes before closing current document?"), QStringLiteral("Don't Save"),
        QStringLiteral("Cancel"), QStringLiteral("Save"), {}, {}, {}, 1, 2, 0, 0);
    if (answer == QLatin1String("Don't Save")) {
        // Dropping the changes also drops the recording that is still running.
        if (mode == 1 && isrec)
            recordCancel(0);
        return true;
    }
    if (answer == QLatin1String("Save")) {
        // While recording, the answer Save goes to record() and the close is turned down this
        // time, so the document stays open and is not written at this point.
        if (mode == 1 && isrec) {
            record(0, nullptr);
            return false;
        }
        // The result of Save is passed on: leaving the file chooser or a failed write gives false,
        // so the document is not replaced while its changes exist only in memory.
        return Save(0, nullptr, nullptr);
    }
    if (mode == 1 && isrec)
        recordCancel(0);
    return false;
}

void compLayer::menunew()
{
    // A document with a nonzero subcomp is emptied without the question.
    if (subcomp == 0 && !ConfirmClose(0))
        return;
    ResetMain();
    saveFormat = compSetting(QStringLiteral("comp 32bit save"), 0);
    prefstoDocument(0);
    UndoModule::mClearUndoComp(platform::Self(this));
    redrawView();
    loaded();
    updateLists();
    list(0)->listn(0, true);
    backupDelete();
    redrawView();
    cp_releaseactiveplayersmemory();
}

void compLayer::menuopen()
{
    if (!ConfirmClose(0))
        return;
    UndoModule::mClearUndoComp(platform::Self(this));
    if (!complayermod::defaultopendir)
        complayermod::defaultopendir = platform::SpecialFolder::Desktop();
    // The chooser starts in the folder this document last used, else in the one shared by the
    // documents, which is the Desktop until a folder has been remembered.
    const Ref<FolderItem> start = defaultopendir ? defaultopendir : complayermod::defaultopendir;
    if (const Ref<FolderItem> file = FileBrowserModule::UIGetopenfolderitem(start, QString(), 1, QString()))
        menuopen(file);
}

void compLayer::menuopen(const Ref<FolderItem>& file)
{
    if (!file)
        return;
    // Both the document's folder and the shared one are set, so the next chooser of this document,
    // and of a document with no folder of its own yet, starts here.
    defaultopendir = file->Parent();
    complayermod::defaultopendir = file->Parent();
    Open(file, nullptr, 0);
    backupDelete();
}

void compLayer::menurename() { compositionPanels().askName(*this); }

void compLayer::menurenamepost() { redrawView(); }

void compLayer::menusave(std::int64_t kind)
{
    // A save can show a dialog, so a second call may arrive while the first is still running; it
    // is turned away by this flag.
    if (savingflag == 1)
        return;
    {
        // Cleared again however the save ends.
        struct Saving {
            std::int64_t& flag;
            ~Saving() { flag = 0; }
        } saving{savingflag};
        savingflag = 1;
        Save(kind, nullptr, nullptr);
        if (savefile)
            complayermod::addtoRecent(savefile);
    }
    backupDelete();
    // Only a sub-document that already has a file is saved along, so saving the outer document
    // does not bring up a second file chooser.
    if (subclp && subclp->savefile)
        subclp->menusave(0);
}

void compLayer::reopen()
{
    if (!savefile)
        return;
    Open(savefile, nullptr, 0);
    if (!savefile || !savefile->Exists())
        savefile = nullptr;
}
