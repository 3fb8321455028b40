// The file browser's folder listing on temporary trees: the descent through
// single-subfolder levels, the type and size filters with their sign, the
// entry limit, the deep listing breadth first while Caps Lock is down, links
// back to an ancestor and the depth bound, Ctrl+. during a load, the
// volumes, going up, opening entries with the entire-contents cache, the
// comparison, and the options and idle clean-up of the browser's state.
#include "modeltest.h"

#include "base/files/filelistmbsv.h"
#include "base/files/filetypes1.h"
#include "base/files/foitem.h"
#include "base/globals/appstate.h"
#include "base/system/systemqueries.h"
#include "model/bridge/filemod.h"
#include "model/library/filebrowserstate.h"
#include "model/lists/filebrowserplitli.h"
#include "model/lists/songlistsview.h"
#include "platform/clock.h"
#include "platform/gui/keystate.h"
#include "platform/usercancel.h"
#include "platform/volumes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Presses (or releases) a key through the application's key-state table,
// as a key event from the keyboard would.
void key(int qtKey, Qt::KeyboardModifiers modifiers, bool down)
{
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the key-state table is up to date when this helper returns.
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, modifiers);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

// A clock that moves one tick at each reading and runs a step at the n-th
// reading: a key pressed in the middle of a load.
class SteppingClock final : public platform::ClockSource {
public:
    // The count rises before the comparison, so the first reading is number 1, and the step runs
    // before that reading's value is returned. Each reading adds 1/60 s in microseconds: with
    // start 0, the third reading returns 50000.
    double microseconds() const override
    {
        if (++reads_ == at && step)
            step();
        return double(reads_) * 1e6 / 60.0 + start;
    }
    double start = 0;
    // The default of -1 matches no reading, since the count starts at 1 and goes up; a clock
    // without a set number just ticks.
    int at = -1;
    std::function<void()> step;

private:
    // Mutable because the interface's reading method is const, yet each reading has to advance the
    // clock.
    mutable int reads_ = 0;
};

// Each test gets its own temporary tree in root. The browser's options, caches and reference
// listings are static, so they outlast a test; SetUp and TearDown bring them back to known values,
// and a test that changes further static state must have it reset there too.
class FileBrowserListing : public ModelTest {
protected:
    static void SetUpTestSuite()
    {
        // The application object feeds the key-state table; it lives to the
        // end of the process (destroying it among the static objects would
        // outlive Qt's own).
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        // Comes after the application object exists, because key() sends its events to that
        // object.
        platform::KeyState::Install();
    }

