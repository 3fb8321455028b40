/*
 * Turns folder, file and chooser calls into the steps behind the learn window's set-up pop-up and
 * its buttons. Listing gives files and names in matching rows, and the row commands take that file
 * list back with an index, so an index is good only for the list it came from. MidiSetupWriter is
 * handed nothing but the target file: the contents come from the program-wide MIDI dictionary and
 * options, which must hold the wanted set-up before a write. No state is kept here between calls.
 */
#include "ui/dialogs/midi/midisetupfiles.h"

#include "app/system/chooserservice.h"
#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "input/midi/midisetupwriter.h"
#include "platform/dictionary.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/menus/dmenu.h"

#include <QFile>

#include <cstdio>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace midisetupfiles {

namespace {

const QString setupExtension = QStringLiteral(".zhc");
// Goes after the extension: "Mixer.zhc____" ends in "___", not "zhc", so isSetupFileName passes
// over a temporary file if a listing runs while it exists.
const QString temporaryMark = QStringLiteral("____");

// Appends to both lists in step, so that names[n] always belongs to files[n]. A folder that is
// absent adds no rows and leaves the selection as it was.
void appendSetups(SetupList& list, const File& folder, const QString& keepPath)
{
    if (!folder || !folder->Exists())
        return;
    // Folder items are numbered from 1, so the loop runs up to and including count.
    const int count = folder->Count();
    for (int i = 1; i <= count; ++i) {
        const File entry = folder->Item(i);
        if (!entry || !isSetupFileName(entry->Name()))
            continue;
        list.names.append(displayName(entry->Name()));
        list.files.append(entry);
        // Must follow the append, since the entry's row is the last one: after three built-in
        // rows, a match on the first user file gives 3.
        if (!keepPath.isEmpty() && QString::compare(entry->NativePath(), keepPath, Qt::CaseInsensitive) == 0)
            list.selected = list.files.size() - 1;
    }
}

// The row is signed because -1 stands for no selection; it fails here, as does a row past the end,
// before any caller indexes the list.
bool inRange(const QList<File>& files, std::int64_t row) { return row >= 0 && row < files.size(); }

} // namespace

bool isSetupFileName(const QString& fileName)
{
    // No dot is asked for, so "Mixerzhc" counts as a set-up file too.
    return fileName.right(3).compare(QLatin1String("zhc"), Qt::CaseInsensitive) == 0;
}

QString displayName(const QString& fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    // "Deck.v2.zhc" is shown as "Deck".
    return dot < 0 ? fileName : fileName.left(dot);
}

SetupList listSetups(const File& builtInFolder, const File& userFolder, const QString& keepPath)
{
    SetupList list;
    appendSetups(list, builtInFolder, keepPath);
    appendSetups(list, userFolder, keepPath);
    if (list.selected < 0 && !list.files.isEmpty())
        list.selected = 0;
    return list;
}

SetupList listSetups(const QString& keepPath)
{
    return listSetups(Globals::GetControllerFolderItem(QString()), Globals::GetControllerFolderItemUser(QString()),
                      keepPath);
}

