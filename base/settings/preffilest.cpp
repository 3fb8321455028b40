/*
 * Opens settings record files for reading or writing, counts and prunes the files of a group, and
 * maintains a marker that names the file being read. An open hands back an object owning the
 * stream and, for a new version, the pending replacement; Close completes the work, while Discard
 * or destruction abandons it. One marker file and one remembered text serve every marked read, so
 * only the latest is tracked. A marker left by an earlier run has to be read before any file is
 * opened for a marked read or closed after an unmarked one, as both can remove it.
 */
#include "base/settings/preffilest.h"

#include "base/common/module1.h"
#include "base/files/foitem.h"
#include "base/files/safereplace.h"
#include "base/records/records.h"
#include "base/settings/prefmo.h"
#include "platform/textstream.h"
#include "base/files/fomodule.h"

using platform::FolderItem;
using platform::Ref;

namespace writers {

QString lastPrefFileInfoWrites;

namespace {

const QString markerName = QStringLiteral("lastfile.txt");

Ref<foitem> settingsFolder()
{
    const Ref<FolderItem> folder = prefmo::GetSettingsFolder(0);
    return folder ? fomodule::newfoitem(folder) : nullptr;
}

Ref<FolderItem> markerFile()
{
    const Ref<FolderItem> folder = prefmo::GetSettingsFolder(0);
    return folder ? folder->Child(markerName) : nullptr;
}

// The group folder as it is on disk now, not as a folder wrapper made
// earlier saw it: files written or removed since then count.
Ref<foitem> listedAfresh(const Ref<foitem>& folder)
{
    // A new wrapper is made only for a real folder; otherwise the given one is returned, so the
    // result is null only if accessing the argument was already invalid.
    return folder->f && folder->f->IsFolder() ? platform::New<foitem>(folder->f) : folder;
}

// Names starting with a dot are left out of counts and are spared by the group clean-up.
bool isVisibleItem(const Ref<foitem>& item) { return item && !item->name.startsWith(QLatin1Char('.')); }

} // namespace

Ref<pprefFileSt> prefFileOpen(const QString& group, const QString& name, int mode, int number)
{
    Ref<foitem> base;
    if (prefmo::prefFiletemp) {
        // While prefFiletemp is set, only mode 1 goes on; modes 0, 2 and 3 get no file.
        if (mode != 1)
            return nullptr;
        base = prefmo::prefFiletemp;
    } else {
        base = settingsFolder();
    }
    if (!base)
        return nullptr;

    Ref<foitem> folder = base;
    if (!group.isEmpty()) {
        if (mode == 1) {
            folder = base->Child(group);
            // A marked read gives up when the group folder is absent, whereas the other modes
            // obtain the folder through childAF.
            if (!folder->exists)
                return nullptr;
        } else {
            folder = prefmo::childAF(base, group);
        }
    }

    // The lookup counts from 1, so number 0 asks for item 1. Widening before the addition keeps
    // the largest int from overflowing.
    const Ref<foitem> target = name.isEmpty() ? Module1::brokenpromises_item(folder, qsizetype(number) + 1, 0)
                                              : folder->Child(name);
    if (!target)
        return nullptr;
    // Changing the mode before the test below sends a missing file through the replacement path,
    // and the returned object then has mode 0, so its Close commits.
    if (mode == 3 && !target->exists)
        mode = 0;

    if (mode == 0) {
        if (!target->f)
            return nullptr;
        auto replacement = std::make_unique<FileReplacement>(target->f);
        const Ref<bmStream> stream = Module1::newbmstream(replacement->stream());
        if (!stream)
            return nullptr;
        stream->SetLittleEndian(true);
        // This leading int16 fills bytes 0 and 1, which the other modes step over before the owner
        // sees its first record.
        stream->writeint16(1);
        return platform::New<pprefFileSt>(target, std::move(replacement), stream, QString());
    }

    Ref<bmStream> stream;
    if (mode == 3) {
        const Ref<platform::BinaryStream> file = target->f ? platform::BinaryStream::Open(*target->f, true) : nullptr;
        if (file) {
            // Position 2 is just past the leading int16, so an update starts at the first record.
            // This mode works on the target itself and has no replacement to fall back on.
            file->SetPosition(2);
            stream = Module1::newbmstream(file);
            stream->noclose = false;
        }
    } else {
        stream = target->bmstream();
    }
    if (!stream)
        return nullptr;
    stream->SetLittleEndian(true);
    // The value is read only to move past it and is not compared with anything.
    if (mode != 3)
        stream->readint16();
    // The marker is written once the stream exists and before the owner reads any record, so an
    // open that fails above leaves the previous marker alone.
    const QString marker = mode == 1 ? LastPrefFileInfoWrite(group, target->name) : QString();
    return platform::New<pprefFileSt>(target, nullptr, stream, mode, marker);
}

int prefFileGroupCount(const QString& group, int mode, const QString& exclude)
{
    const Ref<foitem> base = prefmo::prefFiletemp ? prefmo::prefFiletemp : settingsFolder();
    if (!base || group.isEmpty())
        return 0;
    Ref<foitem> folder;
    if (mode == 1) {
        folder = base->Child(group);
        if (!folder->exists)
            return 0;
    } else {
        folder = prefmo::childAF(base, group);
    }
    // Counting starts from a new listing. With visible files a and b plus .c, excluding a gives 1,
    // and an empty exclude gives 2.
    folder = listedAfresh(folder);
    Module1::brokenpromises_refresh(folder);
    int count = 0;
    for (qsizetype i = 1; i <= folder->Count(); ++i) {
        const Ref<foitem>& child = folder->item[i];
        if (isVisibleItem(child) && (exclude.isEmpty() || child->name != exclude))
            ++count;
    }
    return count;
}

void prefFileGroupClean(const QString& group, const QStringList& keep)
{
    if (group.isEmpty())
        return;
    // Works on the settings folder even while prefFiletemp is set, so the defaults group is not
    // pruned.
    const Ref<foitem> settings = settingsFolder();
    if (!settings)
        return;
    const Ref<foitem> folder = settings->Child(group);
    if (!folder->exists)
        return;
    const Ref<foitem> listed = listedAfresh(folder);
    // Runs from the last item down, so a deletion cannot shift the positions still to be visited.
    // An empty keep list removes each visible item.
    for (qsizetype i = listed->Count(); i >= 1; --i) {
        const Ref<foitem>& child = listed->item[i];
        if (isVisibleItem(child) && !keep.contains(child->name))
            child->Delete();
    }
}

QString LastPrefFileInfoWrite(const QString& group, const QString& name)
{
    const Ref<FolderItem> marker = markerFile();
    if (marker && marker->Exists())
        marker->Delete();
    // Cleared before the new marker is created, so a failure leaves no text from an earlier read
    // behind.
    lastPrefFileInfoWrites.clear();
    const Ref<platform::TextOutputStream> out = marker ? platform::TextOutputStream::Create(*marker) : nullptr;
    if (!out)
        return {};
    // Group "A" and name "b" give "A/ b"; the space after the slash is part of the text.
    const QString text = group.isEmpty() ? name : group + QStringLiteral("/ ") + name;
    out->Write(text);
    out->Close();
    lastPrefFileInfoWrites = text;
    return text;
}

void LastPrefFileInfoDelete(const QString& text)
{
    // Closing an unmarked file passes an empty text, which differs from the text of a marked read
    // still open and so leaves its marker. Likewise, an older marked read cannot remove a newer
    // one's marker unless their texts are equal.
    if (lastPrefFileInfoWrites != text)
        return;
    const Ref<FolderItem> marker = markerFile();
    if (marker && marker->Exists())
        marker->Delete();
    lastPrefFileInfoWrites.clear();
}

QString LastPrefFileInfoRead()
{
    const Ref<FolderItem> marker = markerFile();
    if (!marker || !marker->Exists())
        return {};
    const Ref<platform::TextInputStream> in = platform::TextInputStream::Open(*marker);
    if (!in)
        return {};
    // Only the first line is taken.
    const QString line = in->ReadLine();
    in->Close();
    return line;
}

} // namespace writers

