// The word usage editor's controls, where they stand, what each does, and
// the three menus that its buttons open.
#include "tools/wording/editor/wordusageeditsc.h"

#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "platform/folderitem.h"
#include "model/wording/wordreplacements.h"
#include "model/wording/wordreplacementlist.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/sctimer.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/controls/genbutra.h"

#include <cmath>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// A menu's name is set in buildMenu() and compared in MenuSelectionev(), so both take it from
// here.
const QString phraseMenu = QStringLiteral("phrase options");
const QString wordMenu = QStringLiteral("word options");
const QString backupsMenu = QStringLiteral("backups");
// The check mark and the switch must assume the same value for an unset key: 1 goes to both Int()
// and intrev() here, 0 for hiddenKey.
const QString casesKey = QStringLiteral("word usage words cases");
const QString hiddenKey = QStringLiteral("replacehiddentexts_int");

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

Ref<plainListsc> wordusageeditsc::makeList(const QString& name, std::int64_t width, std::int64_t height) const
{
    auto list = New<plainListsc>();
    list->ssname(name);
    list->wid = width;
    list->hei = height;
    list->numcols = 2;
    list->Setpercents(60, 40, 0);
    list->SetModes(0, 1, 0);
    // Column 1, the replacement, takes the typing; column 0 keeps the interface text.
    list->editcol = 1;
    list->ts = Globals::ListTextSize;
    // Rows are 1.6 times the text size, rounded down and never below 1: size 12 gives 19.2 and so
    // 19.
    list->rowheight = std::max<std::int64_t>(1, std::int64_t(std::trunc(double(Globals::ListTextSize) * 1.6)));
    list->tf = Globals::ListTextFont;
    list->AccepMouseWheel = true;
    list->s_AcceptFocus = true;
    // The lists show the texts as stored, never reworded.
    list->textReplaceOff = 1;
    list->blanktextforcolumn[0] = QStringLiteral("<blank>");
    return list;
}

Ref<fourmodebuttonRA> wordusageeditsc::makeButton(const QString& caption, const QString& name,
                                                  std::int64_t width) const
{
    auto button = New<fourmodebuttonRA>(caption, QString(), false, 0);
    // Width 0 keeps the width the button has by itself, which adders() reads back to place the
    // next one.
    if (width > 0)
        button->wid = width;
    if (!name.isEmpty())
        button->ssname(name);
    return button;
}

// Lays the controls out from the top down: x runs along a row, and y moves on by the height of
// what was placed plus 4. The positions worked out below are for a panel of 800 x 550, the
// window's size.
bool wordusageeditsc::adders()
{
    const std::int64_t W = wid;
    const std::int64_t H = hei;
    std::int64_t x = 3;
    std::int64_t y = 8;

    backupsb = makeButton(QStringLiteral("File"), QString(), 65);
    adder(0, backupsb, x, y, false);
    x += backupsb->wid + 4;

    obtainb = makeButton(QStringLiteral("Obtain..."), QString(), 93);
    adder(0, obtainb, x, y, false);
    x += obtainb->wid + 4;

    ft = New<editfieldsc>();
    ft->ssname(QStringLiteral("filter"));
    ft->wid = 160;
    ft->hei = 20;
    ft->defaultv = QStringLiteral("Filter (used/unused)");
    adder(0, ft, x, y, false);
    y += obtainb->hei + 4;

    timerp = New<sctimer>();
    // The timer calls the panel at each tick, and the two now hold each other until stopTimer().
    timerp->scd = platform::Self<sc>(this);
    timerp->begin(1000);

    // 794 wide, which leaves 3 on either side, and 183 high, a third of 550 rounded down.
    obtainlist = makeList(QStringLiteral("obtainlist"), W - 6, H / 3);
    adder(0, obtainlist, 3, y, false);
    y += obtainlist->hei + 4;
    x = 3;

    optsb = makeButton(QStringLiteral("Options"), QString(), 72);
    adder(0, optsb, x, y, false);
    x += optsb->wid + 4;
    addphraseb = makeButton(QStringLiteral("Add Phrase"), QStringLiteral("add phrase"), 0);
    adder(0, addphraseb, x, y, false);
    x += addphraseb->wid + 4;
    removephraseb = makeButton(QStringLiteral("Remove"), QStringLiteral("remove phrase"), 0);
    adder(0, removephraseb, x, y, false);
    y += removephraseb->hei + 4;

    // The height takes what is left, so the list ends at H - 66 = 484 wherever it starts; its
    // buttons follow at 488 and leave room for Done at 520.
    wordlist = makeList(QStringLiteral("wordslist"), W - 6, H - y - 66);
    adder(0, wordlist, 3, y, false);
    y += wordlist->hei + 4;
    x = 3;

    wordoptsb = makeButton(QStringLiteral("Options"), QString(), 72);
    adder(0, wordoptsb, x, y, false);
    x += wordoptsb->wid + 4;
    addwordb = makeButton(QStringLiteral("Add Word"), QStringLiteral("add word"), 0);
    adder(0, addwordb, x, y, false);
    x += addwordb->wid + 4;
    removewordb = makeButton(QStringLiteral("Remove"), QStringLiteral("remove word"), 0);
    adder(0, removewordb, x, y, false);

    doneb = New<genbutra>();
    doneb->Constructor(0);
    doneb->Labeli = QStringLiteral("Done");
    doneb->ssname(QStringLiteral("Done"));
    doneb->wid = 90;
    doneb->hei = 22;
    // Set from the lower right corner, 8 from each edge: x = 800 - 90 - 8 = 702, y = 550 - 22 - 8
    // = 520.
    adder(0, doneb, W - 90 - 8, H - 22 - 8, false);
    return false;
}

