// The file item wrapper over disk items and packed resource entries.
#include "base/files/foitem.h"

#include "base/records/bmstream.h"
#include "base/system/systemqueries.h"
#include "recordtest.h"
#include "base/files/fomodule.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "base/records/textinputstreamfo.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// PNG keeps colours exactly, so a test can compare a decoded pixel with the colour filled in here.
QByteArray pngBytes()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A packed file: root "Res" holding the folder "images" (with "a.png"),
// "t.txt", the empty "z" and the file "IMAGES".
QByteArray packedFile()
{
    // Entries are written depth first. Each has the number 1, its name with the length in front,
    // and a flag byte: 0 is followed by the content's length and bytes, 1 by the number of
    // children. The children come right after their folder.
    RecordBytes b;
    const auto name = [&](const char* n) { b.i32(qsizetype(strlen(n))).raw(n); };
    const auto file = [&](const char* n, const QByteArray& content) {
        b.i32(1);
        name(n);
        b.i8(0).i32(content.size()).raw(content);
    };
    const auto folder = [&](const char* n, int children) {
        b.i32(1);
        name(n);
        b.i8(1).i32(children);
    };
    b.raw("ZembrioResources").i32(1);
    // The count must match the direct children that follow: images, t.txt, z and IMAGES. The entry
    // a.png belongs to the count of images, so adding an entry means raising the number of its own
    // folder.
    folder("Res", 4);
    folder("images", 1);
    file("a.png", pngBytes());
    file("t.txt", "line one\nline two\n");
    file("z", "");
    // Differs from the folder "images" in letter case alone, to show which of the two a lookup
    // finds.
    file("IMAGES", "second of the same name");
    return b.bytes;
}

Ref<foitem> openPacked()
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("packed"));
    writeFile(folder->NativePath() + QStringLiteral("/ZembrioResources"), packedFile());
    return fomodule::openfile(folder->Child(QStringLiteral("ZembrioResources")));
}

} // namespace

TEST(FileItems, DiskFoldersWrapTheirVisibleSubtreeOnce)
{
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("wrapped"));
    const QString root = folder->NativePath();
    writeFile(root + QStringLiteral("/.hidden"), "h");
    writeFile(root + QStringLiteral("/b.txt"), "bee");
    QDir().mkpath(root + QStringLiteral("/sub"));
    writeFile(root + QStringLiteral("/sub/c.txt"), "c");

    const Ref<foitem> wrapped = fomodule::newfoitem(folder);
    EXPECT_EQ(wrapped->mode, 1);
    EXPECT_TRUE(wrapped->directory);
    // Two, because the hidden file is left out and c.txt counts for its own folder.
    EXPECT_EQ(wrapped->Count(), 2);
    // Children are numbered from 1; place 0 stays empty.
    EXPECT_FALSE(wrapped->item[0]);
    EXPECT_EQ(wrapped->item[1]->name, QStringLiteral("b.txt"));
    EXPECT_EQ(wrapped->item[2]->Count(), 1);
    EXPECT_EQ(wrapped->item[1]->Count(), 0);
    // Folders come back as the same wrapper; files are wrapped anew.
    EXPECT_EQ(fomodule::newfoitem(folder), wrapped);
    EXPECT_EQ(wrapped->Child(QStringLiteral("sub")), wrapped->item[2]);
    // Compare files by name or content and not by reference: each lookup gives another wrapper for
    // the same file.
    EXPECT_NE(wrapped->Child(QStringLiteral("b.txt")), wrapped->item[1]);
    EXPECT_EQ(wrapped->item[2]->parent(), wrapped);

    // A name that is not there still gives a wrapper, with exists false, so callers test that flag
    // and not the reference.
    const Ref<foitem> missing = wrapped->Child(QStringLiteral("later.txt"));
    EXPECT_EQ(missing->mode, 1);
    EXPECT_FALSE(missing->exists);
    EXPECT_FALSE(missing->bmstream());
    writeFile(root + QStringLiteral("/later.txt"), "now");
    EXPECT_FALSE(missing->bmstream()); // fixed when it was wrapped
    // The list of children is fixed at wrapping as well: later.txt is on disk by now but is not
    // counted.
    EXPECT_EQ(wrapped->Count(), 2);

    const Ref<bmStream> content = wrapped->Child(QStringLiteral("b.txt"))->bmstream();
    ASSERT_TRUE(content);
    // Asking for more than there is gives the three bytes available.
    EXPECT_EQ(content->Read(10), QByteArray("bee"));
    const Ref<foitem> b = wrapped->item[1];
    b->Delete();
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/b.txt")));
    // Delete removes the file but leaves the wrapper's flag as it was, so exists tells nothing
    // about the disk afterwards.
    EXPECT_TRUE(b->exists);
    EXPECT_EQ(wrapped->item[2]->absolutepathd(), libpaths::AbsolutePathd(New<FolderItem>(root + QStringLiteral("/sub"))));
    EXPECT_THROW(foitem(Ref<FolderItem>()), platform::MissingObjectException);
}