pprefFileSt::pprefFileSt(Ref<foitem> target, Ref<FolderItem> temporary, Ref<bmStream> stream, int mode,
                         QString marker)
    : f(std::move(target)), f2(std::move(temporary)), id(std::move(marker)), mode(mode), st(std::move(stream))
{
    if (f)
        savename = f->name;
}

pprefFileSt::pprefFileSt(Ref<foitem> target, std::unique_ptr<FileReplacement> replacement, Ref<bmStream> stream,
                         QString marker)
    : pprefFileSt(std::move(target), replacement->temporary(), std::move(stream), 0, std::move(marker))
{
    replacement_ = std::move(replacement);
}

// Does nothing after Close, because closed_ is already set.
pprefFileSt::~pprefFileSt() { Discard(); }

bool pprefFileSt::Close()
{
    // A second call answers false even if the first succeeded, so the first result is the one to
    // keep.
    if (closed_)
        return false;
    closed_ = true;
    st->Close();
    if (mode != 0) {
        writers::LastPrefFileInfoDelete(id);
        return true;
    }
    // The stream is closed above so that its output is complete before the commit. A mode 0 object
    // built without a replacement answers false.
    return replacement_ && replacement_->Commit();
}

void pprefFileSt::Discard()
{
    if (closed_)
        return;
    closed_ = true;
    if (st)
        st->Close();
    if (replacement_)
        replacement_->Discard();
    // A marked read that did not reach its Close (its reader failed) keeps
    // the marker: the next start learns that this file's read did not finish.
}
