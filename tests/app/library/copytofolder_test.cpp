// The copy to folder run: artist and album tags name folder levels only
// inside the base folder, by each of the four schemes; albums shared by
// artists go under "VA"; an identical file in the target is not copied
// again; a source is deleted only when its copy holds its bytes, and the
// tidying after it removes ".DS_" files and emptied folders of the source's
// own folder and nothing else.
#include "app/library/copytofolder.h"
#include "tests/app/library/librarytest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <sys/resource.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class CopyToFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshProgram();
        QDir().mkpath(path(QStringLiteral("library/in")));
        QDir().mkpath(path(QStringLiteral("base")));
        base = New<FolderItem>(path(QStringLiteral("base")));
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // An entry of a file written under library/in.
    Ref<plit> entry(const QString& name, const QString& artist, const QString& album,
                    const QByteArray& bytes = QByteArray("audio"))
    {
        const QString file = path(QStringLiteral("library/in/") + name);
        write(file, bytes);
        auto song = New<Song>();
        song->path(QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()));
        auto made = New<plit>(song);
        made->Artist(artist);
        made->Album(album);
        return made;
    }
    // Every file below the temporary folder, relative to it.
    QStringList allFiles() const
    {
        QStringList found;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir(dir.path()).relativeFilePath(it.next()));
        found.sort();
        return found;
    }
    copytofolder::Counts run(const QList<Ref<plit>>& entries, const copytofolder::Options& options)
    {
        return copytofolder::run(entries, base, options, nullptr, nullptr);
    }

    QTemporaryDir dir;
    Ref<FolderItem> base;
};

TEST(CopyToFolderNames, TagsBecomeOneSafeLevel)
{
    const QString unknown = QStringLiteral("Unknown Artist");
    const struct {
        QString tag;
        QString level;
    } cases[] = {
        {QStringLiteral("AC/DC"), QStringLiteral("AC-DC")},
        {QStringLiteral("Live: 1977"), QStringLiteral("Live- 1977")},
        {QString::fromUtf8("a\0b", 3), QStringLiteral("ab")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral("../../etc"), QStringLiteral("-..-etc")},
        {QStringLiteral("Mr. Oizo"), QStringLiteral("Mr. Oizo")},
        {QString(), unknown},
        {QStringLiteral("."), unknown},
        {QStringLiteral(".."), unknown},
        {QStringLiteral("/"), QStringLiteral("-")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copytofolder::levelName(c.tag, unknown), c.level) << c.tag.toStdString();
}

TEST_F(CopyToFolder, EachSchemeFilesTheSongInsideTheBaseFolder)
{
    const struct {
        std::int64_t scheme;
        QString artist;
        QString album;
        QString copied;
    } cases[] = {
        {0, QStringLiteral("AC/DC"), QStringLiteral("Powerage"), QStringLiteral("base/AC-DC - Powerage/s.mp3")},
        {1, QStringLiteral("AC/DC"), QStringLiteral("../.."), QStringLiteral("base/AC-DC/-../s.mp3")},
        {1, QStringLiteral(".."), QStringLiteral(".."), QStringLiteral("base/Unknown Artist/Unknown Album/s.mp3")},
        {2, QStringLiteral("../../library"), QStringLiteral("x"), QStringLiteral("base/-..-library/s.mp3")},
        {3, QStringLiteral("a"), QStringLiteral("/tmp"), QStringLiteral("base/-tmp/s.mp3")},
        {0, QString(), QString(), QStringLiteral("base/Unknown Artist - Unknown Album/s.mp3")},
    };
    for (const auto& c : cases) {
        QDir(path(QStringLiteral("base"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("base")));
        copytofolder::Options options;
        options.scheme = c.scheme;
        const copytofolder::Counts counts = run({entry(QStringLiteral("s.mp3"), c.artist, c.album)}, options);
        EXPECT_EQ(counts.missing, 0);
        EXPECT_EQ(allFiles(), (QStringList{c.copied, QStringLiteral("library/in/s.mp3")}))
            << c.scheme << " " << c.artist.toStdString() << " / " << c.album.toStdString();
    }
}

TEST_F(CopyToFolder, TargetsOutsideTheBaseAreRefused)
{
    // A level that is a link out of the base folder is not copied into.
    QDir().mkpath(path(QStringLiteral("outside")));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("base/Linked"))));
    EXPECT_FALSE(copytofolder::liesInside(base, base->Child(QStringLiteral("Linked"))));
    copytofolder::Options options;
    options.scheme = 2;
    run({entry(QStringLiteral("s.mp3"), QStringLiteral("Linked"), QStringLiteral("x"))}, options);
    EXPECT_TRUE(QDir(path(QStringLiteral("outside"))).isEmpty());
}

