// The program's file choosers as the code below the interface asks for them:
// a folder or a file to open, or a file to save, chosen by the user. The
// dialogs themselves are the interface's, installed at the program's start;
// tests put a chooser of their own in their place.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <functional>

class QWidget;

namespace FileBrowserModule {

// What a file chooser is asked: where it starts, its prompt, mode 1 to choose
// a folder (or, with openFile 1, a file to open) and mode 2 to name a file to
// save, the name a save starts with, and the window it belongs to.
struct ChooserRequest {
    platform::Ref<platform::FolderItem> initial;
    QString prompt;
    int mode = 1;
    QString suggestedName;
    int openFile = 0;
    QWidget* parent = nullptr;
};
// Shows a chooser and gives the chosen item, or nothing when the user
// cancels.
using Chooser = std::function<platform::Ref<platform::FolderItem>(const ChooserRequest&)>;
// Puts a chooser in place of the platform's file dialogs (tests do); an
// empty one brings the dialogs back.
void SetChooser(Chooser chooser);
// Puts the platform's file dialogs in place, for the whole run; the
// interface installs them at the program's start (ui/kit/platform/filechoosers.h).
void SetDialogChooser(Chooser chooser);

// Puts the program's own chooser window in place (the interface does at the
// program's start); the setting "file dialogs" 0 picks it.
void SetBuiltInChooser(Chooser chooser);
// Whether the tests' chooser is in place, and its answer (nothing without).
bool HasChooserReplacement();
platform::Ref<platform::FolderItem> AskChooserReplacement(const ChooserRequest& request);

// The chooser of the request, run modally: the tests' chooser when one is
// set, else by the setting "file dialogs" (read at each call, default 0) the
// program's own chooser window (0) or the platform's file dialogs (any other
// value); nothing when the user cancels, or when none is in place.
platform::Ref<platform::FolderItem> UIselectFolder(const platform::Ref<platform::FolderItem>& initial,
                                                   const QString& prompt, int mode, const QString& suggestedName,
                                                   int openFile, QWidget* parent);
// UIselectFolder for a file to open (file flag 1, no parent window).
platform::Ref<platform::FolderItem> UIGetopenfolderitem(const platform::Ref<platform::FolderItem>& initial,
                                                        const QString& prompt, int mode, const QString& suggestedName);
// UIselectFolder in mode 2. With the program's own chooser, an existing
// file asks "File With That Name Already Exists, Replace?": "Cancel" (and
// Return and Escape) gives nothing; "Both" the first free numbered variant
// of the name beside it; "Replace" moves the old file to the Trash and gives
// the free name, or shows "Unable to Replace The File" and gives nothing
// when the file is still there. The platform's dialog, and the tests'
// chooser, ask nothing more here. The first text plays no part.
platform::Ref<platform::FolderItem> UIGetSaveFolderitem(const QString& unused, const QString& suggestedName,
                                                        const platform::Ref<platform::FolderItem>& initial,
                                                        const QString& prompt, QWidget* parent);

} // namespace FileBrowserModule
