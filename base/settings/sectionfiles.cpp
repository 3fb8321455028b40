/*
 * Lends the stream of an opened settings file to the caller's body, for single files through
 * prefFileOpen and for whole folders through FileGroupWriter. Failed writes gather in one list
 * shared by the whole program, which grows until clearFailures; to see the failures of one save,
 * clear it before that save.
 */
#include "base/settings/sectionfiles.h"

#include "base/files/filegroup.h"
#include "base/files/safereplace.h"
#include "base/records/records.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"

using platform::Ref;

namespace sectionfiles {

bool read(const QString& group, const QString& name, std::int64_t index, const Body& body)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(group, name, 1, int(index));
    if (!file)
        return false;
    try {
        body(file->stbm());
    } catch (const DamagedRecordException&) {
        // The rest of the file cannot be read; keep what was.
    }
    // Reached after a damaged record too, so the result is true once the file was opened, even if
    // the body stopped halfway.
    file->Close();
    return true;
}

bool read(const QString& name, const Body& body) { return read(QString(), name, 0, body); }

namespace {

QStringList failed;

QString qualified(const QString& group, const QString& name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

} // namespace

const QStringList& failures() { return failed; }
void clearFailures() { failed.clear(); }
void noteFailure(const QString& name)
{
    // While a factory defaults set is in force writes are refused on purpose, so nothing is noted.
    if (!prefmo::prefFiletemp)
        failed.append(name);
}

bool write(const QString& group, const QString& name, const Body& body)
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(group, name, 0, 0);
    if (!file) {
        noteFailure(qualified(group, name));
        return false;
    }
    body(file->stbm());
    // The body's return does not yet mean success: only Close tells whether the new version
    // replaced the old one.
    if (file->Close())
        return true;
    noteFailure(qualified(group, name));
    return false;
}

bool write(const QString& name, const Body& body) { return write(QString(), name, body); }

void counted(const Ref<bmStream>& stream, const std::function<void(const Ref<bmStream>&, std::int64_t)>& readOne)
{
    const std::int64_t count = stream->readint32();
    // A count of 5 followed by three records runs indexes 0 to 2 and stops at the end of the
    // stream; a zero or negative count runs nothing.
    for (std::int64_t i = 0; i < count && !stream->Eof(); ++i)
        readOne(stream, i);
}

namespace {

// None while a factory defaults set is in force.
Ref<platform::FolderItem> groupFolder(const QString& group)
{
    const Ref<platform::FolderItem> settings = prefmo::prefFiletemp ? nullptr : prefmo::GetSettingsFolder(0);
    return settings ? settings->Child(group) : nullptr;
}

} // namespace

QStringList writeGroup(const QString& group, const std::vector<std::pair<QString, Body>>& files)
{
    const Ref<platform::FolderItem> folder = groupFolder(group);
    if (!folder)
        return {};
    FileGroupWriter writer(folder);
    for (const auto& [name, body] : files)
        if (const Ref<bmStream> stream = writer.Add(name))
            body(stream);
    // Must come before Commit, which carries out the removal.
    writer.RemoveOthersOnCommit();
    writer.Commit(FileGroupWriter::Policy::EachFile);
    // Names are noted with their group, as "group/name", so that equal file names in different
    // groups stay distinct.
    for (const QString& name : writer.failed())
        noteFailure(qualified(group, name));
    return writer.replaced();
}

void finishGroup(const QString& group)
{
    if (const Ref<platform::FolderItem> folder = groupFolder(group))
        safereplace::FinishInterruptedGroup(folder->NativePath());
}

} // namespace sectionfiles