bool mayRename(const FolderItem& file, const QString& nameFieldText)
{
    if (nameFieldText.contains(QLatin1Char('/')) || nameFieldText.contains(QChar(0)))
        return false;
    const QString wanted = nameFieldText + setupExtension;
    const File folder = file.Parent();
    // Without the folder the other names cannot be compared, so the rename is refused.
    if (!folder)
        return false;
    const int count = folder->Count();
    for (int i = 1; i <= count; ++i) {
        const File entry = folder->Item(i);
        // The file itself is skipped, so keeping its name or changing only the case of its letters
        // is allowed.
        if (entry && !(*entry == file) && QString::compare(entry->Name(), wanted, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

// The name is used only for a file that exists. exportSetup relies on this: its temporary file is
// not there yet, so the empty name it passes renames nothing.
bool writeSetup(const File& file, const QString& nameFieldText)
{
    if (!file)
        return false;
    // A refused or failed rename leaves the file under its old name, where
    // the set-up is written all the same.
    if (file->Exists() && mayRename(*file, nameFieldText))
        file->SetName(nameFieldText + setupExtension);
    return New<MidiSetupWriter>()->Write(file);
}

void writeSelected(const QList<File>& files, std::int64_t row, const QString& nameFieldText)
{
    if (inRange(files, row))
        writeSetup(files[qsizetype(row)], nameFieldText);
}

QString freeNewSetupName(const File& userFolder)
{
    QString name = newSetupName;
    // With "New Setup.zhc" and "New Setup 1.zhc" present, the passes turn the name into "New Setup
    // 1", then "New Setup 2", and the third finds that free. Without a folder the loop is not
    // entered and the plain name is returned.
    for (int counter = 1; userFolder; ++counter) {
        const File candidate = userFolder->Child(name + setupExtension);
        if (!candidate || !candidate->Exists())
            break;
        name = newSetupName + QLatin1Char(' ') + QString::number(counter);
    }
    return name;
}

File createNewSetup(const File& userFolder)
{
    if (!userFolder || !userFolder->Exists())
        return nullptr;
    const File file = userFolder->Child(freeNewSetupName(userFolder) + setupExtension);
    if (!file)
        return nullptr;
    // Emptied only once there is a file to write to, so the early returns above leave the current
    // bindings alone. From here on they are gone from memory; a set-up worth keeping has to be
    // written before this is called.
    if (Globals::MIDIDict)
        Globals::MIDIDict->Clear();
    // Milliseconds, as the options window keeps them. That window shows two decimals and stores
    // what it shows, so opening it turns the 25 into 30.
    Globals::MIDIJogWheelAdjustmentPlaying = 400;
    Globals::MIDIJogWheelAdjustmentPaused = 25;
    New<MidiSetupWriter>()->Write(file);
    return file;
}

File createNewSetup() { return createNewSetup(Globals::GetControllerFolderItemUser(QString())); }

bool confirmDelete() { return Globals::messAsker(deleteQuestion, QString(), QString(), QString(), 0) == 1; }

void deleteSelected(const QList<File>& files, std::int64_t row)
{
    // Only the file goes; the caller's list still holds its row until the folders are listed
    // again.
    if (inRange(files, row))
        files[qsizetype(row)]->Delete();
}

File importSetup(const File& chosen, const File& userFolder)
{
    if (!chosen)
        return nullptr;
    // Tested before the user folder, so the message appears even when there is no folder to copy
    // into.
    if (Module1::namext(chosen->Name()).compare(QLatin1String("zhc"), Qt::CaseInsensitive) != 0) {
        Globals::MessD(badExtension, 0);
        return nullptr;
    }
    if (!userFolder || !userFolder->Exists())
        return nullptr;
    const File target = libpaths::ChildMultiple(userFolder, chosen->Name(), 0, 0);
    if (!target)
        return nullptr;
    chosen->CopyFileTo(*target);
    return target;
}

File chooseAndImport()
{
    const File chosen = FileBrowserModule::UIGetopenfolderitem(nullptr, QString(), 0, QString());
    if (!chosen)
        return nullptr;
    return importSetup(chosen, Globals::GetControllerFolderItemUser(QString()));
}

QString exportName(const QString& nameFieldText)
{
    return (nameFieldText.isEmpty() ? QStringLiteral("Untitled") : nameFieldText) + setupExtension;
}

bool exportSetup(const File& chosen)
{
    const File folder = chosen ? chosen->Parent() : nullptr;
    if (!folder)
        return false;
    // Placed in the chosen file's own folder because rename() can replace a file in one step only
    // within one file system.
    const File temporary = libpaths::ChildMultiple(folder, chosen->Name() + temporaryMark, 0, 0);
    if (!temporary)
        return false;
    // rename() puts the new file in the chosen one's place in one step,
    // replacing an existing file; a half-written export never takes it.
    const bool done = writeSetup(temporary, QString())
        && std::rename(QFile::encodeName(temporary->NativePath()).constData(),
                       QFile::encodeName(chosen->NativePath()).constData())
            == 0;
    // After a successful rename the temporary name no longer exists, so there is something to
    // remove only on failure.
    if (!done && temporary->Exists())
        temporary->Delete();
    return done;
}

bool chooseAndExport(const QString& nameFieldText, QWidget* parent)
{
    const File chosen = FileBrowserModule::UIGetSaveFolderitem(QStringLiteral("any"), exportName(nameFieldText),
                                                               nullptr, QString(), parent);
    return chosen && exportSetup(chosen);
}

Ref<DMenu> backupMenu(const Ref<sc>& receiver)
{
    auto menu = New<DMenu>();
    menu->AddItem(importItem, QString());
    menu->AddItem(exportItem, QString());
    menu->returnto(receiver);
    return menu;
}

File runBackupChoice(const QString& itemText, const QString& nameFieldText, QWidget* parent)
{
    // Compared with the same constants backupMenu puts in the menu, so a changed item text still
    // finds its command.
    if (itemText == importItem)
        return chooseAndImport();
    if (itemText == exportItem)
        chooseAndExport(nameFieldText, parent);
    return nullptr;
}

} // namespace midisetupfiles
