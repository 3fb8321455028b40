// The notes export's file, byte for byte, with the save chooser answered by
// the test: the byte-order mark, the headers of the entries with notes and
// the two empty lines between them, the note blocks, line feeds only; a
// cancel that writes nothing; and a failure part-way that leaves the file
// that was there.
#include "app/prefmo/notesexport.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "model/songs/notes.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "ui/library/filebrowsermodule.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using platform::New;
using platform::Ref;

namespace {

const QByteArray bom = "\xEF\xBB\xBF";
const QByteArray stars = "******************************\n";
const QByteArray slashes = "//////////////////////\n";

class NotesExport : public testing::Test {
protected:
    void SetUp() override
    {
        dcst::Init();
        path = QDir::homePath() + QStringLiteral("/Notes export.txt");
        QFile::remove(path);
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) {
            asked.push_back(request);
            return answer;
        });
        answer = New<platform::FolderItem>(path);
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        dcst::Init();
    }
    // An entry of a song with the tags and, unless nullopt, notes: the
    // unsaved note's text and named notes.
    static Ref<plit> entry(const QString& title, const QString& artist, const QString& album,
                           std::optional<std::pair<QString, QList<std::pair<QString, QString>>>> notes)
    {
        auto e = New<plit>(New<Song>());
        e->SetTitle(title);
        e->Artist(artist);
        e->Album(album);
        if (notes) {
            auto box = New<notesCont>();
            box->def->s = notes->first;
            for (const auto& [name, text] : notes->second)
                box->add(name, text);
            e->Song()->notesv = box;
        }
        return e;
    }
    QByteArray written() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    // The replacement files left in the export's folder.
    static QStringList others()
    {
        return QDir::home().entryList({QStringLiteral(".ptempfile*")}, QDir::Files | QDir::Hidden);
    }

    QString path;
    std::vector<FileBrowserModule::ChooserRequest> asked;
    Ref<platform::FolderItem> answer;
};

using Notes = std::optional<std::pair<QString, QList<std::pair<QString, QString>>>>;

} // namespace

// The several-entries export for lists of entries with and without notes.
TEST_F(NotesExport, SongNotesFileHoldsTheHeadersAndBlocksOfEntriesWithNotes)
{
    const Notes none;
    const Notes emptyBox = Notes{{QString(), {}}};
    const Notes loose = Notes{{QStringLiteral("loose"), {}}};
    const Notes full = Notes{{QStringLiteral("first\nsecond line"),
                              {{QStringLiteral("Cue"), QStringLiteral("drop at 1:20")}, {QString(), QString()}}}};
    struct Case {
        const char* what;
        QList<Ref<plit>> entries;
        QByteArray bytes;
    };
    const std::vector<Case> cases{
        {"no song has notes",
         {entry("A", "B", "C", none), entry("D", "", "", none)},
         bom},
        {"an empty container: header and asterisks alone",
         {entry("Solo", "", "", emptyBox)},
         bom + "Solo\n" + stars},
        {"two entries with notes, artist and album only when set",
         {entry("One", "Artist", "Album", loose), entry("Two", "", "Late", full)},
         bom + "One\nArtist\nAlbum\n" + stars + "\nloose\n" + slashes + "\n\nTwo\nLate\n" + stars +
             "\nfirst\nsecond line\n" + slashes + "Cue\ndrop at 1:20\n" + slashes + "\n\n" + slashes},
        {"the first entry without notes: two empty lines lead",
         {entry("Bare", "", "", none), entry("Caf\u00e9", "", "", loose)},
         bom + "\n\n" + QStringLiteral("Caf\u00e9\n").toUtf8() + stars + "\nloose\n" + slashes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefmo::saveSongNotesToTextFile(c.entries);
        const QByteArray bytes = written();
        EXPECT_EQ(bytes, c.bytes);
        EXPECT_FALSE(bytes.contains('\r'));
    }
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].mode, 2) << "a file to save";
    EXPECT_EQ(asked[0].suggestedName, "Notes.txt");
    EXPECT_TRUE(others().isEmpty()) << "no temporary file is left";
}

// The one-container export: the blocks alone; without a container the mark
// alone. A cancelled choice writes nothing.
TEST_F(NotesExport, ContainerFileAndCancel)
{
    auto box = New<notesCont>();
    box->def->s = QStringLiteral("def");
    box->add(QStringLiteral("n1"), QStringLiteral("t1"));
    box->add(QStringLiteral("n2"), QStringLiteral("t2"));
    prefmo::saveNotesToTextFile(box);
    EXPECT_EQ(written(), bom + "\ndef\n" + slashes + "n1\nt1\n" + slashes + "n2\nt2\n" + slashes);

    prefmo::saveNotesToTextFile(nullptr);
    EXPECT_EQ(written(), bom);

    QFile::remove(path);
    answer = nullptr;
    prefmo::saveNotesToTextFile(box);
    prefmo::saveSongNotesToTextFile({entry("A", "", "", Notes{{QStringLiteral("x"), {}}})});
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(others().isEmpty());
}

// A missing entry or song raises part-way; the file that was there stays
// whole and no temporary file is left.
TEST_F(NotesExport, AFailurePartWayLeavesTheOldFile)
{
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old notes\n");
    }
    const Ref<plit> good = entry("Good", "", "", Notes{{QStringLiteral("kept"), {}}});
    for (const Ref<plit>& bad : {Ref<plit>(), New<plit>()}) {
        EXPECT_THROW(prefmo::saveSongNotesToTextFile({good, bad}), platform::MissingObjectException);
        EXPECT_EQ(written(), "old notes\n");
        EXPECT_TRUE(others().isEmpty());
    }
}
