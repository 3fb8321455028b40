// The playlist document file: its first bytes, a document of three entries
// saved and read back, a file of the older version read, files of other
// kinds and records this version refuses turned away with the document and
// the file left as they were, and a save that cannot write its file keeping
// the old file's bytes. Also the question before closing and a save from
// Default mode after a document was shown.
#include "model/lists/playlistsaveopts.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/records/bmstream.h"
#include "model/lists/playlistdocumentview.h"
#include "model/lists/plitlivie.h"
#include "model/transitions/playbackoptions.h"
#include "modeltest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The interface as the document sees it: the file a save dialog answers,
// and what the main list was asked to show.
class ScriptedDocumentView final : public PlaylistDocumentView {
public:
    Ref<FolderItem> saveFile(const Ref<FolderItem>&, const QString& suggested) override
    {
        suggestions.append(suggested);
        return answer;
    }
    void showList(const Ref<plitlivie>& view) override { shown.append(view); }

    Ref<FolderItem> answer;
    QStringList suggestions;
    QList<Ref<plitlivie>> shown;
};

class PlaylistDocumentFile : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        previousWindows = SetWindows(&windows);
        previousView = setPlaylistDocumentView(&view);
        playbackOptions::lastSavedPlaylist = nullptr;
        playbackOptions::defaultopendir = item(QString());
        Globals::MasterPlaylist = New<plitli>();
    }
    void TearDown() override
    {
        setPlaylistDocumentView(previousView);
        SetWindows(previousWindows);
        playbackOptions::lastSavedPlaylist = nullptr;
        playbackOptions::defaultopendir = nullptr;
        ModelTest::TearDown();
    }

    Ref<FolderItem> item(const QString& name) const { return New<FolderItem>(dir.filePath(name)); }
    QByteArray bytes(const QString& name) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const Ref<MessageWindow>& window : windows.messages)
            texts.append(window->text);
        return texts;
    }

    // A document of the titles, in document mode, to be saved under name.
    Ref<playlistSaveOpts> document(const QStringList& titles, const QString& name)
    {
        auto made = New<playlistSaveOpts>();
        made->mainMode = false;
        made->name = name;
        made->list = Module2::NewEditPlaylist();
        for (const QString& title : titles)
            made->list->itemvalue.append(entry(title, QStringLiteral("/music/") + title + QStringLiteral(".mp3")));
        made->listvie = New<plitlivie>(made->list);
        return made;
    }
    static QStringList titles(const playlistSaveOpts& d)
    {
        QStringList texts;
        for (const Ref<plit>& e : d.list->itemvalue)
            texts.append(e->oso->titlevalue);
        return texts;
    }

    QTemporaryDir dir;
    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    ScriptedDocumentView view;
    PlaylistDocumentView* previousView = nullptr;
};

TEST_F(PlaylistDocumentFile, ThreeEntriesSaveAndReadBackEqual)
{
    const Ref<playlistSaveOpts> saved = document({"One", "Two", "Three"}, QStringLiteral("set"));
    saved->CopyAudioFilesMode = 1;
    view.answer = item(QStringLiteral("set"));
    ASSERT_TRUE(saved->save(0, nullptr));
    EXPECT_EQ(view.suggestions, QStringList{QStringLiteral("set.zembrioplist")});

    const QByteArray file = bytes(QStringLiteral("set.zembrioplist"));
    EXPECT_EQ(file.left(23), QByteArray("\x0F\x00zembrioplaylist\x24\x1A\x66\x00", 21) + file.mid(21, 2))
        << "the length, the header text, marker 6692 and version 102";
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 21), file.size()) << "the record ends the file";
    EXPECT_EQ(saved->lastsaveopenlength, file.size());
    EXPECT_EQ(saved->savefile->NativePath(), dir.filePath(QStringLiteral("set.zembrioplist")));
    EXPECT_EQ(playbackOptions::lastSavedPlaylist, saved->savefile);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"set.zembrioplist"})
        << "no temporary file is left";
    EXPECT_TRUE(saved->saved());

    auto read = New<playlistSaveOpts>();
    ASSERT_TRUE(read->Open(item(QStringLiteral("set.zembrioplist"))));
    EXPECT_FALSE(read->mainMode);
    EXPECT_EQ(read->name, QStringLiteral("set"));
    EXPECT_EQ(titles(*read), (QStringList{"One", "Two", "Three"}));
    EXPECT_EQ(read->CopyAudioFilesMode, 1);
    EXPECT_EQ(read->lastsaveopenlength, file.size());
    ASSERT_FALSE(view.shown.isEmpty());
    EXPECT_EQ(view.shown.last(), read->listvie) << "the main list shows the document";
    EXPECT_TRUE(read->saved());
    read->list->itemvalue.removeLast();
    read->list->itemvalue.append(entry(QStringLiteral("Four")));
    EXPECT_FALSE(read->saved()) << "a changed entry needs saving";
}

