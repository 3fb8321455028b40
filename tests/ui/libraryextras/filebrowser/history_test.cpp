// The history of folders chosen in the file chooser: the newest first, at
// most 22 after an add, folders told apart by their exact path, kept in
// the settings file "filebrowserhistory_" and read back in order; and an
// empty folder listing.
#include "base/settings/folders/settingsfolders.h"
#include "platform/folderitem.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "base/files/folderlisting.h"
#include "tests/platform/scratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using platform::FolderItem;
using platform::New;
using platform::Ref;

class History : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        QFile::remove(historyPath());
    }
    void TearDown() override { QFile::remove(historyPath()); }

    static QString historyPath()
    {
        return prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/filebrowserhistory_");
    }
    Ref<FolderItem> folder(const QString& relative)
    {
        QDir().mkpath(tree.filePath(relative));
        return New<FolderItem>(tree.filePath(relative));
    }
    static QStringList paths(const filebrowserhistorylist& history)
    {
        QStringList out;
        for (qsizetype i = 0; i < history.Count(); ++i)
            out << history.folderitem(i)->NativePath();
        return out;
    }
    // A history file's bytes: the opener's 1, the version, the count and
    // the entries (an empty text for an entry of length 0).
    static QByteArray historyBytes(std::int32_t count, const QStringList& urls)
    {
        QByteArray bytes;
        const auto put = [&bytes](auto value) {
            char raw[sizeof(value)];
            qToLittleEndian(value, raw);
            bytes.append(raw, sizeof(value));
        };
        put(std::int16_t(1));
        put(std::int32_t(100));
        put(count);
        for (const QString& url : urls) {
            const QByteArray text = url.toUtf8();
            put(std::uint16_t(text.size()));
            bytes.append(text);
        }
        return bytes;
    }
    static void writeHistory(std::int32_t count, const QStringList& urls)
    {
        writeFile(historyPath(), historyBytes(count, urls));
    }

    QTemporaryDir tree;
};

TEST_F(History, AddPutsTheFolderFirstAndKeepsAtMost22)
{
    filebrowserhistorylist history;
    QStringList added;
    for (int i = 0; i < 23; ++i) {
        history.add(folder(QStringLiteral("f%1").arg(i)));
        added.prepend(tree.filePath(QStringLiteral("f%1").arg(i)));
        EXPECT_LE(history.Count(), 22);
    }
    EXPECT_EQ(paths(history), added.mid(0, 22)) << "the oldest folder went";

    // A folder already there moves to the front; the count stays.
    history.add(New<FolderItem>(tree.filePath(QStringLiteral("f5"))));
    EXPECT_EQ(history.Count(), 22);
    EXPECT_EQ(history.folderitem(0)->NativePath(), tree.filePath(QStringLiteral("f5")));
    EXPECT_EQ(paths(history).count(tree.filePath(QStringLiteral("f5"))), 1);

    // A file brings its folder; nothing changes nothing.
    QFile song(tree.filePath(QStringLiteral("f9/song.mp3")));
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.close();
    history.add(New<FolderItem>(song.fileName()));
    EXPECT_EQ(history.folderitem(0)->NativePath(), tree.filePath(QStringLiteral("f9")));
    const QStringList before = paths(history);
    history.add(nullptr);
    EXPECT_EQ(paths(history), before);

    // Names that differ only in letter case are two folders here.
    filebrowserhistorylist cased;
    const Ref<FolderItem> upper = folder(QStringLiteral("m/A"));
    const Ref<FolderItem> lower = folder(QStringLiteral("m/a"));
    cased.add(upper);
    cased.add(lower);
    EXPECT_EQ(paths(cased), (QStringList{lower->NativePath(), upper->NativePath()}));
}

