// The daily play logs: a plain-text diary of the plays, one file per day
// ("log" + day + month + year + ".txt", day and month with two digits) in the
// folder "Zembrio Playlogs" of the logging folder, one line per play. The
// day files are the only record of what was logged: each run goes through
// the whole recently-played list and appends the plays whose line the day's
// file does not hold yet.
#include "ui/main/maw.h"

#include "base/files/fileops.h"
#include "base/globals/globalobjects.h"
#include "base/settings/loggingmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/textstream.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/library/logs/oneline.h"
#include "ui/registry/mawra.h"

#include <QHash>
#include <QSet>

using platform::FolderItem;
using platform::Ref;

namespace {

// "log05032017.txt" for a play on 5 March 2017.
QString dayFileName(const platform::Date& played)
{
    return QStringLiteral("log%1%2%3.txt")
        .arg(played.Day(), 2, 10, QLatin1Char('0'))
        .arg(played.Month(), 2, 10, QLatin1Char('0'))
        .arg(played.Year());
}

// The lines of a day file, letter case folded, so that a play line is
// looked up ignoring case. A file that cannot be read holds nothing.
QSet<QString> fileLines(const FolderItem& file)
{
    QSet<QString> lines;
    const Ref<platform::TextInputStream> in = platform::TextInputStream::Open(file);
    if (!in)
        return lines;
    while (!in->Eof())
        lines.insert(in->ReadLine().toCaseFolded());
    in->Close();
    return lines;
}

} // namespace

void maw::DailyPlayLogs()
{
    const Ref<FolderItem> logging = LoggingModule::LoggingFolder;
    if (!LoggingModule::LogToDiskvalue || !logging)
        return;
    const Ref<plitli> recent = Globals::RecentlyPlayed;
    if (!recent)
        return;
    // Each day file is read once a run; the lines written since join it.
    QHash<QString, QSet<QString>> dayLines;
    const std::int64_t last = recent->Ubound();
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<plit> entry = recent->Item(i);
        const std::optional<platform::Date> played = entry->lastpla();
        if (!played)
            continue;
        const QString artist = logfiles::OneLine(entry->Artist());
        QString line = artist.isEmpty() ? QString() : artist + QStringLiteral(" - ");
        line += logfiles::OneLine(entry->Title(0)) + QStringLiteral("    ") + played->ShortTime();

        // Looked at anew for every entry: a folder removed while the program
        // runs comes back with the next play.
        const Ref<FolderItem> folder = logging->Child(QStringLiteral("Zembrio Playlogs"));
        if (!folder)
            continue;
        if (!folder->Exists())
            Globals::CreateAsFolderM(folder);
        const Ref<FolderItem> file = folder->Child(dayFileName(*played));
        if (!file)
            continue;
        const bool exists = file->Exists();
        auto lines = dayLines.find(file->NativePath());
        if (lines == dayLines.end())
            lines = dayLines.insert(file->NativePath(), exists ? fileLines(*file) : QSet<QString>());
        const QString key = line.toCaseFolded();
        if (lines->contains(key))
            continue;
        const Ref<platform::TextOutputStream> out =
            exists ? platform::TextOutputStream::Append(*file) : platform::TextOutputStream::Create(*file);
        if (!out)
            continue;
        out->WriteLine(line);
        out->Close();
        lines->insert(key);
    }
}

void maw::DailyPlayLogsWhenDue(std::int64_t now)
{
    if (now - lastdailyplaylogticks <= 10800)
        return;
    lastdailyplaylogticks = now;
    DailyPlayLogs();
}

void maw::ClearPlayLog()
{
    DailyPlayLogs();
    const Ref<plitli> recent = Globals::RecentlyPlayed;
    recent->Clear();
    // The library list showing the emptied list shows it empty.
    if (mawra::tlist && mawra::tlist->Current && mawra::tlist->Current->playlist == recent)
        mawra::tlist->Load(-1);
}
