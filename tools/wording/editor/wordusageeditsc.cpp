// The word usage editor's lists and their editing: filling and filtering,
// the commit, the filter timer, adding words and phrases, the obtaining
// pass, the remembered files and saving.
#include "tools/wording/editor/wordusageeditsc.h"

#include "base/common/texthelpers.h"
#include "base/dialogs/valueask.h"
#include "base/settings/prefs.h"
#include "base/system/systemqueries.h"
#include "platform/folderitem.h"
#include "platform/volumes.h"
#include "ui/kit/wording/textreplace.h"
#include "model/wording/wordreplacements.h"
#include "model/wording/wordreplacementlist.h"
#include "ui/kit/wording/wordusagemod.h"
#include "ui/kit/controls/sctimer.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowsermodule.h"

#include <QWidget>

#include <algorithm>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Whether a row of that entry shows under the filter text.
bool shownUnder(const QString& filter, const QString& typed, const QString& replacement)
{
    // An empty filter shows every row. "used" and "unused" count only as the whole filter text, in
    // either letter case: "use" is searched for in the typed text, "used" asks for rows with a
    // replacement.
    if (filter.isEmpty())
        return true;
    if (filter.compare(QLatin1String("used"), Qt::CaseInsensitive) == 0)
        return !replacement.isEmpty();
    if (filter.compare(QLatin1String("unused"), Qt::CaseInsensitive) == 0)
        return replacement.isEmpty();
    return typed.contains(filter, Qt::CaseInsensitive);
}

QString cell(const Ref<plainlistrow>& row, std::size_t column)
{
    return column < row->text.size() && row->text[column] ? row->text[column]->get() : QString();
}

// The rows of the control, hidden ones included, into the list.
void commitRows(const Ref<plainListsc>& control, const Ref<wordReplacementList>& list)
{
    // The list is rebuilt in row order, which lets RemoveSelected() use a row number as an index
    // into it. prepare() comes after the last add.
    list->Clear();
    if (control)
        for (const Ref<plainlistrow>& row : control->r)
            list->add(Globals::string_removereturns(cell(row, 0)), Globals::string_removereturns(cell(row, 1)));
    list->prepare();
}

// The file at the stored absolute path; nothing for an empty text or a path
// the platform cannot resolve.
Ref<FolderItem> rememberedFile(const QString& key)
{
    const QString path = Globals::Prefs->Str(key, QString());
    if (path.isEmpty())
        return nullptr;
    return platform::FolderItemFromAbsolutePath(path);
}

} // namespace

wordusageeditsc::~wordusageeditsc() { stopTimer(); }

Ref<wordReplacements> wordusageeditsc::table()
{
    // The table lives in wordUsageMod, so it outlasts the panel, and a new editor finds the same
    // entries.
    if (!wordUsageMod::WordReplacementsp)
        wordUsageMod::WordReplacementsp = New<wordReplacements>();
    return wordUsageMod::WordReplacementsp;
}

void wordusageeditsc::Constructor()
{
    scContainer::Constructor();
    savefile = rememberedFile(savefileKey);
    savefiletext = rememberedFile(savefiletextKey);
}

void wordusageeditsc::destructorc() { stopTimer(); }

void wordusageeditsc::stopTimer()
{
    // Both destructorc() and the destructor come here; the second call finds no timer and returns.
    if (!timerp)
        return;
    timerp->SetMode(platform::TimerMode::Off);
    // The timer calls the panel back: letting go of it here breaks the ring.
    timerp->scd = nullptr;
    timerp = nullptr;
}

void wordusageeditsc::Load()
{
    Loadobtain(0);
    Loadwords(0);
}

void wordusageeditsc::Loadobtain(std::int64_t keep) { Loadlist(keep, obtainlist, table()->theLists[0]); }

void wordusageeditsc::Loadwords(std::int64_t keep) { Loadlist(keep, wordlist, table()->theLists[1]); }