TEST_F(History, EntriesReadAsParentAndName)
{
    filebrowserhistorylist history;
    EXPECT_EQ(history.ubound(), -1);
    history.fp = {folder(QStringLiteral("Music/Live")), New<FolderItem>(QStringLiteral("/tmp")),
                  New<FolderItem>(QStringLiteral("/"))};
    EXPECT_EQ(history.text(0), QStringLiteral("Music: Live"));
    EXPECT_EQ(history.text(1), QStringLiteral("/: tmp")) << "a folder at the top of the volume";
    EXPECT_EQ(history.text(2), QStringLiteral("/")) << "the volume alone";
    EXPECT_EQ(history.text(3), QString());
    EXPECT_FALSE(history.folderitem(3));
    EXPECT_EQ(history.ubound(), 2);
    history.remove(1);
    EXPECT_EQ(history.text(1), QStringLiteral("/"));
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
}

TEST_F(History, ASavedHistoryIsReadBackInOrder)
{
    filebrowserhistorylist missing;
    missing.open();
    EXPECT_EQ(missing.Count(), 0) << "no file, no entries";

    filebrowserhistorylist written;
    for (const char* name : {"m/A", "m/a", "Music/Live"})
        written.add(folder(QString::fromLatin1(name)));
    written.save();

    QFile file(historyPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 12);
    EXPECT_EQ(qFromLittleEndian<std::int16_t>(bytes.constData()), 1);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 2), 100);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 6), 3);
    const QByteArray first = written.folderitem(0)->URLPath().toUtf8();
    EXPECT_EQ(qFromLittleEndian<std::uint16_t>(bytes.constData() + 10), first.size());
    EXPECT_EQ(bytes.mid(12, first.size()), first);

    filebrowserhistorylist read;
    read.open();
    EXPECT_EQ(paths(read), paths(written));

    // Clearing changes the memory only; the file keeps its entries.
    written.Clear();
    filebrowserhistorylist again;
    again.open();
    EXPECT_EQ(again.Count(), 3);

    // addandsave writes at once.
    written.addandsave(folder(QStringLiteral("Chosen")));
    filebrowserhistorylist afterChoice;
    afterChoice.open();
    EXPECT_EQ(paths(afterChoice), QStringList{tree.filePath(QStringLiteral("Chosen"))});
}

TEST_F(History, ReadingKeepsWhatTheFileHolds)
{
    const QString a = New<FolderItem>(tree.filePath(QStringLiteral("a")))->URLPath();
    const QString b = New<FolderItem>(tree.filePath(QStringLiteral("b")))->URLPath();
    // A count above what the file holds, and an entry of length 0 between.
    writeHistory(5, {a, QString(), b});
    filebrowserhistorylist history;
    history.open();
    EXPECT_EQ(paths(history), (QStringList{tree.filePath(QStringLiteral("a")), tree.filePath(QStringLiteral("b"))}));

    // A count far beyond the file ends with the file.
    writeHistory(2000000000, {a});
    filebrowserhistorylist huge;
    huge.open();
    EXPECT_EQ(huge.Count(), 1);

    // A last entry cut short by the end of the file is only the start of a
    // path ("file:///ho" of "file:///home/..."): it is left out, whatever
    // the cut leaves of it, and the entries before it stay.
    for (const qsizetype cut : {1, 5, int(b.toUtf8().size()) - 1, int(b.toUtf8().size()) + 1}) {
        SCOPED_TRACE(cut);
        writeFile(historyPath(), historyBytes(2, {a, b}).chopped(cut));
        filebrowserhistorylist shortened;
        shortened.open();
        EXPECT_EQ(paths(shortened), QStringList{tree.filePath(QStringLiteral("a"))});
    }

    // More than 22 stored entries stay until the next add trims them.
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many << New<FolderItem>(tree.filePath(QStringLiteral("n%1").arg(i)))->URLPath();
    writeHistory(25, many);
    filebrowserhistorylist full;
    full.open();
    EXPECT_EQ(full.Count(), 25);
    full.add(folder(QStringLiteral("new")));
    EXPECT_EQ(full.Count(), 22);
    EXPECT_EQ(full.folderitem(0)->NativePath(), tree.filePath(QStringLiteral("new")));
}

TEST(FolderListing, ANewListingHasNoChildren)
{
    folderlisting listing;
    EXPECT_EQ(listing.Count(), 0);
    EXPECT_FALSE(listing.byIdx(0));
}

} // namespace
