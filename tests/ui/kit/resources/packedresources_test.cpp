// The packed resources file written from a folder tree and read back, the
// reader's refusals and its bounds on damaged files, and the temporary copies
// of packed entries.
#include "base/files/foitem.h"
#include "base/records/bmstream.h"
#include "tests/platform/qstring_printer.h"
#include "tests/platform/scratch.h"
#include "base/files/fomodule.h"
#include "ui/library/filebrowsermodule.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// A socket: no one can open it for reading, root included.
void makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(std::size_t(native.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

// The developer command's chooser answers with the folder given.
struct ChosenFolder {
    explicit ChosenFolder(const QString& path)
    {
        FileBrowserModule::SetChooser([path](const FileBrowserModule::ChooserRequest& request) {
            EXPECT_EQ(request.mode, 1);
            return path.isEmpty() ? nullptr : New<FolderItem>(path);
        });
    }
    ~ChosenFolder() { FileBrowserModule::SetChooser({}); }
};

// The tree as text: "name{child,child}" for a folder, "name=bytes" for a
// file, in record order.
QString shape(const Ref<foitem>& entry)
{
    if (!entry->directory)
        return entry->name + QLatin1Char('=') + QString::fromUtf8(entry->stream->readall());
    QStringList children;
    for (qsizetype i = 1; i <= entry->Count(); ++i)
        children.append(shape(entry->item[i]));
    return entry->name + QLatin1Char('{') + children.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Every entry of the tree.
qsizetype entries(const Ref<foitem>& entry)
{
    qsizetype count = 1;
    for (qsizetype i = 1; i <= entry->Count(); ++i)
        count += entries(entry->item[i]);
    return count;
}

Ref<foitem> openBytes(const QString& folder, const QByteArray& bytes)
{
    const QString path = folder + QStringLiteral("/cut");
    writeFile(path, bytes);
    return fomodule::openfile(New<FolderItem>(path));
}

} // namespace

TEST(PackedResourcesWriter, ATreeWrittenAndReadBack)
{
    const QString source = scratchPath(QStringLiteral("res"));
    QDir().mkpath(source + QStringLiteral("/images/large"));
    QDir().mkpath(source + QStringLiteral("/empty"));
    QDir().mkpath(source + QStringLiteral("/.git"));
    writeFile(source + QStringLiteral("/images/large/b.png"), "big");
    writeFile(source + QStringLiteral("/images/a.png"), "small");
    writeFile(source + QStringLiteral("/a.b"), "dotted");
    writeFile(source + QStringLiteral("/.hidden"), "secret");
    writeFile(source + QStringLiteral("/.git/config"), "x");
    writeFile(source + QStringLiteral("/Messages.txt"), "REPEAT:\n");
    makeSocket(source + QStringLiteral("/unreadable"));
    // A link back up: followed, it would lead round for ever.
    ASSERT_TRUE(QFile::link(source, source + QStringLiteral("/images/loop")));
    // Longer than the 32-bit length can tell: kept with no bytes.
    {
        QFile huge(source + QStringLiteral("/huge.bin"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(1) << 31));
    }

    // The packed file is written into the source folder itself, and is not
    // packed into itself.
    ChosenFolder chosen(source);
    fomodule::createfromfolder(New<FolderItem>(source));
    const QString packed = source + QStringLiteral("/ZembrioResources");
    const QByteArray bytes = fileBytes(packed);
    ASSERT_GT(bytes.size(), 20);
    EXPECT_EQ(bytes.left(16), "ZembrioResources");

    const Ref<foitem> root = fomodule::openfile(New<FolderItem>(packed));
    ASSERT_TRUE(root);
    EXPECT_EQ(shape(root), QStringLiteral("res{a.b=dotted,empty{},huge.bin=,images{a.png=small,large{b.png=big},"
                                          "res{}},Messages.txt=REPEAT:\n,unreadable=}"));
    EXPECT_EQ(root->Child(QStringLiteral("EMPTY"))->Count(), 0);
    EXPECT_EQ(root->Child(QStringLiteral("images"))->Child(QStringLiteral("large"))->parent()->name,
              QStringLiteral("images"));

    // A header in other letter case is read; a record of version 101 is
    // refused, as the root or as a child (its folder ends before it).
    QByteArray lowerCase = bytes;
    lowerCase.replace(0, 16, "zembrioresources");
    const QString scratch = scratchPath(QStringLiteral("variants"));
    EXPECT_TRUE(openBytes(scratch, lowerCase));
    QByteArray newerRoot = bytes;
    newerRoot[20] = char(101);
    EXPECT_FALSE(openBytes(scratch, newerRoot));
    QByteArray newerChild = bytes;
    const qsizetype child = newerChild.indexOf("empty") - 8; // the version before its name's length
    ASSERT_EQ(newerChild[child], char(100));
    newerChild[child] = char(101);
    const Ref<foitem> cut = openBytes(scratch, newerChild);
    ASSERT_TRUE(cut);
    EXPECT_EQ(shape(cut), QStringLiteral("res{a.b=dotted}"));
}

TEST(PackedResourcesWriter, AFileCutAtEveryOffset)
{
    const QString source = scratchPath(QStringLiteral("small"));
    QDir().mkpath(source + QStringLiteral("/texts/more"));
    writeFile(source + QStringLiteral("/texts/a.txt"), "alpha");
    writeFile(source + QStringLiteral("/texts/more/b.txt"), "beta");
    writeFile(source + QStringLiteral("/c.txt"), QByteArray(40, 'c'));
    const QString folder = scratchPath(QStringLiteral("out"));
    ChosenFolder chosen(folder);
    fomodule::createfromfolder(New<FolderItem>(source));
    const QByteArray whole = fileBytes(folder + QStringLiteral("/ZembrioResources"));
    const Ref<foitem> full = fomodule::openfile(New<FolderItem>(folder + QStringLiteral("/ZembrioResources")));
    ASSERT_TRUE(full);
    const qsizetype all = entries(full);
    EXPECT_EQ(all, 6);

    for (qsizetype length = 0; length < whole.size(); ++length) {
        const Ref<foitem> root = openBytes(folder, whole.left(length));
        if (length < 20) {
            EXPECT_FALSE(root) << length;
            continue;
        }
        // Whatever was read is part of the tree, and its windows read only
        // what the file holds.
        if (root) {
            EXPECT_LT(entries(root), all) << length;
            EXPECT_NO_THROW(shape(root)) << length;
        }
    }
}

TEST(PackedResourcesWriter, NothingIsWrittenWithoutADestination)
{
    const QString source = scratchPath(QStringLiteral("nothing"));
    writeFile(source + QStringLiteral("/a.txt"), "a");
    {
        ChosenFolder cancelled{QString()};
        fomodule::createfromfolder(New<FolderItem>(source));
    }
    EXPECT_FALSE(QFile::exists(source + QStringLiteral("/ZembrioResources")));
    ChosenFolder missing(source + QStringLiteral("/no/such/folder"));
    fomodule::createfromfolder(New<FolderItem>(source));
    EXPECT_FALSE(QFile::exists(source + QStringLiteral("/no")));
}

TEST(PackedResourcesTemporaryCopies, EachCallTakesANameOfItsOwn)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/zembrixx/loadtemporary");
    QDir().mkpath(folder);
    // Left by an earlier run.
    for (const char* name : {"tempfile", "tempfile_7", "notes.txt"})
        writeFile(folder + QLatin1Char('/') + QLatin1String(name), "old");

    const Ref<FolderItem> first = fomodule::gettempfile();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), QStringLiteral("tempfile"));
    EXPECT_TRUE(first->Exists()) << "the name is taken by creating the file";
    EXPECT_EQ(first->Length(), 0);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/tempfile_7")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/notes.txt")));

    // Nothing written into the first yet: the next call still gets another.
    EXPECT_EQ(fomodule::gettempfile()->Name(), QStringLiteral("tempfile_2"));
    writeFile(folder + QStringLiteral("/tempfile_3"), "someone else's");
    EXPECT_EQ(fomodule::gettempfile()->Name(), QStringLiteral("tempfile_4"));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/tempfile_3")), "someone else's");
}

