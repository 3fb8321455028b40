// The relocate window of one document (a playlist document, or a
// composition) whose audio files are missing: one row per distinct missing
// path (letter case aside). The user selects a row and picks the file's new
// place ("Relocate..."); every other row not relocated yet whose file lay in
// the same folder follows to the chosen file's folder, keeping its own file
// name. Relocated rows show a leading "*". "Refresh" writes the new paths
// into the document and checks it again (the window is refilled while files
// are still missing); "Close" (or Return) writes them and lets the document
// go on. One shared instance, refilled when a document's check opens it
// again.
#pragma once

#include "platform/folderitem.h"
#include "ui/kit/dialogs/drawndialog.h"
#include "ui/library/missing/missingrecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class DWindowBar;
class compLayer;
class dialogbutton;
class labelsc;
class playlistSaveOpts;
namespace relocatelist {
class List;
class View;
} // namespace relocatelist

class SingleRelocateWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 950;
    static constexpr int windowHeight = 320;

    static platform::Ref<SingleRelocateWin> instance();
    static bool exists();

    SingleRelocateWin();

    void Construct(const QStringList& paths);
    void Show() { ShowModeless(); }
    // One pair per distinct path, the first spelling kept.
    void load(const QStringList& paths);
    // The current row relocated to the file, its folder neighbours to the
    // file's folder; a file that is not a supported audio file changes
    // nothing.
    void AddFolder(const platform::Ref<platform::FolderItem>& file);
    void AddFolderButton_UpActionValid();
    // Applies the pairs; mode 1 checks the document again, any other mode
    // closes and lets a playlist document finish loading.
    void Done(std::int64_t mode);
    // The text a row shows: file name, then its folders after ": ".
    QString rowText(std::int64_t row) const;
    // A path less its last "/"-field, the "/" kept.
    static QString folderPart(const QString& path);

    bool adders() override;
    void keydown(const QString& key) override;
    // Closed another way (the program quitting): nothing is applied and a
    // playlist document's loading does not go on.
    void closeRequested() override { close(); }

    platform::Ref<compLayer> clp;
    QList<platform::Ref<srelocate>> item;
    platform::Ref<platform::FolderItem> relocatef;
    platform::Ref<playlistSaveOpts> saveopts;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> LocationCaption;
    platform::Ref<dialogbutton> AddFolderButton;
    platform::Ref<relocatelist::View> FileListView;
    platform::Ref<relocatelist::List> FileList;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogbutton> donebutton2;

private:
    void close();
};