platform::Variant wordusageeditsc::interfacEvents(const QString& name, const platform::Variant&, std::int64_t kind,
                                                  std::int64_t, const Ref<sc>& control, bool, bool)
{
    // Controls are compared by identity first, since both Options buttons carry the same caption.
    // A null control matches none of them and leaves only the name tests below.
    const sc* from = control.get();
    if (from && from == optsb.get()) {
        if (kind == 2)
            openMenu(phraseMenu, optsb);
    } else if (from && from == addphraseb.get()) {
        if (kind == 2)
            addphrase();
    } else if (from && from == removephraseb.get()) {
        if (kind == 2)
            RemoveSelected(obtainlist, 0);
    } else if (from && from == wordoptsb.get()) {
        if (kind == 2)
            openMenu(wordMenu, wordoptsb);
    } else if (from && from == addwordb.get()) {
        if (kind == 2)
            AddWord();
    } else if (from && from == removewordb.get()) {
        if (kind == 2)
            RemoveSelected(wordlist, 1);
    } else if (from && from == doneb.get()) {
        if (kind == 6) {
            // Closer() stores only the files' paths, so the rows must be committed before it.
            Savechanges();
            Closer();
            return platform::Variant();
        }
    }
    // Obtain... and File were made without a name of their own, so the test uses their captions.
    if (kind == 2 && same(name, QStringLiteral("Obtain..."))) {
        // The end of the pass reloads the lists from the table, so edits must be in it before the
        // window hides.
        Savechanges();
        Obtaining();
    } else if (kind == 2 && same(name, QStringLiteral("File"))) {
        openMenu(backupsMenu, backupsb);
    }
    return platform::Variant();
}

void wordusageeditsc::RemoveSelected(const Ref<plainListsc>& control, std::int64_t listIndex)
{
    if (!control)
        return;
    // The row number counts hidden rows too, as the table does: with rows 0 and 1 hidden by the
    // filter, the first visible row gives 2.
    const std::int64_t index = control->Rv_listn();
    if (index == -1)
        return;
    // The commit must not come after the removal, or the row still in the control would put the
    // entry back.
    Savechanges();
    table()->theLists[std::size_t(listIndex)]->remove(index);
    if (listIndex == 0)
        Loadobtain(1);
    else
        Loadwords(1);
}

void wordusageeditsc::RemoveAll(std::int64_t listIndex, const QString& question)
{
    // Only the answer 1 goes on; anything else leaves the list alone.
    if (Globals::messAsker(question, QString(), QString(), QString(), 0) != 1)
        return;
    // The rows are not committed first: edits since the last commit go.
    table()->theLists[std::size_t(listIndex)]->Clear();
    // Both controls are refilled, so the other list also returns to its last committed state.
    Load();
}

Ref<DMenu> wordusageeditsc::buildMenu(const QString& menuName) const
{
    // Built anew for each opening, so the check marks and file names show the present state.
    auto menu = New<DMenu>();
    menu->name = menuName;
    // The caption is also the item's key: MenuSelectionev() compares the same text, so a changed
    // caption must change there too.
    const auto item = [&menu](const QString& text) { menu->AddItem(text, QString()); };
    if (menuName == phraseMenu) {
        item(QStringLiteral("Add Phrase..."));
        item(QStringLiteral("Remove All Phrases"));
        item(QStringLiteral("Save as Numbered List"));
        menu->addsep();
        item(QStringLiteral("Hidden Texts"));
        // LastChecked() applies to the item added just before, so nothing may come between them.
        menu->LastChecked(Globals::Prefs->Int(hiddenKey, 0) == 1);
    } else if (menuName == wordMenu) {
        item(QStringLiteral("Add Word... (Case-Sensitive)"));
        item(QStringLiteral("Remove All Words"));
        menu->addsep();
        item(QStringLiteral("lowercase,Titlecase and UPPERCASE"));
        menu->LastChecked(Globals::Prefs->Int(casesKey, 1) == 1);
    } else {
        item(QStringLiteral("Quick Backup"));
        item(QStringLiteral("Open..."));
        item(QStringLiteral("Open and Combine..."));
        // Offered only once a file is remembered: "list.zmbwous" gives "Save (list.zmbwous)". The
        // opening "Save (" must stay, as the selection is recognised by it.
        if (savefile)
            item(QStringLiteral("Save (") + savefile->Name() + QStringLiteral(")"));
        item(QStringLiteral("Save..."));
        menu->addsep();
        item(QStringLiteral("Open Text..."));
        item(QStringLiteral("Open Text and Combine..."));
        if (savefiletext)
            item(QStringLiteral("Save as Text (") + savefiletext->Name() + QStringLiteral(")"));
        item(QStringLiteral("Save As Text..."));
    }
    return menu;
}

