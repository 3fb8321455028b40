/*
 * Creates folders, symbolic links and file copies under the first free name in a target folder,
 * and builds the names for them. The three makers hand firstFree a function that attempts one path
 * and answers 0 or errno. The file system call itself decides whether a name is taken, so there is
 * no gap between a check and the creation. A copy is first written to a temporary file, and
 * firstFree then runs on the finished file to give it its name.
 */
#include "ui/library/copier/copierfiles.h"

#include "base/common/prefmotext.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace copierfiles {

namespace {

// Enough counted names for any folder a user fills by hand.
constexpr int maxCounter = 10000;

// "name", then "name_2", "name_3" … with the counter before the extension.
QString counted(const QString& name, int counter)
{
    if (counter < 2)
        return name;
    const qsizetype point = name.lastIndexOf(QLatin1Char('.'));
    // Without a point, or with only a leading one, the counter goes to the end: ".cover" becomes
    // ".cover_2", while "a.b.mp3" with counter 3 becomes "a.b_3.mp3".
    if (point <= 0)
        return name + QLatin1Char('_') + QString::number(counter);
    return name.left(point) + QLatin1Char('_') + QString::number(counter) + name.mid(point);
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString joined(const Ref<FolderItem>& parent, const QString& name)
{
    QString path = parent->NativePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + name;
}

// Tries the free names in turn with make, which answers 0 on success or
// errno; EEXIST moves on to the next name, any other error ends the try.
Ref<FolderItem> firstFree(const Ref<FolderItem>& parent, const QString& name,
                          const std::function<int(const QByteArray&)>& make)
{
    if (!parent || name.isEmpty())
        return nullptr;
    for (int counter = 1; counter <= maxCounter; ++counter) {
        const QString path = joined(parent, counted(name, counter));
        const int error = make(native(path));
        if (error == 0)
            return New<FolderItem>(path);
        // A missing permission or a name that is too long would meet the next counter as well, so
        // the search stops here.
        if (error != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// Pass the system call directly as the argument: errno is then read before another call can
// overwrite it.
int result(int status) { return status == 0 ? 0 : errno; }

// Writes the whole source into the open file; false on any read or write
// error.
bool copyData(int from, int to, const std::function<void()>& pause)
{
    constexpr std::size_t block = 1 << 20;
    QByteArray buffer(qsizetype(block), Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), block);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        // write may take fewer bytes than asked: if 600000 of 1000000 go out, the next round sends
        // the other 400000 from offset 600000.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.constData() + done, std::size_t(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += put;
        }
        if (pause)
            pause();
    }
}

// Puts the finished temporary file at the path unless something is there.
int placeNoReplace(const QByteArray& temporary, const QByteArray& path)
{
    // The test for an existing name and the rename are one atomic step. EEXIST goes back to
    // firstFree, which offers the next counted name for the same temporary file.
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link fails on an existing name
    // as well, and the temporary name goes afterwards.
    if (::link(temporary.constData(), path.constData()) != 0)
        return errno;
    ::unlink(temporary.constData());
    return 0;
}

} // namespace

QString cleanName(const QString& name)
{
    QString clean = name;
    clean.remove(QLatin1Char(':'));
    clean.remove(QLatin1Char('/'));
    clean.remove(QChar(u'\0'));
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return QStringLiteral("Untitled");
    return clean;
}

QString entryName(std::int64_t number, std::int64_t count, const QString& artist, const QString& title,
                  const QString& sourceName)
{
    const int width = int(QString::number(count).size());
    const QString label = artist.isEmpty() ? QString() : artist + QStringLiteral(" - ") + title;
    const qsizetype point = sourceName.lastIndexOf(QLatin1Char('.'));
    const QString extension = point < 0 ? sourceName : sourceName.mid(point + 1);
    // Label and extension are filled in by one arg call, so a title containing "%3" is not
    // expanded itself. Entry 7 of 120 gives "007 Artist - Title.mp3". Cleaning comes last because
    // tags may hold "/".
    return cleanName(QStringLiteral("%1 %2.%3").arg(number, width, 10, QLatin1Char('0')).arg(label, extension));
}

QString reducedName(const QString& name)
{
    QString reduced;
    for (const QChar c : name) {
        if (prefmo::isnumalphaspace(QString(c)))
            reduced += c;
    }
    return reduced;
}

Ref<FolderItem> makeFolder(const Ref<FolderItem>& parent, const QString& name)
{
    return firstFree(parent, name, [](const QByteArray& path) { return result(::mkdir(path.constData(), 0777)); });
}

Ref<FolderItem> makeLink(const Ref<FolderItem>& source, const Ref<FolderItem>& parent, const QString& name)
{
    if (!source)
        return nullptr;
    // A relative target would be resolved from the link's own folder, so it is made absolute
    // first.
    const QByteArray target = native(QFileInfo(source->NativePath()).absoluteFilePath());
    return firstFree(parent, name,
                     [&target](const QByteArray& path) { return result(::symlink(target.constData(), path.constData())); });
}

Ref<FolderItem> makeCopy(const Ref<FolderItem>& source, const Ref<FolderItem>& parent, const QString& name,
                         const std::function<void()>& pause)
{
    if (!source || !parent || name.isEmpty())
        return nullptr;
    const int from = ::open(native(source->NativePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return nullptr;
    struct stat info {};
    // A folder can be opened for reading too; it is turned away here.
    if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(from);
        return nullptr;
    }
    // Placed in the target folder because a rename or hard link cannot cross file systems.
    QByteArray temporary = native(joined(parent, QStringLiteral(".zembrio-copy-XXXXXX")));
    // Replaces the X characters inside temporary itself, so the array then holds the real name
    // needed for placing and removing.
    const int to = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (to < 0) {
        ::close(from);
        return nullptr;
    }
    bool complete = copyData(from, to, pause);
    ::close(from);
    // mkostemp creates the file with mode 0600, so the source's permission bits are set here. This
    // call and the close below stand before && so that they run even after a failed copy; close
    // can also report a late write error.
    complete = ::fchmod(to, info.st_mode & 0777) == 0 && complete;
    complete = ::close(to) == 0 && complete;
    Ref<FolderItem> placed;
    if (complete)
        placed = firstFree(parent, name, [&temporary](const QByteArray& path) { return placeNoReplace(temporary, path); });
    // Covers both an incomplete copy and a failed placing; after a success the temporary name is
    // already gone.
    if (!placed)
        ::unlink(temporary.constData());
    return placed;
}

} // namespace copierfiles