void wordusageeditsc::Loadlist(std::int64_t keep, const Ref<plainListsc>& control,
                               const Ref<wordReplacementList>& list)
{
    if (!control || !list)
        return;
    const std::int64_t selected = control->listn();
    const std::int64_t scroll = control->scp;
    control->Clear();
    const QString filter = ft ? ft->Text() : QString();
    for (std::int64_t i = 0; i < list->Count(); ++i) {
        const QString& typed = list->typedWhenTyped[i];
        const QString& replacement = list->secondOpinion[i];
        // A filtered entry still becomes a row, only hidden: the commit rebuilds the table from
        // the rows, so an entry skipped here would be lost with the next one.
        control->ADd(typed, replacement, QString(), shownUnder(filter, typed, replacement));
    }
    if (keep == 1) {
        // The selection is held to the rows that show: with 5 visible and 7 selected, last is 4
        // and row 4 is selected; with none visible it becomes -1.
        const std::int64_t last = control->listcountvisible() - 1;
        control->listn(last < 0 ? -1 : std::min(selected, last));
        control->scp = scroll;
        control->Draw(nullptr, false, false);
    } else {
        control->Loaded();
    }
}

void wordusageeditsc::Modified()
{
    // Both lists are written before initB(), so the replacement is rebuilt from the complete
    // table, and the settings are stored last.
    const Ref<wordReplacements> t = table();
    commitRows(obtainlist, t->theLists[0]);
    commitRows(wordlist, t->theLists[1]);
    textReplace::initB();
    if (Globals::Prefs)
        Globals::Prefs->putMiscObjects();
}

void wordusageeditsc::timerevente(const QString&) { timer(); }

void wordusageeditsc::timer()
{
    const QString text = ft ? ft->Text() : QString();
    // Letter case is ignored because the filter ignores it too. The commit must precede Load(),
    // which refills the rows from the table and would drop edits not yet written back.
    if (text.compare(lastfttext, Qt::CaseInsensitive) != 0) {
        Savechanges();
        Load();
    }
    lastfttext = text;
}

void wordusageeditsc::AddWord()
{
    const QString text = prefmo::valueAsk(QString());
    if (text.isEmpty())
        return;
    // Commit first, add second: the commit rebuilds the list from the rows, which do not hold the
    // new word yet, and would erase it. An empty answer has returned before, without a commit.
    Savechanges();
    table()->theLists[1]->add(text, QString());
    Loadwords(0);
    wordlist->SetFocus();
    wordlist->ScrolltoText(text, QString(), 2);
}

void wordusageeditsc::addphrase()
{
    // The commit comes before the question, so it takes place whatever the
    // answer.
    Savechanges();
    const QString text = prefmo::valueAsk(QString());
    if (text.isEmpty())
        return;
    // Added after the commit for the same reason as in AddWord(); Loadobtain(0) then gives the
    // phrase its row.
    table()->theLists[0]->add(text, QString());
    Loadobtain(0);
    obtainlist->SetFocus();
    obtainlist->ScrolltoText(text, QString(), 2);
}

void wordusageeditsc::Obtaining()
{
    // The window is hidden, not closed, so the panel and the remembered files survive;
    // showEditorAgain, set in wordusageedit::Monitorable(), brings it back.
    wordUsageMod::initObtaining();
    if (QWidget* window = windowm())
        window->hide();
}

void wordusageeditsc::Closer()
{
    // A file that is not set leaves its stored path as it was. Nothing here commits the rows, so
    // the caller does that first.
    if (savefile)
        Globals::Prefs->SetStr(savefileKey, libpaths::AbsolutePathd(savefile));
    if (savefiletext)
        Globals::Prefs->SetStr(savefiletextKey, libpaths::AbsolutePathd(savefiletext));
    if (const Ref<pgui> host = parentPGUi())
        if (::windowm* window = host->windowmm())
            window->Closerr();
}

void wordusageeditsc::Save(const Ref<FolderItem>& file)
{
    Ref<FolderItem> target = file;
    if (!target)
        target = FileBrowserModule::UIGetSaveFolderitem(QString(), defaultSaveName, nullptr, QString(), nullptr);
    // Giving up the chooser ends here, before the commit and with the remembered file unchanged.
    if (!target)
        return;
    savefile = target;
    Savechanges();
    // The second argument selects the form, 0 binary here and 1 text in Saveastext(); the last is
    // 1 only when the caller named the file.
    table()->saveToDisk(target, 0, file ? 1 : 0);
}

void wordusageeditsc::Saveastext(const Ref<FolderItem>& file)
{
    Ref<FolderItem> target = file;
    if (!target)
        target = FileBrowserModule::UIGetSaveFolderitem(QString(), defaultTextName, nullptr, QString(), nullptr);
    if (!target)
        return;
    savefiletext = target;
    Savechanges();
    table()->saveToDisk(target, 1, file ? 1 : 0);
}
