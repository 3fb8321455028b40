// Where a song's file lies, and the songs that stand for rows of the file
// browser.
#include "model/songs/song.h"

#include "base/files/filelistmbsv.h"

#include "model/files/filelookup.h"
#include "model/songs/songfromfile.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "platform/text.h"
#include "platform/volumes.h"
#include "model/library/libfunctions.h"
#include "model/lists/songlistsview.h"

using platform::FolderItem;
using platform::Ref;

// Sets the path and the file name together, so the two agree. The name is the text after the last
// slash: "/Music/a.mp3" gives "a.mp3", and a path without a slash is its own name.
void Song::path(const QString& text)
{
    path1 = text;
    filename = text.section(QLatin1Char('/'), -1);
}

// Cuts a path into a root, two folders and a name, and stores the first three through the text
// pools 9, 10 and 11. "C:\Music\Abba\x.mp3" becomes "C:\", "Music\", "Abba\" and "x.mp3". path1
// stays untouched; pathsetfrom_older() joins the pieces later.
void Song::pathOLD(const QString& text)
{
    QString rest = text;
    QString prefix;
    QString separator = QStringLiteral("\\");
    if (rest.startsWith(QStringLiteral("file://"), Qt::CaseInsensitive)) {
        rest = rest.mid(7);
        prefix = QStringLiteral("file://");
        separator = QStringLiteral("/");
    }
    const QStringList fields = rest.split(separator);
    const qsizetype n = fields.size();
    // Counts from 1 and gives an empty text before the first field, so a bare file name, with n =
    // 1, doesn't read outside the list.
    const auto field = [&](qsizetype number) { return number >= 1 ? fields[number - 1] : QString(); };
    const QString name = field(n);
    QString holding = field(n - 1);
    QString above = field(n - 2);
    if (!holding.isEmpty())
        holding += separator;
    if (!above.isEmpty())
        above += separator;
    // The root is found by length, so the separators must already be on the folder texts. For
    // "C:\Music\Abba\x.mp3" that is 19 - 5 - 5 - 6 = 3 characters.
    const QString root = prefix + rest.left(rest.size() - name.size() - holding.size() - above.size());
    dictn[9] = dcst::set(9, root);
    dictn[10] = dcst::set(10, above);
    dictn[11] = dcst::set(11, holding);
    filename = name;
    FieldTextsChanged();
}

// A path1 that is already set wins over the older pieces. They are joined before their indices are
// zeroed, since the join still needs them.
void Song::pathsetfrom_older()
{
    if (!path1.isEmpty())
        return;
    path1 = dcst::get(9, *this) + dcst::get(10, *this) + dcst::get(11, *this) + filename;
    dictn[9] = dictn[10] = dictn[11] = 0;
    FieldTextsChanged();
}

namespace {

// Level 0 is the folder that holds the file, -1 the volume, and 1, like any other level, the
// folder above.
int parPool(std::int64_t level) { return level == 0 ? 12 : level == -1 ? 21 : 13; }

// The name a folder goes by: a volume's name for the mount point of a
// volume, else its own.
QString folderName(const FolderItem& folder)
{
    const QString absolute = platform::AbsolutePath(folder);
    // A mount point such as "Disk:" splits into "Disk" and an empty field, so it counts two and
    // loses its colon. "Disk:Music:" counts three and goes by its own name.
    if (platform::CountFields(absolute, QStringLiteral(":")) == 2 && absolute.endsWith(QLatin1Char(':')))
        return absolute.chopped(1);
    return folder.Name();
}

} // namespace

QString Song::par(std::int64_t level) const { return dcst::get(parPool(level), *this); }

void Song::par(std::int64_t level, const QString& text)
{
    const int pool = parPool(level);
    dictn[pool] = dcst::set(pool, text);
    FieldTextsChanged();
}

QString Song::getFold(std::int64_t kind) const
{
    switch (kind) {
    case 0:
        return par(0);
    case 1:
        return par(1);
    case 2:
        return par(1) + QStringLiteral(" - ") + par(0);
    default:
        return {};
    }
}

// For "Disk:Music:Abba:x.mp3" level 0 becomes "Abba", level 1 "Music" and level -1 "Disk". A file
// without a parent changes nothing.
void Song::setfold(const Ref<FolderItem>& file)
{
    const Ref<FolderItem> holding = file->Parent();
    if (!holding)
        return;
    par(0, folderName(*holding));
    if (const Ref<FolderItem> above = holding->Parent())
        par(1, folderName(*above));
    // The volume: the mount point that holds the file most closely.
    par(-1, platform::NthField(platform::AbsolutePath(*file), QStringLiteral(":"), 1));
}

// Reads the folder names afresh from path1, except for the value 400 or a song with an itunesid.
// If the path resolves to no file, the names stay as they were.
void Song::flag2(std::int64_t value)
{
    if (value == 400 || itunesid != 0)
        return;
    if (const Ref<FolderItem> file = FileLookupModule::ResolvePath(nullptr, path1, false, 0))
        setfold(file);
}

bool Song::IsFileBrowseritem() const
{
    const SongRareValues& values = rare();
    return values.FileBrowserFileList || values.FileBrowserFileListVolume || values.FileBrowserSourceFile;
}

// The sources are tried in a fixed order: the row of a folder list, then a volume by number, then
// a single file. A row number outside the list counts as a file that has gone.
Ref<FolderItem> Song::FileBrowserItem() const
{
    const SongRareValues& values = rare();
    Ref<FolderItem> item;
    if (values.FileBrowserFileList) {
        if (values.FileBrowserFilelistn >= 0 && values.FileBrowserFilelistn < values.FileBrowserFileList->Count())
            item = values.FileBrowserFileList->item(values.FileBrowserFilelistn);
    } else if (values.FileBrowserFileListVolume) {
        item = platform::Volume(int(values.FileBrowserFilelistn));
    } else {
        item = values.FileBrowserSourceFile;
    }
    if (item)
        return item;
    // The file has gone: the browser reads the folder it shows again, once.
    songListsView().browserItemGone();
    return nullptr;
}

// Gives the song of the entry made for this row's item, or this song itself when no entry comes
// back, so callers needn't test for null.
Ref<Song> Song::FileBrowserScan(const Ref<songListsc>& list)
{
    const Ref<plit> entry = Globals::FileToplit(QString(), FileBrowserItem(), false, list);
    if (!entry)
        return platform::Self(this);
    const Ref<Song> found = entry->oso;
    found->fromfilebrowser = true;
    found->filesizeSet(filesizei);
    // The mark and the size are set first, so that they are in place when the song is added.
    LibFunctions::AddTrackToDB(found, false, false, 0);
    return found;
}

void Song::ClearFileBrowser()
{
    if (!rarev)
        return;
    // The list is closed while the song still holds it; after the next step it could no longer be
    // reached from here.
    if (rarev->FileBrowserFileList)
        rarev->FileBrowserFileList->Close();
    rarev->FileBrowserFileList = nullptr;
    rarev->FileBrowserSourceFile = nullptr;
}
