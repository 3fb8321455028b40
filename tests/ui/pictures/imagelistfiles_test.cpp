// The image list panel's files: the image playlist written to a ".zipl"
// file byte for byte, read back with its slideshow set-up, refused files
// with their messages, the save that writes nothing when its chooser is
// cancelled and keeps the old file when writing fails, and picture files
// and folders added to the panel's list.
#include "tests/ui/pictures/imagelisttest.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/bridge/filemod.h"
#include "model/lists/songlistsview.h"
#include "model/records/playlistrecords.h"
#include "platform/usercancel.h"
#include "tests/platform/qstring_printer.h"
#include "ui/kit/menus/dmenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace imagelisttest;

namespace {

// As the program's: a list with a picture panel holds pictures.
class PictureListsView : public SongListsView {
public:
    bool showsWeb(const Ref<songListsc>& list) const override { return bool(list->weblist); }
};

// Each test drives a built library panel against files in a temporary folder of its own.
// fillPlaylist puts entries into the panel's image playlist, SavePlaylist and OpenPlaylist move
// them to and from disk, and playlistTitles shows what arrived. answerChooser stands in for the
// file chooser and notes each proposed name in asked. The lists view, the picture extensions and
// the cancel source are shared by the whole program, so TearDown puts them back.
class ImageListFiles : public imagelisttest::Fixture {
protected:
    void SetUp() override
    {
        imagelisttest::Fixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        shown = panel(800, 500, 2);
        savedView = setSongListsView(&pictureLists);
        savedExtensions = filemod::fileExtensionsImage;
        // With "jpg" alone accepted, a text file in an added folder has to be passed over.
        filemod::fileExtensionsImage = {QStringLiteral("jpg")};
    }
    void TearDown() override
    {
        // The view goes back before pictureLists is destroyed with the fixture; otherwise the
        // shared pointer would outlive its object.
        setSongListsView(savedView);
        filemod::fileExtensionsImage = savedExtensions;
        // A test may install a source that refers to its own local counter, which is gone once the
        // test body ends.
        platform::SetUserCancelledSource(nullptr);
        imagelisttest::Fixture::TearDown();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    Ref<platform::FolderItem> item(const QString& name) const { return New<platform::FolderItem>(path(name)); }
    // A file that cannot be opened reads as empty, so a test that compares contents should first
    // make sure it got some bytes.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The header of an image playlist file with that text and version.
    static QByteArray header(const QByteArray& text, qint32 version)
    {
        QByteArray bytes;
        // A two-byte length, high byte first, comes before the text, and the version follows in
        // four bytes in the same order: the 16 letters of "zembrio_imgplist" give 00 10, and
        // version 100 gives 00 00 00 64.
        bytes.append(char(text.size() >> 8)).append(char(text.size() & 0xFF)).append(text);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((quint32(version) >> shift) & 0xFF));
        return bytes;
    }
    void fillPlaylist(const QStringList& titles)
    {
        QList<Ref<plit>> entries;
        for (const QString& title : titles)
            entries << entry(title);
        // The entries are replaced behind the list's back, so it has to load again before its rows
        // agree with the playlist.
        shown->plist->Current->playlist->itemvalue = entries;
        shown->plist->Load(-1);
    }
    QStringList playlistTitles() const
    {
        // Read from the playlist itself and not from the rows on show, so the result does not
        // depend on a reload.
        QStringList out;
        for (const Ref<plit>& e : shown->plist->Current->playlist->itemvalue)
            out << e->oso->titlevalue;
        return out;
    }
    void answerChooser(const QString& name)
    {
        // The name is copied into the function because the chooser is asked after this call has
        // returned. An empty name answers with a null item, which is how a cancelled chooser looks
        // to the panel.
        FileBrowserModule::SetChooser([this, name](const FileBrowserModule::ChooserRequest& request) {
            asked << request.suggestedName;
            return name.isEmpty() ? Ref<platform::FolderItem>() : item(name);
        });
    }

