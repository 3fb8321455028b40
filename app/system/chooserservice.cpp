/*
 * Routes each request for a file or folder to one of three chooser slots, and asks the replace
 * question for saves. The slots are process-wide and stay empty until a Set function fills them.
 * Opening and saving both go through UIselectFolder, which picks the slot; the save path then
 * repeats the same test to learn whether the program's own window answered.
 */
#include "app/system/chooserservice.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"

namespace FileBrowserModule {

namespace {

Chooser& replacement()
{
    // A local static is made on first use, so a chooser can be installed without regard to the
    // order in which files initialise their globals.
    static Chooser chooser;
    return chooser;
}

Chooser& dialogs()
{
    static Chooser chooser;
    return chooser;
}

Chooser& builtIn()
{
    static Chooser chooser;
    return chooser;
}

// Without a preferences object this is false, and the choice falls to the platform's dialogs.
bool useBuiltIn() { return Globals::Prefs && Globals::Prefs->Int(QStringLiteral("file dialogs"), 0) == 0; }

} // namespace

void SetChooser(Chooser chooser) { replacement() = std::move(chooser); }

void SetDialogChooser(Chooser chooser) { dialogs() = std::move(chooser); }

void SetBuiltInChooser(Chooser chooser) { builtIn() = std::move(chooser); }

bool HasChooserReplacement() { return bool(replacement()); }

platform::Ref<platform::FolderItem> AskChooserReplacement(const ChooserRequest& request)
{
    // Null stands for a cancelled choice as well as for no replacement; HasChooserReplacement
    // tells the two apart.
    return replacement() ? replacement()(request) : nullptr;
}

platform::Ref<platform::FolderItem> UIselectFolder(const platform::Ref<platform::FolderItem>& initial,
                                                   const QString& prompt, int mode, const QString& suggestedName,
                                                   int openFile, QWidget* parent)
{
    const ChooserRequest request{initial, prompt, mode, suggestedName, openFile, parent};
    if (replacement())
        return replacement()(request);
    // When the setting picks the built-in window but none is installed, the request falls through
    // to the platform's dialogs.
    if (useBuiltIn() && builtIn())
        return builtIn()(request);
    return dialogs() ? dialogs()(request) : nullptr;
}

platform::Ref<platform::FolderItem> UIGetopenfolderitem(const platform::Ref<platform::FolderItem>& initial,
                                                        const QString& prompt, int mode, const QString& suggestedName)
{
    return UIselectFolder(initial, prompt, mode, suggestedName, 1, nullptr);
}

platform::Ref<platform::FolderItem> UIGetSaveFolderitem(const QString&, const QString& suggestedName,
                                                        const platform::Ref<platform::FolderItem>& initial,
                                                        const QString& prompt, QWidget* parent)
{
    const platform::Ref<platform::FolderItem> item = UIselectFolder(initial, prompt, 2, suggestedName, 0, parent);
    // The platform's save dialog has asked about an existing file itself,
    // and the tests' chooser stands for the whole dialog.
    if (replacement() || !useBuiltIn() || !builtIn())
        return item;
    // Null is a cancelled choice, and a name not yet in use needs no question.
    if (!item || !item->Exists())
        return item;
    // The answer comes back as a button's text, so the comparisons below must match these labels
    // exactly. Any answer other than "Both" or "Replace" counts as a cancel.
    const QString answer = Globals::messAskers(QStringLiteral("File With That Name Already Exists, Replace?"),
                                               QStringLiteral("Both"), QStringLiteral("Cancel"),
                                               QStringLiteral("Replace"), {}, {}, {}, 1, 1, 0, 0);
    if (answer == QLatin1String("Both"))
        return libpaths::ChildMultiple(item->Parent(), item->Name(), 0, 0);
    if (answer != QLatin1String("Replace"))
        return nullptr;
    // The old file goes to the Trash, not away: the caller has written
    // nothing yet, and a failed save must not lose it.
    const platform::Ref<platform::FolderItem> folder = item->Parent();
    const QString name = item->Name();
    if (const platform::Ref<platform::FolderItem> trash = platform::SpecialFolder::Trash()) {
        // The move works on a second FolderItem made from the same path, not on the chosen item
        // itself.
        platform::FolderItem old(item->NativePath());
        old.MoveFileTo(*trash);
    }
    // Looked up afresh by folder and name, so the test below sees the state after the move. With
    // no Trash the file was never moved and still exists, so the save is refused just as after a
    // failed move.
    const platform::Ref<platform::FolderItem> again = folder ? folder->Child(name) : nullptr;
    if (!again || again->Exists()) {
        Globals::MessD(QStringLiteral("Unable to Replace The File"), 0);
        return nullptr;
    }
    return again;
}

} // namespace FileBrowserModule