TEST_F(PlaylistDocumentFile, AFileOfTheOlderVersionReads)
{
    // Version 101 has no preset grid: the entries of a 102 file, the grid
    // left off and the end offset set to the shorter record.
    const Ref<playlistSaveOpts> empty = document({}, QStringLiteral("e"));
    view.answer = item(QStringLiteral("e"));
    ASSERT_TRUE(empty->save(0, nullptr));
    const qsizetype gridBytes = bytes(QStringLiteral("e.zembrioplist")).size() - 33;
    const Ref<playlistSaveOpts> two = document({"Old A", "Old B"}, QStringLiteral("o"));
    view.answer = item(QStringLiteral("o"));
    ASSERT_TRUE(two->save(0, nullptr));
    QByteArray old = bytes(QStringLiteral("o.zembrioplist"));
    old.chop(gridBytes);
    qToLittleEndian<qint16>(101, old.data() + 19);
    qToLittleEndian<qint32>(qint32(old.size()), old.data() + 21);
    write(QStringLiteral("old.zembrioplist"), old);

    auto read = New<playlistSaveOpts>();
    ASSERT_TRUE(read->Open(item(QStringLiteral("old.zembrioplist"))));
    EXPECT_EQ(titles(*read), (QStringList{"Old A", "Old B"}));
    EXPECT_FALSE(read->list->plainpreset[0][0]);
}