    // The base class sets up first, since updateopts() reads the settings that the model test
    // provides.
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_TRUE(root.isValid());
        // The extension list is shared by the whole process, so it is kept here and put back in
        // TearDown.
        extensions = filemod::fileExtensionsmac;
        // With WAV as the single known extension, a file such as notes.txt does not count as an
        // entry while the type filter is on. The descent test depends on this.
        filemod::fileExtensionsmac = {QStringLiteral("WAV")};
        platform::KeyState::Clear();
        // The interface's cancel test: Ctrl (Command) with ".", read from
        // the key-state table when asked.
        savedCancel = platform::SetUserCancelledSource([] {
            return platform::KeyState::Command() && platform::KeyState::IsKeyDown(Qt::Key_Period);
        });
        FileBrowserModule::updateopts();
        Globals::launcheddone = true;
    }
    // Undoes SetUp and whatever the tests change in static state. The listings held by the
    // globals, the caches and the comparison slots are let go before the base class tears down the
    // model beneath them.
    void TearDown() override
    {
        platform::SetUserCancelledSource(savedCancel);
        platform::KeyState::Clear();
        filemod::fileExtensionsmac = extensions;
        Globals::launcheddone = false;
        Globals::filebrowserlist = nullptr;
        FileBrowserModule::alltypes = 0;
        FileBrowserModule::entirefoldercontents = 0;
        FileBrowserModule::minfilesize = 0;
        FileBrowserModule::maxfiles = 50000;
        FileBrowserModule::folderListMode = 0;
        FileBrowserModule::prevLists.clear();
        FileBrowserModule::cachedict.clear();
        FileBrowserModule::foldsizedict.clear();
        FileBrowserModule::selectcompare = {};
        // The volumes test hands over the address of a list local to its body. That list is gone
        // by the time TearDown runs, so the pointer must not stay set for the next test.
        platform::SetInjectedMountPoints(nullptr);
        ModelTest::TearDown();
    }

    QString path(const QString& relative) const { return root.path() + QLatin1Char('/') + relative; }
    // mkpath creates missing parents as well and accepts a folder that is already there, so
    // "Vol1/Music" makes both levels in one call. The item returned is for the deepest one.
    Ref<FolderItem> folder(const QString& relative) const
    {
        QDir().mkpath(path(relative));
        return New<FolderItem>(path(relative));
    }
    // The parent folder must exist already, as opening a file creates no directories. The size is
    // set by resizing and no data is written, so tests can ask for several megabytes. A failed
    // assertion here leaves only this helper, not the calling test.
    void file(const QString& relative, qint64 size = 10) const
    {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(size);
    }
    // The new link's name comes first and its target second, the reverse of QFile::link. Both are
    // relative to the root: link("D/S2/Top", "D") creates D/S2/Top pointing to D.
    void link(const QString& relative, const QString& target) const
    {
        ASSERT_TRUE(QFile::link(path(target), path(relative)));
    }
    // The browser works from static copies of the options, so a stored value has no effect until
    // updateopts() has read it; doing both here keeps them in step.
    void setting(const char* key, std::int64_t value)
    {
        Globals::Prefs->SetInt(QString::fromLatin1(key), value);
        FileBrowserModule::updateopts();
    }
    // A listing of the folder, loaded as the folder-open does it.
    Ref<filebrowserplitli> listing(const Ref<FolderItem>& location)
    {
        const Ref<filebrowserplitli> list = Module2::NewFileBrowserPlaylist(1);
        // The location has to be set before the update, which reads the folder from it. A null
        // location stands for the list of volumes.
        list->Location(location);
        // The 0 as second argument allows the entire contents to be listed if the option is on and
        // Caps Lock is down; a 1 forbids it.
        list->UpdateList(false, 0);
        return list;
    }
    static QStringList titles(const filebrowserplitli& list)
    {
        QStringList names;
        for (const Ref<plit>& entry : list.itemvalue)
            names << entry->oso->Title(0);
        return names;
    }
    // The state is that of the key being held, not a toggle: true sends a press, and the key
    // counts as down until a release is sent or the table is cleared.
    void capsLock(bool down) { key(Qt::Key_CapsLock, Qt::NoModifier, down); }

    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static instead of local to SetUpTestSuite.
    static inline int argc = 1;
    static inline char name[] = "filebrowserlisting";
    static inline char* argv[] = {name, nullptr};

    // Removed with its whole tree when the fixture object is destroyed, after each test.
    QTemporaryDir root{QDir::homePath() + QStringLiteral("/tree-XXXXXX")};
    QStringList extensions;
    std::function<bool()> savedCancel;
};

// Neither the hidden file nor notes.txt counts as an entry, so A holds nothing but B and the
// listing moves on into it. B holds a song and a folder, which ends the descent there.
TEST_F(FileBrowserListing, DescendsThroughAFolderHoldingOnlyOneSubfolder)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    const Ref<FolderItem> b = folder(QStringLiteral("A/B"));
    file(QStringLiteral("A/.x"));
    file(QStringLiteral("A/notes.txt"));
    file(QStringLiteral("A/B/one.wav"));
    folder(QStringLiteral("A/B/Sub"));

    const Ref<filebrowserplitli> list = listing(a);
    // Names are ordered without regard to case and folders are mixed in with files: "one.wav"
    // precedes "Sub", although a plain character comparison would put the capital first.
    EXPECT_EQ(titles(*list), (QStringList{"one.wav", "Sub"}));
    // The descent changes the listing's own location: path, name and item are those of B, not of
    // the folder A that was passed in.
    EXPECT_EQ(list->locationpath, libpaths::AbsolutePathd(b));
    EXPECT_EQ(list->locationname, QStringLiteral("B"));
    EXPECT_EQ(list->Location()->NativePath(), b->NativePath());
    // The invariant: entries and per-entry arrays correspond by index.
    ASSERT_EQ(list->FolderitemName.size(), 2);
    EXPECT_EQ(list->FolderitemDirectory, (QList<bool>{false, true}));
    EXPECT_EQ(list->FolderItemListRetrieve(1)->NativePath(), path(QStringLiteral("A/B/Sub")));
    EXPECT_FALSE(list->FolderItemListRetrieve(-1)) << "no selection gives no item";
    EXPECT_FALSE(list->FolderItemListRetrieve(2));
    EXPECT_EQ(list->itemvalue[0]->oso->par(0), QStringLiteral("B"));
    // The extension is given in upper case although the file name ends in ".wav".
    EXPECT_EQ(list->itemvalue[0]->oso->ext(), QStringLiteral("WAV"));

    // Going back from B climbs past A, which holds only B, to A's parent
    // (which holds two folders).
    folder(QStringLiteral("Other"));
    const Ref<filebrowserplitli> up = list->GoBack();
    EXPECT_EQ(up->Location()->NativePath(), root.path());
}

