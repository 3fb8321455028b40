// The play log items: the export as a text file of one line per played
// entry, "Clear Play Log" after its plays reached the day's file, and
// "Clear Last Play Dates" over the whole library, with the lists reloaded.
#include "menus1test.h"

#include "tests/platform/scratch.h"
#include "tests/ui/mainlibrary/logs/playlogtest.h"

#include "ui/library/filebrowsermodule.h"
#include "model/library/tabmodule.h"

#include <QDir>
#include <QFile>

namespace {

using platform::Date;
using platform::New;
using platform::Ref;
using Env = playlogtest::Environment;

// Runs the play log items on the main window the base fixture builds, with the file chooser
// replaced by a scripted one. A test fills the log or the library, chooses the item, then compares
// the written files, the session or the list counts.
class PlayLog : public menus1test::Fixture {
protected:
    void TearDown() override
    {
        // The installed chooser captures this fixture, so it is taken out before the fixture goes
        // away; it also must not answer for a later test.
        FileBrowserModule::SetChooser(nullptr);
        menus1test::Fixture::TearDown();
    }
    // The save chooser answers with that file (none: cancelled) and keeps
    // the name it proposed.
    void chooserGives(const QString& path)
    {
        // The path is captured by value because the chooser runs later, when the menu item is
        // chosen, after this call has returned.
        FileBrowserModule::SetChooser([this, path](const FileBrowserModule::ChooserRequest& request) {
            proposed = request.suggestedName;
            return path.isEmpty() ? nullptr : New<platform::FolderItem>(path);
        });
    }
    // A file that cannot be opened gives nullopt, while an empty one gives an empty array. The
    // empty log case relies on this: its export must still create a file of zero bytes.
    static std::optional<QByteArray> read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans both. SetUp
    // keeps the play log it finds across ReadPlaylists.
    Env logs;
    QString proposed;
};

TEST_F(PlayLog, TheExportWritesOneLineAPlayInListOrderAndNothingOnCancel)
{
    struct Entry {
        const char* artist;
        const char* title;
        std::optional<Date> played;
    };
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        QByteArray file;
    };
    // Dates come out day first and padded to two digits: Date(2017, 3, 5, 21, 7) becomes
    // "05/03/2017 21:07". Without an artist or a date, the " - " that would join it goes too, so
    // the second entry is just "Bare".
    const Case cases[] = {
        {"artist, title and date; bare title; non-Latin text",
         {{"A", "T", Date(2017, 3, 5, 21, 7)}, {"", "Bare", std::nullopt}, {"Ünal", "Şarkı", Date(2017, 3, 6, 0, 5)}},
         QByteArray("A - T - 05/03/2017 21:07\nBare\n") + QStringLiteral("Ünal - Şarkı - 06/03/2017 00:05\n").toUtf8()},
        {"empty log", {}, QByteArray()},
    };
    const QString folder = scratchFolder("menus1-playlog-export").NativePath();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::RecentlyPlayed->Clear();
        for (const Entry& e : c.entries) {
            const Ref<plit> entry = Env::track(QString::fromUtf8(e.artist), QString::fromUtf8(e.title));
            entry->lastPla(e.played);
            Globals::RecentlyPlayed->itemvalue.append(entry);
        }
        // Each case writes a file of its own, log1.txt then log2.txt, so the output of one case
        // cannot pass for that of the next.
        const QString path = folder + QStringLiteral("/log%1.txt").arg(++n);
        chooserGives(path);
        choose(QStringLiteral("Export Play Log as Text..."));
        EXPECT_EQ(proposed, QStringLiteral("Zembrio Play Log ") + Date::Now().ShortDate().replace(QLatin1Char('/'), QLatin1Char('-')) +
                                QStringLiteral(".txt"))
            << "no slash of the date in the file name";
        EXPECT_EQ(read(path), std::optional<QByteArray>(c.file));
    }

    // Cancelled: no file is written anywhere.
    Globals::RecentlyPlayed->itemvalue.append(Env::track(QStringLiteral("A"), QStringLiteral("T")));
    // Lists the folder afresh at each call, so the names taken before the cancelled export can be
    // compared with those after it.
    const auto files = [&] { return QDir(folder).entryList(QDir::Files); };
    const QStringList before = files();
    FileBrowserModule::SetChooser([](const FileBrowserModule::ChooserRequest&) { return nullptr; });
    choose(QStringLiteral("export play log as text..."));
    EXPECT_EQ(files(), before);
}