    QTemporaryDir dir;
    PictureListsView pictureLists;
    SongListsView* savedView = nullptr;
    QStringList savedExtensions;
    Ref<piclistsc> shown;
    QStringList asked;
};

TEST_F(ImageListFiles, ASavedPlaylistHasTheHeaderAndComesBackWithItsSetup)
{
    fillPlaylist({QStringLiteral("beach.jpg"), QStringLiteral("city.jpg")});
    shown->Setup()->plistWidth = 300;
    // This value and the width above are looked for again after the file is read, to show that the
    // set-up travels with the entries.
    shown->Setup()->intv[5] = 10;
    answerChooser(QStringLiteral("Holiday.zipl"));
    shown->SavePlaylist(0);
    EXPECT_EQ(asked, QStringList{"Untitled"}) << "asks once, with nothing remembered";
    EXPECT_EQ(shown->savef->Name(), QStringLiteral("Holiday.zipl"));

    const QByteArray bytes = read(path(QStringLiteral("Holiday.zipl")));
    // The text's length (0x10 is 16), the text and version 100 (0x64) form the header; the four
    // bytes after them begin the playlist's record.
    const QByteArray start = QByteArray::fromHex("0010") + QByteArray("zembrio_imgplist") +
                             QByteArray::fromHex("00000064") + QByteArray::fromHex("1A24029F");
    ASSERT_GE(bytes.size(), start.size());
    EXPECT_EQ(bytes.left(start.size()).toHex(), start.toHex());
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Holiday.zipl"})
        << "no temporary file is left";

    // Read back into a fresh playlist, set-up and all.
    shown->ClearPlaylist();
    EXPECT_TRUE(playlistTitles().isEmpty());
    // With the playlist emptied and the remembered file dropped, the titles and the name checked
    // below can come from nowhere but the opened file.
    shown->savef = nullptr;
    shown->OpenPlaylist(item(QStringLiteral("Holiday.zipl")));
    EXPECT_EQ(playlistTitles(), (QStringList{"beach.jpg", "city.jpg"}));
    // The entries are read into the library's own image playlist, so the panel still shows the
    // same view object and not a new one.
    EXPECT_EQ(shown->plist->Current, picmod::imglibplistv[0]);
    EXPECT_EQ(shown->Setup()->plistWidth, 300);
    EXPECT_EQ(shown->Setup()->intv[5], 10);
    EXPECT_EQ(shown->savef->Name(), QStringLiteral("Holiday.zipl"));
    EXPECT_EQ(shown->plistview->ActualWidth(), 256) << "not laid out until the next layout";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ImageListFiles, RefusedFilesLeaveAnEmptyPlaylistAndTheirMessage)
{
    // A valid record after a header made by hand, to vary the header.
    QByteArray record;
    {
        const QString recordFile = path(QStringLiteral("record"));
        const Ref<platform::BinaryStream> stream = platform::BinaryStream::Create(*item(QStringLiteral("record")), true);
        ASSERT_TRUE(stream);
        // The byte order has to be set before the first write; the record then has its high bytes
        // first, like the header put in front of it.
        stream->SetLittleEndian(false);
        auto list = Module2::NewEditPlaylist();
        list->itemvalue = {entry(QStringLiteral("kept.jpg"))};
        list->imgListSetupp = New<imgListSetup>();
        writers::WPlaylist(Module1::newbmstream(stream), list, 3);
        // Closed before the file is read back, so that the whole record is on disk by then.
        stream->Close();
        record = read(recordFile);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
        QStringList titles;
    };
    // Versions from 0 to 100 are tried on both sides of the limit: 0 and 100 open, 101 is refused.
    // The header text matches in any letter case. A record cut off after two bytes gives no
    // message but still leaves the playlist empty.
    const Case cases[] = {
        {"empty", QByteArray(), QStringLiteral("Not a valid zembrio image plist!"), {}},
        {"other header", header("zembrio_playlist", 100) + record, QStringLiteral("Not a valid zembrio image plist!"), {}},
        {"newer", header("zembrio_imgplist", 101) + record,
         QStringLiteral("Unable to open, Image plist version is newer!"), {}},
        {"version 0", header("zembrio_imgplist", 0) + record, QString(), {QStringLiteral("kept.jpg")}},
        {"capitals", header("ZEMBRIO_IMGPLIST", 100) + record, QString(), {QStringLiteral("kept.jpg")}},
        {"damaged record", header("zembrio_imgplist", 100) + QByteArray::fromHex("1A24"), QString(), {}},
    };
    const Ref<platform::FolderItem> remembered = item(QStringLiteral("before.zipl"));
    for (const Case& c : cases) {
        windows.messages.clear();
        // Every round starts with an old entry and an old remembered file, so an empty playlist
        // afterwards proves that opening cleared it.
        fillPlaylist({QStringLiteral("old.jpg")});
        shown->savef = remembered;
        write(path(QString::fromLatin1(c.name)), c.bytes);
        shown->OpenPlaylist(item(QString::fromLatin1(c.name)));
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        EXPECT_EQ(playlistTitles(), c.titles) << c.name;
        // Only a file that yielded entries becomes the remembered one; after the others a later
        // "Save" would still go to "before.zipl".
        EXPECT_EQ(shown->savef->Name(), c.titles.isEmpty() ? QStringLiteral("before.zipl") : QString::fromLatin1(c.name))
            << c.name;
    }
    windows.messages.clear();
    shown->OpenPlaylist(item(QStringLiteral("missing")));
    EXPECT_EQ(messages(), QStringList{"Unable to open file!"});
}

TEST_F(ImageListFiles, SaveAsCancelledWritesNothingAndAFailedSaveKeepsTheOldFile)
{
    fillPlaylist({QStringLiteral("first.jpg")});
    answerChooser(QStringLiteral("Holiday.zipl"));
    // The argument 1 acts as "Save As..." and asks even when a file is remembered; 0 acts as
    // "Save" and asks only when none is.
    shown->SavePlaylist(1);
    const QByteArray first = read(path(QStringLiteral("Holiday.zipl")));
    // A missing file reads as empty too, and the comparisons with these bytes further down would
    // then prove nothing.
    ASSERT_FALSE(first.isEmpty());

    // "Save As..." proposes the remembered name; cancelled, it writes nothing.
    fillPlaylist({QStringLiteral("second.jpg")});
    asked.clear();
    answerChooser(QString());
    shown->SavePlaylist(1);
    // The name is proposed without its extension: "Holiday.zipl" is offered as "Holiday".
    EXPECT_EQ(asked, QStringList{"Holiday"});
    EXPECT_EQ(read(path(QStringLiteral("Holiday.zipl"))), first);
    EXPECT_EQ(shown->savef->Name(), QStringLiteral("Holiday.zipl"));

    // "Save" with the file remembered asks nothing and replaces it.
    asked.clear();
    shown->SavePlaylist(0);
    EXPECT_TRUE(asked.isEmpty());
    // The playlist has held "second.jpg" since before the cancelled save, so different bytes mean
    // that this save really wrote.
    EXPECT_NE(read(path(QStringLiteral("Holiday.zipl"))), first);

    // A name without extension writes its ".zipl" and stays remembered.
    answerChooser(QStringLiteral("Trip"));
    shown->SavePlaylist(1);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Trip.zipl"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Trip"))));
    // The extension is added for the writing alone, so the remembered item keeps the name exactly
    // as it was chosen.
    EXPECT_EQ(shown->savef->Name(), QStringLiteral("Trip"));

    // Nothing remembered and the chooser cancelled: nothing, no message.
    shown->savef = nullptr;
    answerChooser(QString());
    shown->SavePlaylist(0);
    EXPECT_TRUE(messages().isEmpty());

    // A folder that takes no new file: the message, the old file intact.
    const QByteArray before = read(path(QStringLiteral("Holiday.zipl")));
    // Mode 0500 stops entries from being made or renamed in the folder, but not writing into a
    // file that is already there. The save therefore fails only because it goes through a new file
    // first, and that is what keeps the old one whole.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
    // For root access reports the folder as writable whatever its mode, and the two checks below
    // are then left out.
    const bool enforced = ::access(QFile::encodeName(dir.path()).constData(), W_OK) != 0;
    shown->savef = item(QStringLiteral("Holiday.zipl"));
    fillPlaylist({QStringLiteral("third.jpg")});
    shown->SavePlaylist(0);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    // The folder's mode is already back at this point, so the rest of the test can write there and
    // the temporary folder can be removed.
    if (enforced) {
        EXPECT_EQ(messages(), QStringList{"Unable to save playlist!"});
        EXPECT_EQ(read(path(QStringLiteral("Holiday.zipl"))), before);
    }
    // Under root the folder's mode is not enforced: a target that is a
    // folder cannot be replaced by a file either.
    windows.messages.clear();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Box.zipl")));
    // The save adds ".zipl" to "Box" and so runs into the folder just made under that name.
    shown->savef = item(QStringLiteral("Box"));
    shown->SavePlaylist(0);
    EXPECT_EQ(messages(), QStringList{"Unable to save playlist!"});
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Box.zipl"))).isDir());
}