// Unlike notes.txt in the test before, the song passes the type filter. A therefore has two
// entries, and descending into B would hide the song.
TEST_F(FileBrowserListing, AFolderWithOneSubfolderAndOneSongIsListedAsItIs)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    folder(QStringLiteral("A/B"));
    file(QStringLiteral("A/song.wav"));
    const Ref<filebrowserplitli> list = listing(a);
    EXPECT_EQ(titles(*list), (QStringList{"B", "song.wav"}));
    EXPECT_EQ(list->locationname, QStringLiteral("A"));
}

// The option's number is turned into a signed byte count: negative is an upper bound, positive a
// lower one, zero no filter. For setting 1 the bound is 50 * 1024 = 51200, so the file of 40960
// bytes stays and the one of 61440 goes. Folders stay whatever the filter.
TEST_F(FileBrowserListing, TheSizeFilterKeepsFilesByItsSign)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    folder(QStringLiteral("A/Sub"));
    file(QStringLiteral("A/a40k.wav"), 40 * 1024);
    file(QStringLiteral("A/b60k.wav"), 60 * 1024);
    file(QStringLiteral("A/c5m.wav"), 5 * 1024 * 1024);
    file(QStringLiteral("A/d12m.wav"), 12 * 1024 * 1024);
    const struct {
        std::int64_t setting;
        std::int64_t minfilesize;
        QStringList rows;
    } cases[] = {
        {0, 0, {"a40k.wav", "b60k.wav", "c5m.wav", "d12m.wav", "Sub"}},
        // At most 50 KB.
        {1, -51200, {"a40k.wav", "Sub"}},
        // At most 10 MB.
        {3, -10485760, {"a40k.wav", "b60k.wav", "c5m.wav", "Sub"}},
        // At most 100 MB, and no files under 50 KB.
        {4, -104857600, {"b60k.wav", "c5m.wav", "d12m.wav", "Sub"}},
        // At least 10 MB.
        {9, 10485760, {"d12m.wav", "Sub"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        setting("file min file size", c.setting);
        EXPECT_EQ(FileBrowserModule::minfilesize, c.minfilesize);
        const Ref<filebrowserplitli> list = listing(a);
        EXPECT_EQ(titles(*list), c.rows);
        // The listing remembers the filter it was loaded with, apart from the current option,
        // which may change later.
        EXPECT_EQ(list->minfilesizeset, c.minfilesize);
    }
}

TEST_F(FileBrowserListing, TheLimitKeepsTheFirstEntriesInFolderOrder)
{
    const Ref<FolderItem> many = folder(QStringLiteral("Many"));
    // The numbers are padded to four digits so that name order equals numeric order, and the first
    // 1000 entries are exactly 0000 to 0999.
    for (int i = 0; i < 1500; ++i)
        file(QStringLiteral("Many/%1.wav").arg(i, 4, 10, QLatin1Char('0')));
    setting("file browser limit", 0);
    ASSERT_EQ(FileBrowserModule::maxfiles, 1000);
    const Ref<filebrowserplitli> list = listing(many);
    ASSERT_EQ(list->itemvalue.size(), 1000);
    EXPECT_EQ(list->FolderitemName.first(), QStringLiteral("0000.wav"));
    EXPECT_EQ(list->FolderitemName.last(), QStringLiteral("0999.wav"));
}

// The files of a level come before those of the next: s2.wav in D/S2 precedes s3.wav in D/S1/S3,
// where a depth-first walk would give s3.wav first. The deep listing shows files only; the folders
// passed through get no rows.
TEST_F(FileBrowserListing, CapsLockListsTheEntireContentsBreadthFirst)
{
    const Ref<FolderItem> d = folder(QStringLiteral("D"));
    file(QStringLiteral("D/d.wav"), 100);
    folder(QStringLiteral("D/S1/S3"));
    folder(QStringLiteral("D/S2"));
    file(QStringLiteral("D/S1/s1.wav"), 200);
    file(QStringLiteral("D/S1/S3/s3.wav"), 300);
    file(QStringLiteral("D/S2/s2.wav"), 400);
    // A link back to the top inside the tree is not read a second time.
    link(QStringLiteral("D/S2/Top"), QStringLiteral("D"));
    // The option alone changes nothing; the key must be down as well, as the two listings below
    // show.
    setting("file entire contents", 1);

    EXPECT_EQ(titles(*listing(d)), (QStringList{"d.wav", "S1", "S2"})) << "Caps Lock up";
    capsLock(true);
    const Ref<filebrowserplitli> deep = listing(d);
    EXPECT_EQ(titles(*deep), (QStringList{"d.wav", "s1.wav", "s2.wav", "s3.wav"}));
    // 100 + 200 + 300 + 400. Following the link Top back into D would count files twice and exceed
    // this sum.
    EXPECT_EQ(deep->totalsize, 1000);
    // Each entry resolves through its own folder's snapshot.
    EXPECT_EQ(deep->FolderItemListRetrieve(3)->NativePath(), path(QStringLiteral("D/S1/S3/s3.wav")));

    // The factory's first listing never lists the entire contents, nor an
    // update that forbids it.
    deep->UpdateList(false, 1);
    EXPECT_EQ(titles(*deep), (QStringList{"d.wav", "S1", "S2"}));
}

// A holds only B, and B only a link to A, so following single subfolders would go round forever.
// The descent stops in B and shows the link as an ordinary entry.
TEST_F(FileBrowserListing, ALinkToAnAncestorEndsTheDescent)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    folder(QStringLiteral("A/B"));
    link(QStringLiteral("A/B/up"), QStringLiteral("A"));
    const Ref<filebrowserplitli> list = listing(a);
    EXPECT_EQ(list->locationname, QStringLiteral("B"));
    EXPECT_EQ(titles(*list), (QStringList{"up"}));
}

