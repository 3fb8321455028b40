/*
 * Converts folder items to POSIX paths, file-system references and URL paths, and reshapes URL
 * text for display. For an existing item, POSIXPath goes through NewFSRef and POSIXPathFromFsref;
 * for a missing one it calls itself on the parent until it reaches a folder that exists, then
 * appends the missing names on the way back. No state is kept between calls.
 */
#include "base/files/paths.h"

#include "platform/ref.h"
#include "platform/text.h"

#include <QStringList>

#include <cstring>

using platform::FolderItem;
using platform::Ref;

namespace Globals {

platform::Ref<platform::MemoryBlock> NewFSRef(const Ref<FolderItem>& item)
{
    if (!item || !item->Exists())
        return nullptr;
    QByteArray bytes = item->NativePath().toUtf8();
    bytes.append('\0');
    return platform::New<platform::MemoryBlock>(bytes);
}

QString POSIXPath(const Ref<FolderItem>& item)
{
    if (!item)
        return {};
    if (item->Exists())
        return POSIXPathFromFsref(NewFSRef(item));
    const Ref<FolderItem> parent = item->Parent();
    if (!parent)
        return QLatin1Char('/') + item->Name();
    QString path = POSIXPath(parent);
    // A parent path such as "/" already ends in the separator, and adding another would give
    // "//name".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + item->Name();
}

QString POSIXPathFromFsref(const platform::Ref<platform::MemoryBlock>& reference)
{
    if (!reference)
        return {};
    const char* bytes = reference->Data();
    // The scan is bounded by the block's size, so a block without a terminating zero is read to
    // its end and not past it.
    const auto size = qsizetype(strnlen(bytes, std::size_t(reference->Size())));
    return QString::fromUtf8(bytes, size);
}

QString fpath(const Ref<FolderItem>& item)
{
    if (!item)
        platform::throwMissingObject();
    return item->URLPath();
}

Ref<FolderItem> getFolderItemOS(const QString& text, int kind)
{
    return kind == -1 ? platform::FolderItem::FromURLPath(text) : nullptr;
}

QString pathlocalhost(const QString& text)
{
    static const QString prefix = QStringLiteral("file:///");
    if (!platform::TextEquals(platform::Left(text, 8), prefix))
        return {};
    return QStringLiteral("file://localhost/") + platform::Mid(text, 9);
}

QString pathDisp(const QString& text)
{
    return platform::ReplaceAll(text, QStringLiteral("%20"), QStringLiteral(" "), Qt::CaseSensitive);
}

QString PathRev(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('/'));
    QString head;
    QString tail;
    bool haveHead = false;
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        const QString& piece = pieces[i];
        if (piece.isEmpty() || platform::TextEquals(piece, QStringLiteral("file:")))
            continue;
        if (!haveHead) {
            head = piece;
            haveHead = true;
            continue;
        }
        tail.prepend(piece);
        // Only the piece at index 0 goes without a separator: "a/b/c" gives "c   a: b", while a
        // leading "/" or "file:" takes index 0 itself, so the folders then begin with ": ".
        if (i > 0)
            tail.prepend(QStringLiteral(": "));
    }
    return head + QStringLiteral("   ") + tail;
}

QString parentname(const Ref<FolderItem>& item)
{
    if (!item)
        platform::throwMissingObject();
    const Ref<FolderItem> parent = item->Parent();
    return parent ? parent->Name() : QStringLiteral(" ");
}

} // namespace Globals
