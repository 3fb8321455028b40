/*
 * Gives disk files and packed entries the same operations, mostly by branching on mode: mode 1
 * goes to the platform item f, the other kind to the window in stream. Wrapping a folder recurses
 * through fomodule::newfoitem, and packed entries find their parents in fomodule's table. Packed
 * content is read through fostream::readall, either into memory or into a file written by
 * writeNewFile.
 */
#include "base/files/foitem.h"

#include "base/files/fomodule.h"
#include "base/files/safereplace.h"
#include "base/records/bmstream.h"
#include "base/records/textinputstreamfo.h"
#include "base/system/systemqueries.h"
#include "platform/text.h"
#include "platform/thread.h"

#include <QFileInfo>

using platform::BinaryStream;
using platform::FolderItem;
using platform::Ref;

namespace {

// Writes the bytes to a new file in place of any file there, through a
// temporary file beside it, so that the target is never half written; false
// when the file cannot be made or put in place.
bool writeNewFile(const FolderItem& target, const QByteArray& bytes)
{
    // The replacement takes effect only at Commit; leaving before it puts nothing in the target's
    // place.
    FileReplacement replacement(platform::New<FolderItem>(target.NativePath()));
    if (!replacement.stream())
        return false;
    replacement.stream()->Write(bytes);
    return replacement.Commit();
}

} // namespace

QByteArray fostream::readall() const
{
    if (!st)
        platform::throwMissingObject();
    // The entries of one packed file share its stream, so the position may be anywhere and must be
    // set before each read.
    st->SetPosition(start);
    return st->Read(length);
}

Ref<platform::MemoryBlock> fostream::readAllmb() const
{
    auto block = platform::New<platform::MemoryBlock>(length);
    const QByteArray bytes = readall();
    block->SetStringValue(0, bytes);
    return block;
}

foitem::foitem(const Ref<FolderItem>& file) : mode(1), f(file)
{
    if (!file)
        platform::throwMissingObject();
    exists = file->Exists();
    directory = file->IsFolder();
    name = file->Name();
    // A link to a folder is wrapped but not followed: it could lead back up.
    if (!directory || QFileInfo(file->NativePath()).isSymLink())
        return;
    // The platform counts items from 1. Appending after the empty slot 0 keeps the children at 1
    // to Count, though skipped entries make the two numberings differ.
    for (int i = 1; i <= file->Count(); ++i) {
        const Ref<FolderItem> child = file->Item(i);
        if (child && !child->Name().startsWith(QLatin1Char('.')))
            item.append(fomodule::newfoitem(child));
        platform::YieldToNextThread();
    }
}

Ref<foitem> foitem::Child(const QString& childName) const
{
    // The disk is asked again instead of the stored children, so a file created after this wrapper
    // was made is found too.
    if (mode == 1)
        return fomodule::newfoitem(f ? f->Child(childName) : nullptr);
    for (qsizetype i = 1; i < item.size(); ++i) {
        if (item[i] && platform::TextEquals(item[i]->name, childName))
            return item[i];
        platform::YieldToNextThread();
    }
    // A default wrapper has exists set to true, so it must be cleared here. Recording the parent
    // lets absolutepathd work for the missing entry as well.
    Ref<foitem> missing = fomodule::newfoitem(nullptr);
    missing->name = childName;
    missing->exists = false;
    fomodule::parentsdict().record(missing, platform::Self(const_cast<foitem*>(this)));
    return missing;
}

Ref<foitem> foitem::parent() const
{
    if (mode == 1)
        return fomodule::newfoitem(f ? f->Parent() : nullptr);
    return fomodule::parentsdict().parentOf(this);
}

Ref<bmStream> foitem::bmstream() const
{
    if (!exists)
        return nullptr;
    if (mode == 1) {
        if (!f)
            return nullptr;
        const Ref<BinaryStream> in = BinaryStream::Open(*f);
        if (!in)
            return nullptr;
        // The whole file is copied before the stream closes, so the result does not hold the file
        // open.
        auto block = platform::New<platform::MemoryBlock>(in->Read(in->Length()));
        in->Close();
        return platform::New<bmStream>(block);
    }
    if (!stream)
        return nullptr;
    return platform::New<bmStream>(stream->readAllmb());
}

Ref<textinputstreamfo> foitem::openastextfilefo() const
{
    if (mode == 1)
        return platform::New<textinputstreamfo>(f);
    return platform::New<textinputstreamfo>(stream);
}

Ref<platform::TextInputStream> foitem::openastextfiledep() const
{
    if (mode == 1)
        return f ? platform::TextInputStream::Open(*f) : nullptr;
    const Ref<FolderItem> copy = Createtemporaryfile();
    return copy ? platform::TextInputStream::Open(*copy) : nullptr;
}

Ref<FolderItem> foitem::Createtemporaryfile() const
{
    if (!stream)
        return nullptr;
    // gettempfile has already created an empty file to take the name; the write then replaces it.
    const Ref<FolderItem> file = fomodule::gettempfile();
    if (!file || !writeNewFile(*file, stream->readall()))
        return nullptr;
    return file;
}

void foitem::CopyFileTo(const Ref<FolderItem>& dest) const
{
    // A wrapper made from a disk file has no window either, so nothing is copied for it.
    if (!stream)
        return;
    const Ref<FolderItem> target = dest->IsFolder() ? dest->Child(name) : dest;
    if (target)
        writeNewFile(*target, stream->readall());
}

QString foitem::absolutepathd() const
{
    if (mode == 1)
        return libpaths::AbsolutePathd(f);
    QStringList names;
    // Each ancestor's name goes in front: entry "a.png" in "skins" under the root "res" gives
    // "res:skins:a.png".
    for (Ref<foitem> p = parent(); p; p = p->parent()) {
        names.prepend(p->name);
        platform::YieldToNextThread();
    }
    names.append(name);
    return names.join(QLatin1Char(':'));
}

void foitem::Delete() const
{
    // The wrapper itself is unchanged: exists and the stored children keep their old values.
    if (f)
        f->Delete();
}