// The chain runs from L0 to L70, each level holding just the next. Sixty-four steps from L0 lead
// to L64, whose single subfolder L65 is then listed instead of entered; end.wav in L70 is not
// reached.
TEST_F(FileBrowserListing, TheDescentStopsAfterSixtyFourLevels)
{
    QString chain = QStringLiteral("L0");
    for (int level = 1; level <= 70; ++level)
        chain += QStringLiteral("/L%1").arg(level);
    folder(chain);
    file(chain + QStringLiteral("/end.wav"));
    const Ref<filebrowserplitli> list = listing(New<FolderItem>(path(QStringLiteral("L0"))));
    EXPECT_EQ(list->locationname, QStringLiteral("L64"));
    EXPECT_EQ(titles(*list), (QStringList{"L65"}));
}

TEST_F(FileBrowserListing, CtrlPeriodDuringALoadListsTheFolderAgainInFull)
{
    const Ref<FolderItem> many = folder(QStringLiteral("Many"));
    for (int i = 0; i < 300; ++i)
        file(QStringLiteral("Many/%1.wav").arg(i, 3, 10, QLatin1Char('0')));
    SteppingClock clock;
    // Declared after the clock, so it is destroyed first and the clock source is put back while
    // the clock still exists.
    const platform::ScopedClockSource scoped(clock);
    // Ctrl+. goes down in the middle of the first load and stays down.
    clock.at = 100;
    clock.step = [] {
        key(Qt::Key_Control, Qt::ControlModifier, true);
        key(Qt::Key_Period, Qt::ControlModifier, true);
    };
    const Ref<filebrowserplitli> list = listing(many);
    EXPECT_TRUE(platform::UserCancelled()) << "the keys were down during the load";
    // The value 2 goes with a listing that was interrupted and then loaded again. Nothing releases
    // the keys in between, so the full count of 300 also shows that the second pass is not cut
    // short by them.
    EXPECT_EQ(list->cancelled, 2);
    EXPECT_EQ(list->itemvalue.size(), 300);
    EXPECT_EQ(list->FolderitemName.size(), 300);

    platform::KeyState::Clear();
    list->UpdateList(false, 0);
    // An update that runs undisturbed resets the mark left by the earlier one.
    EXPECT_EQ(list->cancelled, 0);
    EXPECT_EQ(list->itemvalue.size(), 300);
}

