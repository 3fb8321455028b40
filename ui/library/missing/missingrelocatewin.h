// The folder relocate window: every folder level named in the missing
// entries' paths, once each (letter case aside), shorter paths first. The
// user selects a folder row and picks its replacement ("Select
// Replacement..."); every missing entry stored under that folder is given
// the same path under the chosen folder at once, and the rows under it show
// the new folder followed by " *". Paths stored with and without the host
// ("file://localhost/..." and "file:///...") name the same folders here.
// "OK" or Return lets the checker in MissingFilesChecker::missfile check the
// entries again (those still missing get their old paths back) and closes
// the window; while dontclose1 is set no other close is taken. One shared
// instance.
#pragma once

#include "platform/folderitem.h"
#include "ui/kit/dialogs/drawndialog.h"
#include "ui/library/missing/missingrecords.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class DWindowBar;
class Pocture;
class dialogbutton;
class labelsc;
namespace relocatelist {
class List;
class View;
} // namespace relocatelist

class MissingRelocateWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 990;
    static constexpr int windowHeight = 320;

    static platform::Ref<MissingRelocateWin> instance();
    static bool exists();

    MissingRelocateWin();

    void Construct(const QList<platform::Ref<MissingCheckItem>>& items);
    void Show() { ShowModeless(); }
    void Close();
    // Appends the records and makes the folder rows of the group.
    void load(const QList<platform::Ref<MissingCheckItem>>& items, std::int64_t group);
    // The folder row a list row shows.
    platform::Ref<MissingCheckItem> SelItem(std::int64_t row) const;
    // The current row's folder replaced by the folder, in the entries and
    // in the rows of the group.
    void AddFolder(const platform::Ref<platform::FolderItem>& folder, std::int64_t group);
    void AddFolderButton_UpActionValid();
    void Done();
    // The text a row shows: its path with "%20" as blanks, " *" once moved.
    QString rowText(std::int64_t row) const;

    bool adders() override;
    void keydown(const QString& key) override;
    void closeRequested() override;

    QList<platform::Ref<MissingCheckItem>> item;
    platform::Ref<Pocture> rowfoldericon;
    std::array<platform::Ref<missingarr>, 2> TempArray;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> LocationCaption;
    platform::Ref<dialogbutton> AddFolderButton;
    platform::Ref<relocatelist::View> FileListView;
    platform::Ref<relocatelist::List> FileList;
    platform::Ref<dialogbutton> donebutton;
};