TEST_F(CopyToFolder, SharedAlbumsGoUnderVariousArtistsAndDuplicatesStay)
{
    copytofolder::Options options;
    options.compilations = true;
    options.duplicates = true;
    write(path(QStringLiteral("base/Solo - Own/old.mp3")), QByteArray("three"));
    const QList<Ref<plit>> entries{
        entry(QStringLiteral("one.mp3"), QStringLiteral("A"), QStringLiteral("Hits"), QByteArray("one")),
        entry(QStringLiteral("two.mp3"), QStringLiteral("B"), QStringLiteral("Hits"), QByteArray("two")),
        entry(QStringLiteral("three.mp3"), QStringLiteral("Solo"), QStringLiteral("Own"), QByteArray("three")),
    };
    const copytofolder::Counts counts = run(entries, options);
    EXPECT_EQ(counts.missing, 0);
    EXPECT_EQ(allFiles(), (QStringList{QStringLiteral("base/Solo - Own/old.mp3"), QStringLiteral("base/VA - Hits/one.mp3"),
                                       QStringLiteral("base/VA - Hits/two.mp3"), QStringLiteral("library/in/one.mp3"),
                                       QStringLiteral("library/in/three.mp3"), QStringLiteral("library/in/two.mp3")}));
}

TEST_F(CopyToFolder, ASourceGoesOnlyWhenItsCopyIsWhole)
{
    copytofolder::Options options;
    options.deleteOriginal = true;
    const QByteArray bytes(4096, 'x');
    const QList<Ref<plit>> entries{entry(QStringLiteral("s.mp3"), QStringLiteral("A"), QStringLiteral("B"), bytes)};
    // The copy stops short at the file size limit.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const copytofolder::Counts counts = run(entries, options);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_EQ(counts.failed, 1);
    QFile source(path(QStringLiteral("library/in/s.mp3")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), bytes);
}

TEST_F(CopyToFolder, TidyingKeepsToTheSourceFolder)
{
    // The source's folder holds a ".DS_" file, an empty folder and a link
    // to a folder outside with a ".DS_" file of its own.
    write(path(QStringLiteral("library/in/.DS_Store")), "x");
    QDir().mkpath(path(QStringLiteral("library/in/empty")));
    write(path(QStringLiteral("elsewhere/.DS_Store")), "x");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("elsewhere")), path(QStringLiteral("library/in/link"))));
    write(path(QStringLiteral("library/kept/.DS_Store")), "x");
    write(path(QStringLiteral("library/kept/other.mp3")), "x");
    copytofolder::Options options;
    options.deleteOriginal = true;
    const QList<Ref<plit>> entries{entry(QStringLiteral("s.mp3"), QStringLiteral("A"), QStringLiteral("B"))};
    EXPECT_EQ(run(entries, options).failed, 0);
    Module1::cleanfold(New<FolderItem>(path(QStringLiteral("library/kept"))), 0);

    EXPECT_EQ(allFiles(), (QStringList{QStringLiteral("base/A - B/s.mp3"), QStringLiteral("elsewhere/.DS_Store"),
                                       QStringLiteral("library/kept/other.mp3")}));
    // The link itself is not a ".DS_" file or an empty folder: it stays, and
    // so does its folder.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("library/in/link"))).isSymLink());
    EXPECT_TRUE(QDir(path(QStringLiteral("library"))).exists());
}

} // namespace
