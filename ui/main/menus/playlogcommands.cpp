// The play log items of the "File" menu: the play log written out as a text
// file, the play log cleared (after its plays reached the day's file), and
// every last-played date of the library cleared.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/date.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "platform/textstream.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/logmodule.h"
#include "model/library/tabmodule.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// "Artist - Title - date time"; without an artist the line starts with the
// title, without a play date it ends after it.
QString playLogLine(const Ref<plit>& entry)
{
    QString line;
    if (!entry->Artist().isEmpty())
        line = entry->Artist() + QStringLiteral(" - ");
    line += entry->Title(0);
    if (const std::optional<platform::Date> played = entry->lastpla())
        line += QStringLiteral(" - ") + played->ShortDate() + QLatin1Char(' ') + played->ShortTime();
    return line;
}

// One line per entry of the play log, UTF-8, every line ended. Nothing is
// written when no file is chosen or it cannot be made.
void exportPlayLog()
{
    // The short date may hold slashes, which a file name cannot.
    QString today = platform::Date::Now().ShortDate();
    today.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString proposed = QStringLiteral("Zembrio Play Log ") + today + QStringLiteral(".txt");
    const Ref<platform::FolderItem> file = FileBrowserModule::UIGetSaveFolderitem(QString(), proposed, nullptr,
                                                                                 QString(), nullptr);
    if (!file)
        return;
    const Ref<platform::TextOutputStream> out = platform::TextOutputStream::Create(*file);
    if (!out)
        return;
    const Ref<plitli> log = Globals::RecentlyPlayed;
    for (std::int64_t m = 0; m <= log->Ubound(); ++m)
        out->WriteLine(playLogLine(log->Item(m)));
    out->Close();
}

// The plays go to the day's file first, so that clearing loses none of them.
void clearPlayLog(maw& window)
{
    window.DailyPlayLogs();
    Globals::RecentlyPlayed->Clear();
    LogModule::Clear();
    mawra::playlistmenuc->LoadList(-1, false);
    mawra::tlist->Load(-1);
}

// Without a question: every entry of the library forgets when it was played.
void clearLastPlayDates()
{
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    const std::int64_t last = library->Ubound();
    for (std::int64_t i = 0; i <= last; ++i)
        library->Item(i)->lastPla(std::nullopt);
    if (last < 0)
        return;
    for (const Ref<songListsc>& list : {mawra::tlist, mawra::sublist, mawra::drawerlist})
        list->Load(-1);
}

} // namespace

maw::MenuCommand maw::MainMenuPlayLogCommand(const QString& item)
{
    using platform::TextEquals;
    if (TextEquals(item, QStringLiteral("Export Play Log as Text..."))) {
        exportPlayLog();
        return MenuCommand::EndCall;
    }
    if (TextEquals(item, QStringLiteral("Clear Play Log"))) {
        clearPlayLog(*this);
        return MenuCommand::Done;
    }
    if (TextEquals(item, QStringLiteral("Clear Last Play Dates"))) {
        clearLastPlayDates();
        return MenuCommand::Done;
    }
    return MenuCommand::NoMatch;
}