TEST_F(PlaylistDocumentFile, FilesItCannotReadAreRefusedAndLeftAlone)
{
    const Ref<playlistSaveOpts> valid = document({"A"}, QStringLiteral("v"));
    view.answer = item(QStringLiteral("v"));
    ASSERT_TRUE(valid->save(0, nullptr));
    const QByteArray good = bytes(QStringLiteral("v.zembrioplist"));

    struct Case {
        const char* what;
        QByteArray content;
    };
    QByteArray marker = good;
    qToLittleEndian<qint16>(6693, marker.data() + 17);
    QByteArray version = good;
    qToLittleEndian<qint16>(103, version.data() + 19);
    QByteArray longer = good;
    longer.replace(0, 17, QByteArray("\x10\x00zembrioplaylistx", 18));
    const Case cases[] = {
        {"another header text", QByteArray("\x0D\x00zembriolibrary", 15) + good.mid(17)},
        {"the header followed by more", longer},
        {"marker 6693", marker},
        {"version 103", version},
        {"no record", good.left(17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(QStringLiteral("bad.zembrioplist"), c.content);
        const Ref<playlistSaveOpts> shown = document({"Kept 1", "Kept 2"}, QStringLiteral("shown"));
        shown->savefile = item(QStringLiteral("v.zembrioplist"));
        const Ref<plitli> before = shown->list;
        windows.messages.clear();

        EXPECT_FALSE(shown->Open(item(QStringLiteral("bad.zembrioplist"))));
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Not a valid Zembrio playlist file!")});
        EXPECT_EQ(shown->list, before);
        EXPECT_EQ(shown->name, QStringLiteral("shown"));
        EXPECT_EQ(shown->savefile->NativePath(), dir.filePath(QStringLiteral("v.zembrioplist")));
        EXPECT_FALSE(playbackOptions::lastSavedPlaylist &&
                     playbackOptions::lastSavedPlaylist->Name() == QLatin1String("bad.zembrioplist"));

        // A save afterwards goes to the document's own file, never over the
        // refused one.
        ASSERT_TRUE(shown->save(0, nullptr));
        EXPECT_EQ(bytes(QStringLiteral("bad.zembrioplist")), c.content);
    }
}

TEST_F(PlaylistDocumentFile, ASaveThatCannotWriteKeepsTheOldFile)
{
    const Ref<playlistSaveOpts> d = document({"A", "B"}, QStringLiteral("keep"));
    view.answer = item(QStringLiteral("keep"));
    ASSERT_TRUE(d->save(0, nullptr));
    const QByteArray old = bytes(QStringLiteral("keep.zembrioplist"));
    d->list->itemvalue.append(entry(QStringLiteral("C")));

    // A folder that is gone: the temporary file cannot be made.
    auto elsewhere = document({"X"}, QStringLiteral("gone"));
    elsewhere->savefile = item(QStringLiteral("missing/gone.zembrioplist"));
    EXPECT_FALSE(elsewhere->save(0, nullptr));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Unable to create file!")});

    // A file-size limit below the new file: the write fails half way.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 40;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = d->save(0, nullptr);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_FALSE(written);
    EXPECT_EQ(messages().size(), 2);
    EXPECT_EQ(bytes(QStringLiteral("keep.zembrioplist")), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.zembrioplist"});
}

TEST_F(PlaylistDocumentFile, ASaveFromDefaultAsksForAFileInsteadOfWritingOverTheLastDocument)
{
    const Ref<playlistSaveOpts> d = document({"Doc"}, QStringLiteral("doc"));
    view.answer = item(QStringLiteral("doc"));
    ASSERT_TRUE(d->save(0, nullptr));
    const QByteArray docBytes = bytes(QStringLiteral("doc.zembrioplist"));
    d->mainMode = true; // "Default" chosen: savefile still names doc
    Globals::MasterPlaylist->itemvalue.append(entry(QStringLiteral("Main 1")));

    view.answer = nullptr; // the dialog is cancelled
    view.suggestions.clear();
    EXPECT_FALSE(d->save(0, nullptr));
    EXPECT_EQ(view.suggestions.size(), 1) << "the user is asked";
    EXPECT_EQ(bytes(QStringLiteral("doc.zembrioplist")), docBytes);

    d->mainMode = true;
    view.answer = item(QStringLiteral("main.txt"));
    ASSERT_TRUE(d->save(0, nullptr));
    EXPECT_EQ(d->name, QStringLiteral("main"));
    EXPECT_EQ(d->savefile->Name(), QStringLiteral("main.zembrioplist")) << "the extension takes the other's place";
    EXPECT_EQ(titles(*d), QStringList{"Main 1"});
    EXPECT_NE(d->list, Globals::MasterPlaylist) << "the document holds copies of the main playlist's entries";
    EXPECT_EQ(bytes(QStringLiteral("doc.zembrioplist")), docBytes);
}

TEST_F(PlaylistDocumentFile, TheQuestionBeforeClosing)
{
    struct Case {
        const char* what;
        ScriptedWindows::Reply reply;
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"Don't Save", ScriptedWindows::PressButton(0), true, false},
        {"Cancel (Escape)", ScriptedWindows::PressEscape(), false, false},
        {"Save (Return)", ScriptedWindows::PressReturn(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(dir.filePath(QStringLiteral("q.zembrioplist")));
        const Ref<playlistSaveOpts> d = document({"Unsaved"}, QStringLiteral("q"));
        d->savefile = item(QStringLiteral("q.zembrioplist")); // deleted behind its back
        windows.Script(c.reply);
        EXPECT_EQ(d->ConfirmClose(), c.closes);
        ASSERT_FALSE(windows.questions.isEmpty());
        EXPECT_EQ(windows.questions.last().message, QStringLiteral("Save changes before closing playlist q?"));
        EXPECT_EQ(QFile::exists(dir.filePath(QStringLiteral("q.zembrioplist"))), c.written);
    }

    // A new document without entries counts as saved: nothing is asked.
    const qsizetype asked = windows.questions.size();
    auto fresh = New<playlistSaveOpts>();
    fresh->menuNew();
    EXPECT_EQ(fresh->name, QStringLiteral("Untitled"));
    fresh->mainPlaylist();
    EXPECT_TRUE(fresh->mainMode);
    EXPECT_EQ(windows.questions.size(), asked);
    EXPECT_EQ(view.shown.last(), nullptr) << "the main playlist is shown";
}

} // namespace

namespace {

// The audio files beside a document: a save with the mode on copies each
// entry's file into "Party Audio Files" and names it in the song; a second
// save copies and deletes nothing; two records of one file get a copy each;
// a copy whose entry left goes at the next save, while a file the user put
// there, a hidden file and a missing entry's song are left alone; opening
// points the entries at their copies; the mode off clears the copy names.
TEST_F(PlaylistDocumentFile, AudioFilesAreCopiedBesideTheDocumentAndCleanedAfter)
{
    // A deleted copy is released from the engine's decoder cache first.
    const EngineBound engine;
    QDir().mkpath(dir.filePath(QStringLiteral("music")));
    for (const char* name : {"Intro.mp3", "Song.mp3"})
        write(QStringLiteral("music/") + QLatin1String(name), QByteArray("bytes of ") + name);
    const Ref<playlistSaveOpts> party = document({}, QStringLiteral("Party"));
    party->CopyAudioFilesMode = 1;
    for (const char* name : {"Intro.mp3", "Song.mp3", "Intro.mp3", "Gone.mp3"})
        party->list->itemvalue.append(
            entry(QLatin1String(name), QString::fromLatin1(QUrl::fromLocalFile(dir.filePath(QStringLiteral("music/") +
                                                                                            QLatin1String(name)))
                                                                .toEncoded())));
    view.answer = item(QStringLiteral("Party.zembrioplist"));
    ASSERT_TRUE(party->save(0, nullptr));

    const QString copies = dir.filePath(QStringLiteral("Party Audio Files"));
    const auto files = [&copies] { return QDir(copies).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase); };
    EXPECT_EQ(files(), (QStringList{"Intro.mp3", "Intro_2.mp3", "Song.mp3"}));
    QStringList names;
    for (const Ref<plit>& e : party->list->itemvalue)
        names.append(e->oso->rare().name2);
    EXPECT_EQ(names, (QStringList{"Intro.mp3", "Song.mp3", "Intro_2.mp3", QString()}));
    EXPECT_EQ(party->nameList, (QStringList{"Intro.mp3", "Song.mp3", "Intro_2.mp3"}));

    // Unchanged, a save copies nothing; a user's file and a hidden one stay
    // when the song entry that had "Song.mp3" leaves.
    write(QStringLiteral("Party Audio Files/mine.mp3"), "mine");
    write(QStringLiteral("Party Audio Files/.hidden"), "x");
    ASSERT_TRUE(party->save(0, nullptr));
    EXPECT_EQ(files(), (QStringList{".hidden", "Intro.mp3", "Intro_2.mp3", "mine.mp3", "Song.mp3"}));
    party->list->itemvalue.removeAt(1);
    ASSERT_TRUE(party->save(0, nullptr));
    EXPECT_EQ(files(), (QStringList{".hidden", "Intro.mp3", "Intro_2.mp3", "mine.mp3"}));

    // Opening points each entry with a copy name at its copy.
    auto read = New<playlistSaveOpts>();
    ASSERT_TRUE(read->Open(item(QStringLiteral("Party.zembrioplist"))));
    ASSERT_EQ(read->list->itemvalue.size(), 3);
    EXPECT_EQ(read->list->itemvalue[0]->oso->path1, copies + QStringLiteral("/Intro.mp3"));
    EXPECT_EQ(read->list->itemvalue[1]->oso->path1, copies + QStringLiteral("/Intro_2.mp3"));
    EXPECT_EQ(read->list->itemvalue[2]->oso->path1, party->list->itemvalue[2]->oso->path1);

    // The mode off clears the copy names and touches no file.
    read->CopyAudioFilesMode = 0;
    ASSERT_TRUE(read->save(0, nullptr));
    for (const Ref<plit>& e : read->list->itemvalue)
        EXPECT_TRUE(e->oso->rare().name2.isEmpty());
    EXPECT_EQ(files(), (QStringList{".hidden", "Intro.mp3", "Intro_2.mp3", "mine.mp3"}));
}

} // namespace
