// The resources of the bundle: files of the resources folder first, then the
// entries of the packed resources file; and the line reader over both.
#include "base/files/folders.h"
#include "base/files/foitem.h"

#include "tests/app/apptest.h"
#include "platform/exceptions.h"
#include "base/files/fomodule.h"
#include "base/records/textinputstreamfo.h"

#include <QDataStream>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Records of the packed resources file, written as the format says.
struct PackedWriter {
    // Each method appends to this buffer and returns nothing, so the order of calls is the layout
    // of the file.
    QByteArray bytes;
    void int32(qint32 v)
    {
        // Lowest byte first: 100 becomes 64 00 00 00. The cast to unsigned keeps the shift plain
        // for negative values, so -3 becomes FD FF FF FF.
        for (int i = 0; i < 4; ++i)
            bytes += char(quint32(v) >> (8 * i));
    }
    // The text has no length in front of it. The tests vary it to see which headers are accepted.
    void header(const char* text = "ZembrioResources")
    {
        bytes += text;
        int32(100);
    }
    // The start shared by folders and files: version, length in bytes, then the name. Called by
    // itself it begins an entry that the test can leave unfinished.
    void name(const QByteArray& text, qint32 version = 100)
    {
        int32(version);
        int32(qint32(text.size()));
        bytes += text;
    }
    // The count is written as given and checked against nothing. The children are the entries
    // written next, each with its own subtree before its next sibling, so a test can also promise
    // more than it delivers.
    void folder(const QByteArray& folderName, qint32 children, qint32 version = 100)
    {
        name(folderName, version);
        bytes += char(1);
        int32(children);
    }
    void file(const QByteArray& fileName, const QByteArray& content, qint32 version = 100)
    {
        name(fileName, version);
        bytes += char(0);
        int32(qint32(content.size()));
        bytes += content;
    }
};

// Reads from the reader's present position and leaves it at the end. Only Eof ends the loop, so a
// reader that stopped moving forward would hang the test.
QStringList allLines(const Ref<textinputstreamfo>& reader)
{
    QStringList lines;
    while (!reader->Eof())
        lines.append(reader->readline());
    return lines;
}

// Goes through a real file on disk, as openfile takes a folder item and not bytes. A refused file
// comes back as a null reference, which the callers test for.
Ref<foitem> openPacked(const QByteArray& bytes)
{
    const Ref<FolderItem> file = emptyFolder(QStringLiteral("packed"))->Child(QStringLiteral("ZembrioResources"));
    writeFile(file->NativePath(), bytes);
    return fomodule::openfile(file);
}

} // namespace

TEST(TextLineReader, LinesOfATextHeldInMemory)
{
    struct Case {
        QByteArray text;
        QStringList lines;
    };
    // The expected lines fit one rule: a line runs to the first CR or LF, and the whole run of CR
    // and LF after it is passed over. So "a\n\nb" has no empty line in the middle, while "\na"
    // starts with one and "\r\n\r\n" is a single empty line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\n\nb", {"a", "b"}},
        {"\na", {"", "a"}},
        {"\r\n\r\n", {""}},
        {"Grüße\n", {"Grüße"}},
    };
    for (const Case& c : cases) {
        auto reader = New<textinputstreamfo>();
        reader->Createfromdata(c.text);
        EXPECT_EQ(allLines(reader), c.lines) << c.text.toStdString();
        EXPECT_TRUE(reader->Eof());
        // QString compares null and empty as equal, so this holds for either.
        EXPECT_EQ(reader->readline(), QString());
        // readAll gives the whole text again although the lines have used it up, so it does not
        // depend on the position.
        EXPECT_EQ(reader->readAll(), c.text);
    }
    const Ref<FolderItem> missing = emptyFolder(QStringLiteral("lines"))->Child(QStringLiteral("none.txt"));
    EXPECT_TRUE(New<textinputstreamfo>(missing)->Eof());
}

TEST(PackedResources, TheTreeAndItsContents)
{
    PackedWriter w;
    // The letter case is swapped on purpose: the header must match without regard to case.
    w.header("zembrioRESOURCES");
    // Four entries follow, but a.txt belongs to "texts", so the root counts only three.
    w.folder("root", 3);
    w.file("messages.txt", "REPEAT:\r\nk\r\nv\r\n#\r\n");
    w.folder("texts", 1);
    w.file("a.txt", "one");
    w.folder("empty", 0);
    const Ref<foitem> root = openPacked(w.bytes);
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->directory);
    ASSERT_EQ(root->item.size(), 4); // slot 0 and three children
    EXPECT_FALSE(root->item[0]);

    const Ref<foitem> messages = root->Child(QStringLiteral("MESSAGES.txt"));
    EXPECT_TRUE(messages->exists);
    EXPECT_EQ(messages->mode, 0);
    EXPECT_EQ(allLines(messages->openastextfilefo()), (QStringList{"REPEAT:", "k", "v", "#"}));
    EXPECT_EQ(root->Child(QStringLiteral("texts"))->Child(QStringLiteral("a.txt"))->stream->readall(), "one");
    EXPECT_EQ(root->Child(QStringLiteral("empty"))->item.size(), 1);

    // A name that is not in the folder gives an item and not null, so callers must look at exists.
    const Ref<foitem> missing = root->Child(QStringLiteral("nothing.txt"));
    EXPECT_FALSE(missing->exists);
    EXPECT_EQ(missing->name, QStringLiteral("nothing.txt"));
}