TEST_F(PlayLog, ClearingThePlayLogWritesItsPlaysToTheDaysFileFirst)
{
    Env::play(QStringLiteral("A"), QStringLiteral("T"), Date(2017, 3, 5, 21, 7));
    // Held so that the session after the clearing can be told from this one by identity.
    const Ref<plitli> session = LogModule::CurrentSession();
    click(QStringLiteral("File"), QStringLiteral("Clear Play Log"), QStringLiteral("menus1-file-menu"));
    // The file is named after the day of the play, 5 March 2017 as 05032017, not after the day the
    // test runs.
    EXPECT_EQ(logs.lines(QStringLiteral("log05032017.txt")), QStringList({"A - T    21:07"}));
    EXPECT_TRUE(Globals::RecentlyPlayed->itemvalue.isEmpty());
    ASSERT_TRUE(LogModule::CurrentSession());
    EXPECT_NE(LogModule::CurrentSession(), session) << "a new session begins";
    EXPECT_TRUE(LogModule::CurrentSession()->itemvalue.isEmpty());
}

TEST_F(PlayLog, ClearingTheLastPlayDatesAsksNothingAndReloadsTheListsUnlessTheLibraryIsEmpty)
{
    // Each list shows a playlist of its own that gains an entry behind its
    // back: only a reload shows it.
    const Ref<songListsc> lists[] = {mawra::tlist, mawra::sublist, mawra::drawerlist};
    // The second entry is appended after the load, so the playlist holds two while the list still
    // counts one. A count of 2 later therefore proves a reload, and 1 proves there was none.
    const auto listsShowOneEntryAndGainAnother = [&] {
        for (const Ref<songListsc>& list : lists) {
            auto playlist = New<plitli>();
            playlist->itemvalue.append(Env::track(QStringLiteral("A"), QStringLiteral("1")));
            list->lockload[0] = 0;
            list->LoadPlaylist(New<plitlivie>(playlist), -1);
            ASSERT_EQ(list->ListCount(), 1);
            playlist->itemvalue.append(Env::track(QStringLiteral("A"), QStringLiteral("2")));
        }
    };
    const Ref<plitli>& library = tabmodule::libraryPlaylist();
    // The library is shared program state, so its entries are copied here and put back at the end.
    const QList<Ref<plit>> savedLibrary = library->itemvalue;

    // Read before the window's own later refreshes can reload them.
    const auto clearDates = [&] {
        main->interf->CallShortcutMainMenuSelection(QStringLiteral("__File Menu: Clear Last Play Dates"));
    };
    library->itemvalue.clear();
    listsShowOneEntryAndGainAnother();
    clearDates();
    for (const Ref<songListsc>& list : lists)
        EXPECT_EQ(list->ListCount(), 1) << "an empty library reloads no list";

    for (int i = 0; i < 3; ++i) {
        const Ref<plit> entry = Env::track(QStringLiteral("A"), QString::number(i));
        // Every entry gets a date, 21:00 to 21:02, so that finding none afterwards shows the whole
        // library was cleared.
        entry->lastPla(Date(2017, 3, 5, 21, i));
        library->itemvalue.append(entry);
    }
    // Fresh playlists bring each list back to a count of 1 before the second run.
    listsShowOneEntryAndGainAnother();
    clearDates();
    // Covers both runs, with the empty library and with the filled one.
    EXPECT_TRUE(windows.questions.isEmpty());
    for (const Ref<plit>& entry : library->itemvalue)
        EXPECT_FALSE(entry->lastpla());
    for (const Ref<songListsc>& list : lists)
        EXPECT_EQ(list->ListCount(), 2) << "reloaded";
    library->itemvalue = savedLibrary;
}

} // namespace