TEST(FileItems, PackedEntriesFindReadAndName)
{
    const Ref<foitem> root = openPacked();
    ASSERT_TRUE(root);
    // Paths inside a packed file begin with the root's name and join their parts with colons, as
    // in "Res:images:a.png".
    EXPECT_EQ(root->absolutepathd(), QStringLiteral("Res"));
    EXPECT_FALSE(root->parent());
    // Letter case aside; of two children whose names differ only in letter
    // case, the first.
    const Ref<foitem> images = root->Child(QStringLiteral("Images"));
    EXPECT_EQ(images, root->item[1]);
    EXPECT_EQ(images->name, QStringLiteral("images"));
    EXPECT_EQ(images->parent(), root);
    EXPECT_EQ(images->Child(QStringLiteral("a.png"))->absolutepathd(), QStringLiteral("Res:images:a.png"));

    // An absent entry knows its parent and its path but has no stream, and it is not added to the
    // folder's children. Its bmstream is null, while opening it as text throws.
    const Ref<foitem> absent = images->Child(QStringLiteral("none.png"));
    EXPECT_FALSE(absent->exists);
    EXPECT_FALSE(absent->stream);
    EXPECT_FALSE(absent->bmstream());
    EXPECT_EQ(absent->absolutepathd(), QStringLiteral("Res:images:none.png"));
    EXPECT_EQ(images->Count(), 1);
    EXPECT_EQ(absent->parent(), images);
    EXPECT_THROW(absent->openastextfilefo(), platform::MissingObjectException);

    // Windows read their own bytes, however they alternate.
    const Ref<foitem> text = root->Child(QStringLiteral("t.txt"));
    // Taken by number, because a lookup by name would find the folder "images" first.
    const Ref<foitem> same = root->item[4];
    // Both entries lie in the same packed file. Reading them in turn, twice, shows that neither
    // moves the other's position and that a repeated read gives the full content again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(text->stream->readall(), QByteArray("line one\nline two\n"));
        EXPECT_EQ(same->stream->readAllmb()->Bytes(), QByteArray("second of the same name"));
    }
    // An empty entry has a stream of length 0, where an absent one or a folder has none to read.
    EXPECT_EQ(root->Child(QStringLiteral("z"))->bmstream()->Length(), 0);
    EXPECT_EQ(text->openastextfilefo()->readline(), QStringLiteral("line one"));
    EXPECT_EQ(text->Count(), 0);

    const Ref<Pocture> picture = images->Child(QStringLiteral("a.png"))->Pocture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pv->image().pixel(1, 1), qRgb(1, 2, 3));
    // Content that is no image gives null, and so does a folder; neither throws.
    EXPECT_FALSE(text->Pocture());
    EXPECT_FALSE(images->Pocture());

    // Copies of a window: a temporary file and a copy into a folder.
    const Ref<FolderItem> temporary = text->Createtemporaryfile();
    ASSERT_TRUE(temporary);
    EXPECT_EQ(temporary->Name(), QStringLiteral("tempfile"));
    EXPECT_EQ(fileBytes(temporary->NativePath()), QByteArray("line one\nline two\n"));
    // The first temporary file still exists, so the second gets a number added to its name.
    EXPECT_EQ(text->Createtemporaryfile()->Name(), QStringLiteral("tempfile_2"));
    EXPECT_EQ(text->openastextfiledep()->ReadLine(), QStringLiteral("line one"));
    EXPECT_FALSE(images->Createtemporaryfile());
    const Ref<FolderItem> destination = emptyFolder(QStringLiteral("copies"));
    text->CopyFileTo(destination);
    EXPECT_EQ(fileBytes(destination->NativePath() + QStringLiteral("/t.txt")), QByteArray("line one\nline two\n"));
    EXPECT_THROW(text->CopyFileTo(nullptr), platform::MissingObjectException);
    // A folder returns without an error even for a null destination, while a file entry throws
    // there.
    EXPECT_NO_THROW(images->CopyFileTo(nullptr)); // nothing to copy
}