TEST(PackedResources, FilesThatAreRefusedOrCutShort)
{
    PackedWriter badHeader;
    // As long as the real header, 16 bytes, so only the text can be the reason for the refusal.
    // The next case is shorter than a header.
    badHeader.header("NotTheResources!");
    badHeader.folder("root", 0);
    EXPECT_FALSE(openPacked(badHeader.bytes));
    EXPECT_FALSE(openPacked("Zembrio"));

    PackedWriter newerRoot;
    newerRoot.header();
    // Version 101 on the root refuses the whole file, whereas on a child it only ends the folder.
    newerRoot.folder("root", 0, 101);
    EXPECT_FALSE(openPacked(newerRoot.bytes));

    // A child of a newer version ends its folder; versions of 100 and below,
    // 0 and negative ones included, are read.
    PackedWriter newerChild;
    newerChild.header();
    newerChild.folder("root", 4);
    newerChild.file("old.txt", "a", -3);
    newerChild.file("zero.txt", "b", 0);
    newerChild.file("new.txt", "c", 101);
    newerChild.file("after.txt", "d");
    Ref<foitem> root = openPacked(newerChild.bytes);
    ASSERT_TRUE(root);
    // Slot 0, old.txt and zero.txt. after.txt has a readable version but is lost, because reading
    // stops at new.txt.
    EXPECT_EQ(root->item.size(), 3);
    EXPECT_EQ(root->item[2]->name, QStringLiteral("zero.txt"));

    // Counts and lengths beyond the end of the file.
    PackedWriter tooLong;
    tooLong.header();
    tooLong.folder("root", 2);
    tooLong.file("whole.txt", "x");
    tooLong.name("cut.txt");
    tooLong.bytes += char(0);
    // Promises 1,073,741,824 bytes of content with none behind them. The entry is dropped and the
    // one before it stays.
    tooLong.int32(1 << 30);
    root = openPacked(tooLong.bytes);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->item.size(), 2);
    EXPECT_EQ(root->item[1]->name, QStringLiteral("whole.txt"));

    PackedWriter manyChildren;
    manyChildren.header();
    manyChildren.folder("root", 2000000000);
    manyChildren.file("only.txt", "x");
    root = openPacked(manyChildren.bytes);
    ASSERT_TRUE(root);
    // The entries found decide the size, not the promised count of 2,000,000,000.
    EXPECT_EQ(root->item.size(), 2);
}

TEST(PackedResources, TheResourcesFolderWinsNameByName)
{
    TestBundle bundle;
    // Without a packed file, a resource that is not in the folder is nothing.
    EXPECT_FALSE(Globals::inResources(QStringLiteral("messages.txt")));

    // Both places get the same name with different contents, so the text read shows which one was
    // chosen.
    writeFile(bundle.resources() + QStringLiteral("/messages.txt"), "from the folder\n");
    PackedWriter w;
    w.header();
    w.folder("Resources", 1);
    w.file("messages.txt", "from the packed file\n");
    // Written after a lookup that found nothing; that result must not be remembered for the
    // lookups below.
    writeFile(bundle.resources() + QStringLiteral("/ZembrioResources"), w.bytes);

    Ref<foitem> found = Globals::inResources(QStringLiteral("messages.txt"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mode, 1);
    EXPECT_EQ(allLines(found->openastextfilefo()), QStringList{"from the folder"});

    // With the loose file gone the same name must now come from the packed file, so the choice is
    // made at each lookup.
    QFile::remove(bundle.resources() + QStringLiteral("/messages.txt"));
    found = Globals::inResources(QStringLiteral("messages.txt"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mode, 0);
    EXPECT_EQ(allLines(found->openastextfilefo()), QStringList{"from the packed file"});

    found = Globals::inResources(QStringLiteral("dict.txt"));
    ASSERT_TRUE(found);
    // Once there is a packed file, an unknown name gives an item that does not exist, where the
    // first lookup above gave null.
    EXPECT_FALSE(found->exists);

    EXPECT_EQ(Globals::inResourcesFolderitem(QStringLiteral("images"))->NativePath(),
              bundle.resources() + QStringLiteral("/images"));
}

TEST(PackedResources, OutsideABundleTheWalkFails)
{
    platform::SetExecutableDirectory("/");
    // EXPECT and not ASSERT, so that a failure still reaches the next line and "/" does not stay
    // set for later tests.
    EXPECT_THROW(Globals::inResourcesFolderitem(QStringLiteral("messages.txt")), platform::MissingObjectException);
    platform::SetExecutableDirectory({});
}
