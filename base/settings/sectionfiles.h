// Reading and writing the settings' section files (preffilest.h) whole: a
// helper opens the file, hands its stream to the caller's body and closes
// it.
//
// A record damaged beyond reading (DamagedRecordException) ends the body of
// a read: what was read before it stays, and the sections after it are still
// read, so that one damaged file does not cost the settings of the others
// at the next save.
#pragma once

#include "base/records/bmstream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sectionfiles {

using Body = std::function<void(const platform::Ref<bmStream>&)>;

// Reads the file `name` of the group (the settings folder for an empty
// group) or, with an empty name, the group's file at position `index`;
// false when it could not be opened.
bool read(const QString& group, const QString& name, std::int64_t index, const Body& body);
bool read(const QString& name, const Body& body);
// Writes a new version of the file; true when it was put in place of the
// old one. False when it could not be opened (as while a factory defaults
// set is in force) or not be put in place; the old file stays.
bool write(const QString& group, const QString& name, const Body& body);
bool write(const QString& name, const Body& body);

// A stream of an int32 count and that many records: the body runs for each
// index while the stream lasts, so that a count larger than the records
// that follow ends at the end of the stream.
void counted(const platform::Ref<bmStream>& stream,
             const std::function<void(const platform::Ref<bmStream>&, std::int64_t index)>& readOne);

// Writes the files of a group folder of the settings folder, each file's
// records by its body, through a file-group writer (filegroup.h): every
// file that was written replaces its old version, and only when none failed
// are the folder's other visible files removed, since an old file may be
// the only copy of what a failed one holds. The names of the files put in
// place; none while a factory defaults set is in force, when nothing is
// written.
QStringList writeGroup(const QString& group, const std::vector<std::pair<QString, Body>>& files);
// Completes a write of the group that stopped while it put its new files in
// place, so that the folder holds one whole set; nothing while a factory
// defaults set is in force.
void finishGroup(const QString& group);

// The files that writes of the settings could not put in place since the
// last clearFailures ("group/name" for a file of a group); their old
// versions stay. A write refused while a factory defaults set is in force is
// no failure. write and writeGroup note their failures themselves; other
// writers of settings files call noteFailure.
const QStringList& failures();
void clearFailures();
void noteFailure(const QString& name);

} // namespace sectionfiles
