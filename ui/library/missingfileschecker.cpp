/*
 * Walks a list in short steps, collects the entries without a usable file in listed, and opens the
 * window that fits the result. StartCheck resets the counters and runs the first step, each
 * DoCheck goes on from lasti, and the last step calls EndCheck and sets lasti to -1. The
 * missing-files actions then work on listed and item, so both must still belong to the same check.
 * The iTunes relocation records live in a shared dictionary, which the check prunes and Relocate
 * fills.
 */
#include "ui/library/missingfileschecker.h"

#include "app/library/import/itunesscripts/itunesretrievefilescript.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/files/filelookup.h"
#include "model/library/itunesrelocatemod.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/library/missing/missingfilescheckwin.h"
#include "ui/library/missing/missingfileswin.h"
#include "ui/library/missing/missingrelocatewin.h"
#include "ui/library/missing/nomissingfileswin.h"

#include <QStringList>

#include <algorithm>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// A folder at the entry's path counts as missing too, since a file is wanted there.
bool isMissing(const Ref<FolderItem>& file) { return !file || !file->Exists() || file->IsFolder(); }

// The progress window of a running check, when it is open.
Ref<MissingFilesCheckWin> progressWindow()
{
    return MissingFilesCheckWin::exists() ? MissingFilesCheckWin::instance() : nullptr;
}

void drawProgress(double value)
{
    if (const Ref<MissingFilesCheckWin> window = progressWindow()) {
        window->progress->value = value;
        window->progress->Draw(nullptr, false, false);
        window->Refresh();
    }
}

} // namespace

void MissingFilesChecker::StartCheck(const Ref<plitli>& list, std::int64_t mode)
{
    item = list;
    // Holds the last index, not the number of entries; -1 stands for a null or empty list.
    checkc = list ? list->Ubound() : -1;
    if (checkc == -1)
        return;
    // Mode 1 needs the paths saved by addAsLast, so only a full check throws them away.
    if (mode == 0)
        lastItem.clear();
    fod = New<platform::Dictionary>();
    listed.clear();
    const Ref<MissingFilesCheckWin> progress = MissingFilesCheckWin::instance();
    progress->Construct(QStringLiteral("Check for missing files..."));
    progress->progress->maximum = double(checkc);
    progress->Show();
    lasti = 0;
    DoCheck(mode);
}

bool MissingFilesChecker::DoCheck(std::int64_t mode)
{
    if (lasti == -1)
        return false;
    const Ref<platform::Dictionary>& records = itunesrelocatemod::dict();
    // With 25 entries checkc is 24, and the steps cover 0 to 10, 11 to 21 and 22 to 24.
    const std::int64_t last = std::min(checkc, lasti + stepSpan);
    for (std::int64_t i = lasti; i <= last; ++i) {
        const Ref<plit> entry = item->Item(i);
        const Ref<FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 1);
        const QString id = entry->PersistentID();
        if (isMissing(file)) {
            listed.append(New<MissingCheckItem>(entry, file, i));
            // A persistent ID is what Relocate needs to ask iTunes about the track.
            if (!id.isEmpty())
                canrelocate = true;
        } else if (!id.isEmpty() && records->HasKey(id)) {
            // Found without its record, the track needs it no longer.
            if (FileLookupModule::ResolvePath2(entry, QString(), false))
                records->Remove(id);
            else if (fod)
                fod->SetValue(id, true);
        }
        if (i % 10 == 0)
            drawProgress(double(i));
    }
    if (const Ref<MissingFilesCheckWin> window = progressWindow()) {
        window->Update(QString::number(listed.size()) + QStringLiteral(" files are missing..."));
        window->Refresh();
    }
    lasti = last + 1;
    // This last step still returns true; the next call sees -1 and returns false, which ends the
    // loop in checkAll.
    if (lasti >= checkc + 1) {
        EndCheck(mode);
        lasti = -1;
    }
    return true;
}

