#include "ui/dialogs/commandwin.h"

#include "app/appobject.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "input/keytests.h"
#include "platform/folderitem.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "model/lists/plitlivie.h"
#include "ui/dialogs/savelibwin.h"
#include "ui/mixer/amonosound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<commandwin>& sharedCommandwin()
{
    static SharedDialog<commandwin> holder;
    return holder;
}

const QStringList functionCommands = {
    QStringLiteral("Show Settings Folder"),
    QStringLiteral("Copy library/playlist files to..."),
    QStringLiteral("Delete previous version user data folders"),
    QStringLiteral("Re-read Artworks (Clear)..."),
    QStringLiteral("Erase App Data and Close..."),
};

Ref<commandwin::Choice> commandPopup(const QString& name)
{
    auto made = New<commandwin::Choice>();
    made->s_name = name;
    made->wid = 380;
    made->hei = 20;
    made->directlistn = true;
    return made;
}

bool yes(const QString& question) { return Globals::messAsker(question, QString(), QString(), QString(), 0) == 1; }

// The entries of the settings root other than the running version's
// folder: folders and links (a link is one whatever it points to).
QFileInfoList oldVersionEntries(const QString& root, const QString& running)
{
    QFileInfoList found;
    const QString kept = QFileInfo(running).absoluteFilePath();
    const QFileInfoList entries =
        QDir(root).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.absoluteFilePath().compare(kept, Qt::CaseInsensitive) == 0)
            continue;
        if (entry.isSymLink() || entry.isDir())
            found.append(entry);
    }
    return found;
}

} // namespace

Ref<commandwin> commandwin::instance() { return sharedCommandwin().instance(); }

bool commandwin::exists() { return sharedCommandwin().exists(); }

commandwin::commandwin() : DrawnDialog(400, 200, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Commands"));
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    mainpop = commandPopup(QStringLiteral("mainpop"));
    mainpop->changed = [this](std::int64_t) { loadselector(); };
    selector = commandPopup(QStringLiteral("selector"));
    selector->changed = [](std::int64_t row) {
        Globals::Prefs->SetInt(QStringLiteral("command selector"), row);
    };
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"), 0);
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    cancelbutton->clicked = [this](dialogbutton&) { Close(false); };
    donebutton = New<dialogbutton>(QStringLiteral("OK"), 1);
    donebutton->s_name = QStringLiteral("donebutton");
    donebutton->clicked = [this](dialogbutton&) { Close(true); };
}

void commandwin::Construct()
{
    Bar->wid = Width();
    windowmod::SetWindowCloseToCursor(*window());
    mainpop->DeleteAllRows(false);
    mainpop->AddRow(QStringLiteral("Functions"), false);
    mainpop->AddRow(QStringLiteral("Other"), false);
    ConstructCanvas();
    selector->listn(Globals::Prefs->Int(QStringLiteral("command selector"), 0));
    mainpop->listn(0);
}

bool commandwin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, mainpop, 10, 25, false, false);
    Main->adder(0, selector, 10, 50, false, false);
    Main->adder(0, donebutton, Width() - 106 - 4, Height() - 22 - 4, false, false);
    Main->adder(0, cancelbutton, Width() - 106 - 4 - 106 - 8, Height() - 22 - 4, false, false);
    return false;
}

void commandwin::loadselector()
{
    selector->DeleteAllRows(false);
    if (mainpop->listn() == 0)
        for (const QString& command : functionCommands)
            selector->AddRow(command, true);
    else
        selector->AddRow(QStringLiteral("No Sound?"), true);
    selector->listn(0);
}

void commandwin::keydown(const QString& key)
{
    if (Globals::IsReturn(key))
        Close(true);
    else if (Globals::IsEsc(key))
        Close(false);
}

void commandwin::Close(bool run)
{
    const Ref<commandwin> keep = platform::Self(this);
    if (run)
        Save();
    CloseWindow();
}

void commandwin::Save()
{
    const QString command = selector->Text();
    const auto is = [&](const char* text) { return command.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    if (is("Show Settings Folder"))
        Globals::Reveal(prefmo::GetSettingsFolder(0), false);
    else if (is("Copy library/playlist files to..."))
        // The playlist the library song list shows.
        savelibwin::instance()->Construct(mawra::tlist && mawra::tlist->Current ? mawra::tlist->Current->playlist
                                                                                : nullptr);
    else if (is("No Sound?"))
        amo::testNoSound();
    else if (is("Re-read Artworks (Clear)..."))
        // The main window's scan, its artwork cleared first, its progress
        // shown at once.
        lifecycle::run(lifecycle::interfacesteps().scanartwork);
    else if (is("Erase App Data and Close..."))
        EraseAppDataAndClose();
    else if (is("Delete previous version user data folders"))
        DeleteOldVersionFolders();
}

void commandwin::EraseAppDataAndClose()
{
    if (Globals::Prefs->Int(QStringLiteral("Hide erase exit menu"), 0) != 0)
        return;
    const QString question = QStringLiteral("Erase all user data for this application (all versions) and close?");
    if (!yes(question) || !yes(question))
        return;
    prefmo::quitmode = 1;
    app().RequestQuitSoon();
}

void commandwin::DeleteOldVersionFolders()
{
    const Ref<platform::FolderItem> running = prefmo::GetSettingsFolder(0);
    if (!running)
        return;
    const QString root = QFileInfo(running->NativePath()).absolutePath();
    // Nothing outside a settings root where one belongs is ever touched.
    if (!prefmo::isDeletableSettingsRoot(root))
        return;
    if (oldVersionEntries(root, running->NativePath()).isEmpty()) {
        Globals::MessD(QStringLiteral("There aren't any old version user data folders"), 0);
        return;
    }
    if (!yes(QStringLiteral("Zembrio creates separate user data folders for each version, so going back to a "
                            "previous version after update is possible, if you do not need to go back to "
                            "previous versions, delete old version user data?")))
        return;
    app().SaveFiles(0);
    QFileInfoList entries = oldVersionEntries(root, running->NativePath());
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        // A link goes as a link; what it points to stays.
        if (entry->isSymLink())
            QFile::remove(entry->absoluteFilePath());
        else
            app().DeleteFolder(New<platform::FolderItem>(entry->absoluteFilePath()), 0, QString());
    }
}
