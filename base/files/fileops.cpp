/*
 * Finds unused names for new files and wraps single operations on platform file items.
 * ChildMultiple tries one name after another, each built by countedName from the requested name
 * and not from the previous try. Functions that need an item pass it through requiredItem, which
 * raises for nothing, while existsC, Reveal and getfilesize accept nothing. No state is kept
 * between calls.
 */
#include "base/files/fileops.h"

#include "base/dialogs/messageboxes.h"
#include "base/settings/prefmo.h"
#include "base/system/desktop.h"
#include "platform/binarystream.h"
#include "platform/ref.h"
#include "platform/text.h"
#include "platform/thread.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

#include <unistd.h>

using platform::FolderItem;
using platform::Ref;

namespace libpaths {

namespace {

constexpr int counterDigitsKept = 5;

// The requested name's base and extension for the counted names.
QString countedName(const QString& name, int counter)
{
    const QStringList pieces = name.split(QLatin1Char('.'));
    const qsizetype last = pieces.size() - 1;
    // Only the last piece counts as the extension: "a.b.wav" gives the base "a.b". A name without
    // a dot has last = 0, and the lower bound of 1 keeps the whole name as the base.
    QString base = pieces.mid(0, std::max<qsizetype>(last, 1)).join(QLatin1Char('.'));
    // Trailing counters ("_" and digits) go while fewer than five digits
    // have been met, counting on across them.
    int digits = 0;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        const QString c = base.mid(i, 1);
        if (prefmo::isNum(c)) {
            ++digits;
        } else if (c == QLatin1String("_")) {
            // "take_3_4" loses both counters and becomes "take"; "x_123_45" loses only "_45",
            // since five digits have been met at the next "_".
            if (digits >= counterDigitsKept)
                break;
            base.truncate(i);
        } else {
            break;
        }
        platform::YieldToNextThread();
    }
    QString result = base + QLatin1Char('_') + QString::number(counter);
    if (last > 0)
        result += QLatin1Char('.') + pieces[last];
    return result;
}

} // namespace

Ref<FolderItem> ChildMultiple(const Ref<FolderItem>& folder, const QString& name, int mode, int limit)
{
    if (!folder)
        platform::throwMissingObject();
    Ref<FolderItem> candidate = folder->Child(name);
    for (int i = 0; candidate; ++i) {
        if (mode == 1) {
            if (candidate->Exists() || i > 5)
                return candidate;
        } else {
            if (!candidate->Exists())
                return candidate;
            // With limit 3 the names are the plain one and counters 2, 3 and 4; when all exist,
            // the file with counter 4 makes room.
            if (limit != 0 && i == limit) {
                candidate->Delete();
                return candidate;
            }
        }
        candidate = folder->Child(countedName(name, i + 2));
        platform::YieldToNextThread();
    }
    return nullptr;
}

} // namespace libpaths

namespace Globals {

void CreateAsFolderM(const Ref<FolderItem>& item) { requiredItem(item).CreateAsFolder(); }

void existsC(const Ref<FolderItem>& item)
{
    if (item && !item->Exists())
        item->CreateAsFolder();
}

void CreateAliasAt(const Ref<FolderItem>& target, const Ref<FolderItem>& link)
{
    // The encoded paths stay in named variables so that the pointers given to symlink remain valid
    // during the call. An existing entry at the link's path makes symlink fail and is left as it
    // is.
    const QByteArray from = QFile::encodeName(requiredItem(target).NativePath());
    const QByteArray at = QFile::encodeName(requiredItem(link).NativePath());
    (void)::symlink(from.constData(), at.constData());
}

void Reveal(const Ref<FolderItem>& item, bool tell)
{
    if (!item || !item->Exists()) {
        if (tell)
            MessD(QStringLiteral("File Not Found"), 0);
        return;
    }
    const Ref<FolderItem> folder = item->Parent();
    // An item without a parent is opened itself.
    OpenURL(QUrl::fromLocalFile((folder ? folder : item)->NativePath()));
}

void setExtension(const Ref<FolderItem>& item, const QString& extension)
{
    const QString name = requiredItem(item).Name();
    const QString dot = QStringLiteral(".");
    const qsizetype fields = platform::CountFields(name, dot);
    const QString last = platform::NthField(name, dot, fields);
    if (fields == 1) {
        item->SetName(name + dot + extension);
        return;
    }
    if (platform::TextEquals(last, extension))
        return;
    // For "song.mp3", 8 - 3 - 1 leaves the 4 characters "song". The extension is passed without
    // its dot.
    item->SetName(platform::Left(name, platform::Len(name) - platform::Len(last) - 1) + dot + extension);
}

std::int64_t FileSize(const Ref<FolderItem>& item)
{
    const platform::Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(requiredItem(item));
    if (!stream)
        return 0;
    const std::int64_t length = stream->Length();
    stream->Close();
    return length;
}

std::int64_t getfilesize(const Ref<FolderItem>& item) { return item ? FileSize(item) : 0; }

bool isonremotevolume(const Ref<FolderItem>& item)
{
    requiredItem(item);
    return false;
}

} // namespace Globals

namespace FileProcessing {

QString GetVolumeName(const Ref<FolderItem>& item)
{
    if (!item)
        platform::throwMissingObject();
    return {};
}

} // namespace FileProcessing