TEST_F(FileBrowserListing, TheVolumesAreListedUnderComputer)
{
    folder(QStringLiteral("Vol1/Music"));
    file(QStringLiteral("Vol1/a.wav"));
    folder(QStringLiteral("Vol2"));
    const QStringList mounts{path(QStringLiteral("Vol1")), path(QStringLiteral("Vol2"))};
    platform::SetInjectedMountPoints(&mounts);

    const Ref<filebrowserplitli> computer = listing(nullptr);
    EXPECT_EQ(computer->locationname, QStringLiteral("Computer"));
    EXPECT_EQ(computer->locationpath, QStringLiteral("computer"));
    // Row 0 is an entry titled Computer, ahead of the two mount points, so the volumes start at
    // row 1 and row 1 resolves to mounts[0].
    EXPECT_EQ(titles(*computer), (QStringList{"Computer", "Vol1", "Vol2"}));
    for (const Ref<plit>& entry : computer->itemvalue) {
        EXPECT_TRUE(entry->oso->rare().FileBrowserFileListVolume);
        EXPECT_TRUE(entry->oso->rare().FileBrowserFileListFolder);
    }
    EXPECT_EQ(computer->FolderItemListRetrieve(1)->NativePath(), mounts[0]);
    EXPECT_TRUE(computer->GoBack() == computer) << "nothing above the volumes";

    // A volume's root folder has the volumes above it.
    const Ref<filebrowserplitli> vol = computer->OpenFolder(std::int64_t(1));
    EXPECT_EQ(titles(*vol), (QStringList{"a.wav", "Music"}));
    // On disk, Vol1 lies in the test's root folder, but as a mount point it counts as the top of
    // its tree: going back leads to the volumes, not to the parent directory.
    EXPECT_EQ(vol->GoBack()->locationname, QStringLiteral("Computer"));
}

TEST_F(FileBrowserListing, OpeningAnEntryGivesTheFolderOrThisListingBack)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    folder(QStringLiteral("A/X"));
    file(QStringLiteral("A/X/x1.wav"), 500);
    file(QStringLiteral("A/X/x2.wav"), 700);
    file(QStringLiteral("A/song.wav"));
    const Ref<filebrowserplitli> list = listing(a);
    ASSERT_EQ(titles(*list), (QStringList{"song.wav", "X"}));
    // Whatever cannot be opened as a folder gives the same listing object back instead of null, so
    // a caller can tell by comparing references that nothing was opened.
    EXPECT_TRUE(list->OpenFolder(std::int64_t(0)) == list) << "a file entry";
    EXPECT_TRUE(list->OpenFolder_(2) == list) << "one past the last entry";
    EXPECT_TRUE(list->OpenFolder_(-1) == list);
    const Ref<filebrowserplitli> x = list->OpenFolder(std::int64_t(1));
    EXPECT_EQ(titles(*x), (QStringList{"x1.wav", "x2.wav"}));

    // With the cache in use, the entire-contents option on and Caps Lock
    // down, the second open gives the cached listing, and the folder's
    // size is recorded for every later listing of its parent.
    setting("file browser cache", 1);
    setting("file entire contents", 1);
    capsLock(true);
    const Ref<filebrowserplitli> first = list->OpenFolder(std::int64_t(1));
    // 500 + 700, written into the parent's row for X when the entire contents of X were listed.
    EXPECT_EQ(list->itemvalue[1]->oso->filesizei, 1200);
    EXPECT_TRUE(list->OpenFolder(std::int64_t(1)) == first);
    // With the key still down, the new listing of A would be deep and its row 1 would be x1.wav
    // with 500 bytes. With it up, row 1 is X again, and its 1200 comes from the recorded size.
    capsLock(false);
    EXPECT_EQ(listing(a)->itemvalue[1]->oso->filesizei, 1200);
    // A new size filter makes the cached listing stale.
    capsLock(true);
    setting("file min file size", 7);
    EXPECT_FALSE(list->OpenFolder(std::int64_t(1)) == first);
}