void wordusageeditsc::openMenu(const QString& menuName, const Ref<sc>& button)
{
    const Ref<DMenu> menu = buildMenu(menuName);
    // Names the panel as the receiver of the choice, which arrives in MenuSelectionev().
    menu->returnto(platform::Self<sc>(this));
    if (const Ref<pgui> host = parentPGUi())
        host->ShowMenu(menu, button);
}

void wordusageeditsc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const QString item = menu->selectedtext();
    if (same(menu->name, wordMenu)) {
        if (same(item, QStringLiteral("Add Word... (Case-Sensitive)")))
            AddWord();
        else if (same(item, QStringLiteral("Remove All Words")))
            RemoveAll(1, QStringLiteral("Really remove all words?"));
        else if (same(item, QStringLiteral("lowercase,Titlecase and UPPERCASE")))
            Globals::Prefs->intrev(casesKey, 1);
    } else if (same(menu->name, phraseMenu)) {
        if (same(item, QStringLiteral("Add Phrase...")))
            addphrase();
        else if (same(item, QStringLiteral("Remove All Phrases")))
            RemoveAll(0, QStringLiteral("Really remove all phrases?"));
        else if (same(item, QStringLiteral("Save as Numbered List")))
            SaveAsNumberedList();
        else if (same(item, QStringLiteral("Hidden Texts")))
            Globals::Prefs->intrev(hiddenKey, 0);
    } else if (same(menu->name, backupsMenu)) {
        // The file's name varies, so only the start is compared. The bracket keeps "Save..." out
        // of this branch, which writes to the remembered file without asking.
        if (item.startsWith(QLatin1String("Save ("), Qt::CaseInsensitive))
            Save(savefile);
        else if (item.startsWith(QLatin1String("Save as Text ("), Qt::CaseInsensitive))
            Saveastext(savefiletext);
        else if (same(item, QStringLiteral("Quick Backup")))
            QuickBackup();
        else if (same(item, QStringLiteral("Open...")))
            OpenFile(0, 0);
        else if (same(item, QStringLiteral("Open and Combine...")))
            OpenFile(0, 1234);
        else if (same(item, QStringLiteral("Open Text...")))
            OpenFile(1, 0);
        else if (same(item, QStringLiteral("Open Text and Combine...")))
            OpenFile(1, 1234);
        else if (same(item, QStringLiteral("Save...")))
            Save(nullptr);
        else if (same(item, QStringLiteral("Save As Text...")))
            Saveastext(nullptr);
    }
}

void wordusageeditsc::QuickBackup()
{
    Savechanges();
    const Ref<FolderItem> documents = Module1::SpecialFolder_Documents();
    // A new account may have no documents folder on disk yet.
    Globals::existsC(documents);
    const Ref<FolderItem> folder = documents ? documents->Child(backupFolderName) : nullptr;
    if (!folder)
        return;
    Globals::existsC(folder);
    // savefile stays as it is, so a backup does not change what "Save (...)" writes to.
    if (const Ref<FolderItem> file = libpaths::ChildMultiple(folder, backupName, 0, 0))
        table()->saveToDisk(file, 0, 0);
}

void wordusageeditsc::SaveAsNumberedList()
{
    Savechanges();
    const Ref<FolderItem> desktop = platform::SpecialFolder::Desktop();
    if (!desktop)
        return;
    Globals::existsC(desktop);
    // Only list 0, the phrases, is written; the words have no such command.
    if (const Ref<FolderItem> file = libpaths::ChildMultiple(desktop, numberedListName, 0, 0))
        table()->theLists[0]->saveasnumberedlist(file);
}

void wordusageeditsc::OpenFile(std::int64_t format, std::int64_t mode)
{
    const Ref<FolderItem> file =
        FileBrowserModule::UIselectFolder(platform::SpecialFolder::Desktop(), QString(), 1, QString(), 1, nullptr);
    const std::int64_t result = table()->openPreviousFile(file, format, mode);
    if (format == 1) {
        Load();
        // Whatever the load gave: a cancelled choice forgets the text file.
        savefiletext = file;
        return;
    }
    // Only result 0 makes this the file that "Save (...)" writes to; with any other the former one
    // stays.
    if (result == 0)
        savefile = file;
    Load();
}
