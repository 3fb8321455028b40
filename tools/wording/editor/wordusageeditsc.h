// The word usage editor's panel: two two-column lists, the phrases (list 0
// of the user's replacement table) and the words (list 1), each row an
// interface text and the replacement the user types into the second
// column; a filter field that hides rows ("used", "unused" or a part of the
// text), the buttons and the three menus of the editor, and the files it
// saves to and opens from.
//
// The rows are a working copy of the table: edits stay in them until a
// commit (Modified) writes every row back, hidden rows included, rebuilds
// the interface text replacement and stores the table with the settings.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <cstdint>

class DMenu;
class editfieldsc;
class fourmodebuttonRA;
class genbutra;
class plainListsc;
class sctimer;
class wordReplacementList;
class wordReplacements;
namespace platform {
class FolderItem;
}

class wordusageeditsc : public scContainer {
public:
    // Settings keys of the remembered files.
    static inline const QString savefileKey = QStringLiteral("wordusage savefile path");
    static inline const QString savefiletextKey = QStringLiteral("wordusage savefile text path");
    // Default names and the quick backup's folder.
    static inline const QString defaultSaveName = QStringLiteral("ZembrioWordUsage_save.zmbwous");
    static inline const QString defaultTextName = QStringLiteral("ZembrioWordUsage_save.txt");
    static inline const QString backupFolderName = QStringLiteral("Word Usage Saved");
    static inline const QString backupName = QStringLiteral("WordUsageSaved.zmbwous");
    static inline const QString numberedListName = QStringLiteral("numbered_list_words.txt");

    ~wordusageeditsc() override;

    // ---- Construction: the base's, then the remembered files ----------
    void Constructor() override;

    // ---- Handlers of the container's events (the window's commands) ----
    // Creates and places the controls; false.
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool isQuery,
                                     bool isSet) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // The filter timer's tick.
    void timerevente(const QString& label) override;
    // Stops the filter timer and lets go of it.
    void destructorc() override;

    // ---- Lists and editing --------------------------------------------
    void Load();
    void Loadobtain(std::int64_t keep);
    void Loadwords(std::int64_t keep);
    // Fills the control from the list, every entry a row, the filter only
    // hiding; keep 1 holds the selection (within the shown rows) and the
    // scroll position.
    void Loadlist(std::int64_t keep, const platform::Ref<plainListsc>& control,
                  const platform::Ref<wordReplacementList>& list);
    // The commit.
    void Modified();
    void Savechanges() { Modified(); }
    // Reloads both lists when the filter text changed (letter case aside).
    void timer();
    void AddWord();
    void addphrase();
    // Starts an obtaining pass and hides the window.
    void Obtaining();
    // Stores the remembered files' paths and closes the window.
    void Closer();
    // Binary form; with no file the save chooser asks.
    void Save(const platform::Ref<platform::FolderItem>& file);
    // Text form; with no file the save chooser asks.
    void Saveastext(const platform::Ref<platform::FolderItem>& file);

    // ---- Commands of the menus -----------------------------------------
    // Builds the named menu anew and opens it at the button.
    void openMenu(const QString& menuName, const platform::Ref<sc>& button);
    platform::Ref<DMenu> buildMenu(const QString& menuName) const;
    void QuickBackup();
    void SaveAsNumberedList();
    // Asks for a file and loads it into the table: format 0 binary, 1 text;
    // mode 0 replaces the lists, 1234 combines.
    void OpenFile(std::int64_t format, std::int64_t mode);
    // Removes the entry of the list's selected row (counted among all rows).
    void RemoveSelected(const platform::Ref<plainListsc>& control, std::int64_t listIndex);
    // Asks, then empties the list and reloads both controls.
    void RemoveAll(std::int64_t listIndex, const QString& question);

    // The user's table, made when none exists yet.
    static platform::Ref<wordReplacements> table();

    // ---- Fields --------------------------------------------------------
    platform::Ref<fourmodebuttonRA> obtainb, backupsb, optsb;
    platform::Ref<plainListsc> obtainlist;
    platform::Ref<plainListsc> wordlist;
    platform::Ref<editfieldsc> ft;
    QString lastfttext;
    platform::Ref<sctimer> timerp;
    platform::Ref<fourmodebuttonRA> removephraseb, removewordb, addwordb, addphraseb;
    platform::Ref<genbutra> doneb;
    platform::Ref<fourmodebuttonRA> wordoptsb;
    platform::Ref<platform::FolderItem> savefile;
    platform::Ref<platform::FolderItem> savefiletext;

private:
    platform::Ref<plainListsc> makeList(const QString& name, std::int64_t width, std::int64_t height) const;
    platform::Ref<fourmodebuttonRA> makeButton(const QString& caption, const QString& name, std::int64_t width) const;
    void stopTimer();
};