// Mode 1 matches by name regardless of case, so same.wav pairs with SAME.wav. Mode 2 also wants
// equal sizes, so resized.wav, with 10 bytes against 20, no longer matches. The invert flag keeps
// the entries without a match instead.
TEST_F(FileBrowserListing, TheComparisonKeepsWhatBothListingsShareOrWhatOnlyOneHas)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    const Ref<FolderItem> b = folder(QStringLiteral("B"));
    file(QStringLiteral("A/same.wav"), 10);
    file(QStringLiteral("A/resized.wav"), 10);
    file(QStringLiteral("A/only.wav"), 10);
    file(QStringLiteral("B/SAME.wav"), 10);
    file(QStringLiteral("B/resized.wav"), 20);
    // The reference listing must be in its slot before the listings of A are loaded, because the
    // comparison is part of the update.
    FileBrowserModule::selectcompare[0] = listing(b);
    const struct {
        std::int64_t mode;
        std::int64_t invert;
        QStringList rows;
    } cases[] = {
        {1, 0, {"resized.wav", "same.wav"}},
        {1, 1, {"only.wav"}},
        {2, 0, {"same.wav"}},
        {2, 1, {"only.wav", "resized.wav"}},
    };
    for (const auto& c : cases) {
        // Packs both values into one number for the failure message: 21 is mode 2 inverted.
        SCOPED_TRACE(c.mode * 10 + c.invert);
        const Ref<filebrowserplitli> list = Module2::NewFileBrowserPlaylist(1);
        list->Location(a);
        // Mode and inversion must be set between the location and the update, which is why the
        // listing() helper is not used here.
        list->compMode = c.mode;
        list->compNot = c.invert;
        list->UpdateList(false, 0);
        EXPECT_EQ(titles(*list), c.rows);
        EXPECT_EQ(list->FolderitemName, c.rows) << "the per-entry arrays follow";
    }
    // Without a reference listing nothing is removed.
    FileBrowserModule::selectcompare[0] = nullptr;
    const Ref<filebrowserplitli> list = Module2::NewFileBrowserPlaylist(1);
    list->Location(a);
    list->compMode = 1;
    list->UpdateList(false, 0);
    EXPECT_EQ(list->itemvalue.size(), 3);
}

TEST_F(FileBrowserListing, TheOptionsAreReadFromTheSettings)
{
    // A value no setting yields, so that the 50000 below can only come from updateopts() restoring
    // the default.
    FileBrowserModule::maxfiles = 7;
    FileBrowserModule::updateopts();
    EXPECT_EQ(FileBrowserModule::maxfiles, 50000) << "\"file browser limit\" unset";
    setting("file browser limit", 3);
    EXPECT_EQ(FileBrowserModule::maxfiles, 100000);
    setting("file browser limit", 9);
    EXPECT_EQ(FileBrowserModule::maxfiles, 100000) << "other values leave it";
    setting("file min file size", 0);
    EXPECT_EQ(FileBrowserModule::minfilesize, 0);
    setting("file min file size", 11);
    // 250 * 1024 * 1024; being positive, it is a lower bound.
    EXPECT_EQ(FileBrowserModule::minfilesize, 262144000);
    setting("file all file types", 1);
    EXPECT_EQ(FileBrowserModule::alltypes, 1);
    setting("file browser cache", 1);
    EXPECT_EQ(FileBrowserModule::cache(), 1);
}