TEST(FileItemRegistry, ExactPathsAndLinkedFoldersLeftClosed)
{
    const QString root = scratchPath(QStringLiteral("registry"));
    QDir().mkpath(root + QStringLiteral("/Mix/deep"));
    QDir().mkpath(root + QStringLiteral("/mix"));
    writeFile(root + QStringLiteral("/Mix/deep/a.txt"), "a");
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/Mix/back")));

    // Two folders whose names differ only in letter case stay two.
    const Ref<foitem> upper = fomodule::newfoitem(New<FolderItem>(root + QStringLiteral("/Mix")));
    const Ref<foitem> lower = fomodule::newfoitem(New<FolderItem>(root + QStringLiteral("/mix")));
    EXPECT_NE(upper, lower);
    EXPECT_EQ(lower->Count(), 0);
    // A linked folder is wrapped, not walked into: the loop back up ends.
    ASSERT_EQ(upper->Count(), 2);
    EXPECT_EQ(upper->item[1]->name, QStringLiteral("back"));
    EXPECT_TRUE(upper->item[1]->directory);
    EXPECT_EQ(upper->item[1]->Count(), 0);
    EXPECT_EQ(upper->item[2]->Child(QStringLiteral("a.txt"))->bmstream()->Read(1), "a");
    // The subfolder's wrapper is the one made with its parent's.
    EXPECT_EQ(fomodule::newfoitem(New<FolderItem>(root + QStringLiteral("/Mix/deep"))), upper->item[2]);
}