TEST_F(ImageListFiles, AddedFilesAndFoldersJoinTheListBreadthFirst)
{
    QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("A/B")));
    QImage pixel(4, 4, QImage::Format_RGB32);
    pixel.fill(qRgb(10, 20, 30));
    // The dot file has an accepted extension and real picture data, so its name is the only thing
    // that can keep it out.
    for (const char* name : {"A/a1.jpg", "A/B/b1.jpg", "c.jpg", "A/.hidden.jpg"})
        ASSERT_TRUE(pixel.save(path(QString::fromLatin1(name)), "JPG"));
    write(path(QStringLiteral("A/notes.txt")), "text");
    const Ref<songListsc> list = shown->list.Get();
    const auto titles = [&] {
        QStringList out;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            out << list->plit(row)->oso->titlevalue;
        return out;
    };
    // "c.jpg" comes first although the folder was named before it: the contents of "A" queue up
    // behind the items already waiting, which gives c, then a1, and b1 from the folder below last.
    shown->addFiles({item(QStringLiteral("A")), item(QStringLiteral("c.jpg"))});
    ASSERT_EQ(list->ListCount(), 3);
    // Only the beginning is compared, so the check does not depend on whether a title keeps its
    // extension.
    EXPECT_TRUE(titles()[0].startsWith(QStringLiteral("c"))) << titles().join(", ").toStdString();
    EXPECT_TRUE(titles()[1].startsWith(QStringLiteral("a1"))) << titles().join(", ").toStdString();
    EXPECT_TRUE(titles()[2].startsWith(QStringLiteral("b1"))) << titles().join(", ").toStdString();

    // The cancel keys end the walk; what was found stays.
    int asks = 0;
    // The first two questions are answered no and the third yes, which lets one of the three files
    // in: 3 rows become 4. All three were in the list already, so a repeated file gets a row of
    // its own.
    platform::SetUserCancelledSource([&] { return ++asks > 2; });
    shown->addFiles({item(QStringLiteral("c.jpg")), item(QStringLiteral("A/a1.jpg")), item(QStringLiteral("A/B/b1.jpg"))});
    EXPECT_EQ(list->ListCount(), 4);
}