void MissingFilesChecker::EndCheck(std::int64_t mode)
{
    if (const Ref<MissingFilesCheckWin> window = progressWindow())
        window->CloseWin();
    // A check that covered no entry has no found-set: every record stays.
    if (mode == 0 && fod) {
        const Ref<platform::Dictionary>& records = itunesrelocatemod::dict();
        // The keys are copied first because removing records while stepping through them by index
        // would shift those that follow.
        QStringList keys;
        for (qsizetype n = 0; n < records->Count(); ++n)
            keys.append(records->Key(n).StringValue());
        for (const QString& key : keys)
            if (!fod->HasKey(key))
                records->Remove(key);
    }
    fod = nullptr;
    if (listed.isEmpty()) {
        // The list is named only if the preference is 1 and there are at least two libraries;
        // otherwise an empty name is passed.
        const bool named = Globals::Prefs && Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) == 1 &&
                           tabmodule::libraries().size() - 1 >= 1;
        const Ref<NoMissingFilesWin> notice = NoMissingFilesWin::instance();
        notice->Construct(named && item ? item->Name() : QString());
        notice->Show();
        // Windows left open by an earlier check would go on listing entries that are no longer
        // missing.
        if (relocatemod::MissingRelocateWinOpen && MissingRelocateWin::exists())
            MissingRelocateWin::instance()->Close();
        if (relocatemod::MissingFilesWinopen && MissingFilesWin::exists())
            MissingFilesWin::instance()->Close();
        return;
    }
    if (mode == 1) {
        for (const Ref<MissingCheckItem>& record : listed) {
            // Matched by oso rather than by the record, because each check makes new records. An
            // entry without a saved path keeps the one it has.
            const auto saved = std::find_if(lastItem.cbegin(), lastItem.cend(), [&](const Ref<MissingCheckItem>& s) {
                return s->item && record->item && s->item->oso == record->item->oso;
            });
            if (saved == lastItem.cend())
                continue;
            record->item->Path((*saved)->path);
            record->path = (*saved)->path;
        }
    }
    const Ref<MissingFilesWin> window = MissingFilesWin::instance();
    // True when no entry with a persistent ID has turned up missing, or when Relocate has already
    // run.
    window->relocated = !canrelocate || relocated;
    window->Construct(listed.size(), listed);
    window->Show();
}

void MissingFilesChecker::checkAll(const Ref<plitli>& list, std::int64_t mode)
{
    StartCheck(list, mode);
    while (DoCheck(mode)) {
    }
}

void MissingFilesChecker::recheck()
{
    // The missing entries themselves make the list checked again, so that
    // a later Remove or Relocate can act on the list of the first check:
    // the records then point into that list again.
    const Ref<plitli> checked = item;
    // Filled before checkAll, because StartCheck empties listed.
    auto again = New<plitli>();
    for (const Ref<MissingCheckItem>& record : listed)
        again->itemvalue.append(record->item);
    checkAll(again, 1);
    if (!checked)
        return;
    item = checked;
    // The check set ind to positions in the temporary list. An entry no longer in the first list
    // gets -1, which Remove skips.
    for (const Ref<MissingCheckItem>& record : listed)
        record->ind = checked->itemvalue.indexOf(record->item);
}

void MissingFilesChecker::Relocate()
{
    if (MissingFilesWin::exists())
        MissingFilesWin::instance()->Close();
    // Set before the new check, whose end hands the flag to the missing files window.
    relocated = true;
    if (listed.isEmpty())
        return;
    const Ref<MissingFilesCheckWin> progress = MissingFilesCheckWin::instance();
    progress->Construct(QStringLiteral("Relocate missing files..."));
    progress->progress->maximum = double(listed.size());
    progress->Show();
    std::int64_t n = 0;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const Ref<plit>& entry = listed[i]->item;
        if (!entry || entry->PersistentID().isEmpty())
            continue;
        iTunesRetrieveFileScript script(entry);
        if (!script.Execute() || !script.Result)
            continue;
        // The entry's own path is not changed; the place found is stored under its ID for the
        // check below to use.
        itunesrelocatemod::dict()->SetValue(entry->PersistentID(), script.Result->URLPath());
        ++n;
        progress->Update(QString::number(n) + QStringLiteral(" missing files relocated..."));
        progress->Refresh();
        drawProgress(double(i));
    }
    progress->CloseWin();
    checkAll(item, 0);
}

void MissingFilesChecker::relocateM()
{
    const Ref<MissingRelocateWin> window = MissingRelocateWin::instance();
    window->Construct(listed);
    window->Show();
}

void MissingFilesChecker::Remove()
{
    if (!item)
        return;
    // Going backwards keeps the remaining indexes valid: with 2 and 5 missing, removing 2 first
    // would move the other entry to 4.
    for (qsizetype n = listed.size() - 1; n >= 0; --n) {
        const Ref<MissingCheckItem>& record = listed[n];
        // A record whose entry left the list meanwhile removes nothing else.
        if (record->ind >= 0 && record->ind <= item->Ubound() && item->Item(record->ind) == record->item)
            item->Remove(record->ind);
    }
}

void MissingFilesChecker::addAsLast()
{
    lastItem.clear();
    for (const Ref<MissingCheckItem>& record : listed) {
        auto saved = New<MissingCheckItem>(record->item);
        // The path is stored apart from the entry, which is shared with the list and changes its
        // path when relocated.
        saved->path = record->item ? record->item->Path() : QString();
        lastItem.append(saved);
    }
}