// Three listings are still in use, each by another route: as the browser's current list, in the
// cache, and as a comparison reference. The fourth is held just by this test's own reference,
// which does not protect it from the clean-up.
TEST_F(FileBrowserListing, IdleListingsAreFreedAfterTwoMinutes)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    file(QStringLiteral("A/song.wav"));
    platform::ManualClock clock(0);
    // In place before the listings are loaded, so that their load times and the later clean-up
    // read the same clock.
    const platform::ScopedClockSource scoped(clock);
    const Ref<filebrowserplitli> idle = listing(a);
    const Ref<filebrowserplitli> current = listing(a);
    const Ref<filebrowserplitli> cached = listing(a);
    const Ref<filebrowserplitli> compared = listing(a);
    Globals::filebrowserlist = current;
    FileBrowserModule::cachedict.insert(QStringLiteral("x"), cached);
    FileBrowserModule::selectcompare[1] = compared;

    clock.advance(119.99e6);
    FileBrowserModule::clean();
    EXPECT_EQ(FileBrowserModule::prevLists.size(), 4) << "loaded 119.98 s ago";
    // The clock counts in microseconds; the two steps add up to 120.01 s, just past the two
    // minutes.
    clock.advance(0.02e6);
    FileBrowserModule::clean();
    EXPECT_TRUE(FileBrowserModule::prevLists == (QList<Ref<filebrowserplitli>>{current, cached, compared}));
    // The reference held here keeps the object itself alive, so what the clean-up took from it can
    // be inspected.
    EXPECT_FALSE(idle->Folder) << "its snapshots are released";
    EXPECT_TRUE(idle->filelistv.isEmpty());
    EXPECT_FALSE(idle->itemvalue.first()->oso->rare().FileBrowserFileList);
    EXPECT_EQ(idle->FolderitemName.size(), 1) << "the entries stay";
}

TEST_F(FileBrowserListing, RemoveNKeepsTheArraysTogether)
{
    const Ref<FolderItem> a = folder(QStringLiteral("A"));
    file(QStringLiteral("A/a.wav"), 1);
    file(QStringLiteral("A/b.wav"), 2);
    file(QStringLiteral("A/c.wav"), 3);
    const Ref<filebrowserplitli> list = listing(a);
    list->RemoveN(1);
    EXPECT_EQ(titles(*list), (QStringList{"a.wav", "c.wav"}));
    EXPECT_EQ(list->FolderitemName, (QStringList{"a.wav", "c.wav"}));
    EXPECT_EQ(list->FolderItemsize, (QList<std::int64_t>{1, 3}));
    // The indexes point into the folder's snapshot and are not renumbered: c.wav moves up to row 1
    // but keeps index 2, and through it row 1 still resolves to the right file.
    EXPECT_EQ(list->FolderItemIndex, (QList<std::int64_t>{0, 2}));
    EXPECT_EQ(list->filelistv.size(), 2);
    EXPECT_EQ(list->FolderItemListRetrieve(1)->Name(), QStringLiteral("c.wav"));
}

} // namespace

namespace {

TEST(FileTypes, TheFiveTypesAreFoundByNameIgnoringCase)
{
    // The types must be set up before Find is used. This test stands outside the fixture, so it
    // does that itself.
    FileTypes1::_Initialize();
    const FileType* text = FileTypes1::Find(QStringLiteral("TEXT"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->MacType, QStringLiteral("TEXT"));
    EXPECT_EQ(text->MacCreator, QStringLiteral("R*ch"));
    EXPECT_EQ(FileTypes1::Find(QStringLiteral("audio"))->Extensions, QStringLiteral(".mp3;.m4a;.aif;.wav;"));
    for (const char* name : {"any", "folder", "playlist"})
        EXPECT_TRUE(FileTypes1::Find(QString::fromLatin1(name))) << name;
    // The whole name has to match: "anyy" merely begins with a known name and gives null.
    EXPECT_FALSE(FileTypes1::Find(QStringLiteral("anyy"))) << "a name no type has gets no codes";
}

} // namespace