TEST_F(ImageListFiles, NewInTheOptionsMenuEmptiesThePlaylistAndSaveRefillsTheRememberedFile)
{
    fillPlaylist({QStringLiteral("one.jpg")});
    answerChooser(QStringLiteral("Keep.zipl"));
    shown->SavePlaylist(0);
    shown->StartStop(0);
    // The slideshow has to be running here, or the stop checked after "New" would show nothing.
    ASSERT_EQ(shown->running, 1);
    const Ref<DMenu> menu = shown->OptionsMenu();
    menu->SelectedItem(0);
    ASSERT_EQ(menu->text(), QStringLiteral("New"));
    shown->Event_MenuSelectionev(menu);
    EXPECT_EQ(shown->running, 0) << "the slideshow stops";
    EXPECT_TRUE(playlistTitles().isEmpty());
    // "New" forgets the entries but not the file, so the next "Save" writes the empty playlist
    // over "Keep.zipl" without asking.
    EXPECT_EQ(shown->savef->Name(), QStringLiteral("Keep.zipl"));
    shown->SavePlaylist(0);
    shown->OpenPlaylist(item(QStringLiteral("Keep.zipl")));
    EXPECT_TRUE(playlistTitles().isEmpty());
    // A file without entries is still a valid playlist and opens without a message.
    EXPECT_TRUE(messages().isEmpty());
}

} // namespace
