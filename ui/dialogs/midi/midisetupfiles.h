// The controller set-up files of the MIDI learn window as plain commands on
// the two "Controllers" folders and the window's selection: listing them for
// the set-up pop-up, writing the selected one under the name typed in the
// name field, "New", "Delete", and import and export through the
// "Backup..." menu. The window keeps the rows and the selection; these
// functions only look at what they are given, and at the MIDI dictionary
// and options they write.
//
// A set-up file is any entry whose name ends in "zhc" (letter case aside);
// it is shown by the part of its name before the first ".".
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class DMenu;
class QWidget;
class sc;

namespace midisetupfiles {

using File = platform::Ref<platform::FolderItem>;

inline const QString newSetupName = QStringLiteral("New Setup");
inline const QString importItem = QStringLiteral("Import File...");
inline const QString exportItem = QStringLiteral("Export File...");
inline const QString badExtension = QStringLiteral("File does not have a valid .zhc extension");
inline const QString deleteQuestion = QStringLiteral("Are you sure you want to delete the current setup?");

bool isSetupFileName(const QString& fileName);
QString displayName(const QString& fileName);

// The rows of the set-up pop-up: the built-in folder's set-ups (when it
// exists), then the user folder's, each in the order the folder lists them.
// The selection is the row whose absolute path equals keepPath (letter case
// aside), else row 0 when there is any row, else -1.
struct SetupList {
    QList<File> files;
    QStringList names;
    std::int64_t selected = -1;
};
SetupList listSetups(const File& builtInFolder, const File& userFolder, const QString& keepPath);
// The same on the program's two controller folders.
SetupList listSetups(const QString& keepPath);

// Whether the name field's text may become the file's name (text + ".zhc"):
// not when it holds "/" or NUL, nor when another entry of the file's folder
// has that name, letter case aside. Renaming onto another set-up would lose
// that set-up; a "/" would move the file out of its folder.
bool mayRename(const platform::FolderItem& file, const QString& nameFieldText);
// Gives an existing file the name field's text + ".zhc" (unless refused,
// when it keeps its name) and writes the current set-up into it; a file
// that does not exist yet keeps its name. Nothing for no file. False when
// nothing was written.
bool writeSetup(const File& file, const QString& nameFieldText);
// writeSetup on the file of the row, when the row is one of the files.
void writeSelected(const QList<File>& files, std::int64_t row, const QString& nameFieldText);

// "New": the first of "New Setup", "New Setup 1", "New Setup 2", ... whose
// ".zhc" file the user folder lacks; the MIDI dictionary is emptied, the jog
// adjustments set to 400 and 25 and the empty set-up written there. The new
// file, or nothing without a user folder.
QString freeNewSetupName(const File& userFolder);
File createNewSetup(const File& userFolder);
File createNewSetup();

// "Delete": the program's question with "No" and "Yes"; true for "Yes".
bool confirmDelete();
// Deletes the file of the row, whichever folder it lies in.
void deleteSelected(const QList<File>& files, std::int64_t row);

// Import: refuses (with the message) a file whose extension is not "zhc",
// letter case aside; otherwise copies it into the user folder under the
// first free name (Mixer.zhc, Mixer_2.zhc, ...), never over a set-up. The
// copy, or nothing.
File importSetup(const File& chosen, const File& userFolder);
// The open-file dialog, then importSetup into the user controller folder.
File chooseAndImport();

// Export: the name proposed to the save chooser.
QString exportName(const QString& nameFieldText);
// Writes the current set-up into a free "<chosen name>____" beside the
// chosen file, then puts it in the chosen file's place in one step
// (replacing it). When the write or the replacement fails the temporary
// file is removed and the chosen file is left as it was. True on success.
bool exportSetup(const File& chosen);
// The save chooser with the proposed name, then exportSetup.
bool chooseAndExport(const QString& nameFieldText, QWidget* parent);

// The "Backup..." button's menu, its two items in order, coming back to the
// receiver (the button).
platform::Ref<DMenu> backupMenu(const platform::Ref<sc>& receiver);
// Runs the command of the chosen item's text: the imported copy for an
// import (the window then refills its pop-up with the copy's path and opens
// it), nothing for anything else.
File runBackupChoice(const QString& itemText, const QString& nameFieldText, QWidget* parent);

} // namespace midisetupfiles
