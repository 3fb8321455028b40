// Settings record files: small files of framed records in the settings
// folder, or in a file group (a sub-folder of it, whose files are addressed
// by number in name order). A file begins with the int16 1 and holds its
// owner's records, little-endian throughout.
//
// writers::prefFileOpen opens one in one of four modes and hands back a
// pprefFileSt that holds the stream; the owner reads or writes its records
// and calls Close:
//
//   0  write a new version: the records go to a temporary file beside the
//      target, which replaces the target in one step at Close when the
//      stream reported no error (safereplace.h); the old file stays
//      otherwise
//   1  read, marked: the file's bytes in a little-endian memory stream,
//      while the marker file "lastfile.txt" in the settings folder names the
//      file, so that a read that ends the program is named at the next start
//   2  read, unmarked
//   3  update in place (a missing file is written as in mode 0)
//
// While a factory-default settings group is in force (prefmo::prefFiletemp)
// reads take their files from it and writes are refused.
#pragma once

#include "base/records/bmstream.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <memory>

class FileReplacement;
class foitem;

class pprefFileSt : public platform::Object {
public:
    pprefFileSt(platform::Ref<foitem> target, platform::Ref<platform::FolderItem> temporary,
                platform::Ref<bmStream> stream, int mode, QString marker);
    // Mode 0: the temporary file's replacement of the target.
    pprefFileSt(platform::Ref<foitem> target, std::unique_ptr<FileReplacement> replacement,
                platform::Ref<bmStream> stream, QString marker);
    // An open file that was never closed (its owner failed) is discarded:
    // the old file stays, and the marker of a marked read stays too.
    ~pprefFileSt() override;

    // Finishes the file, once: closes the stream, puts a written file in
    // place of the old one and removes the marker of a marked read. False
    // when a written file could not be put in place (the old one stays).
    bool Close();
    // Closes the stream without putting a written file in place; the marker
    // of a marked read stays.
    void Discard();
    const platform::Ref<bmStream>& stbm() const { return st; }

    platform::Ref<foitem> f;
    // Mode 0: the temporary file.
    platform::Ref<platform::FolderItem> f2;
    // Mode 1: the marker text written at the open.
    QString id;
    int mode = 0;
    QString savename;
    platform::Ref<bmStream> st;

private:
    std::unique_ptr<FileReplacement> replacement_;
    bool closed_ = false;
};

namespace writers {

// The settings record file `name` of the group (the settings folder itself
// for an empty group) or, with an empty name, the group's visible item at
// the 0-based position `number` in name order; none when it cannot be
// opened (see the modes above).
platform::Ref<pprefFileSt> prefFileOpen(const QString& group, const QString& name, int mode, int number);
// The number of visible items of the group folder whose name is not
// `exclude`; the group folder is listed afresh.
int prefFileGroupCount(const QString& group, int mode, const QString& exclude);
// Deletes the visible items of the group folder that are not in `keep`.
void prefFileGroupClean(const QString& group, const QStringList& keep);

// The marker: "<group>/ <name>", or the name alone. Write answers the text,
// or the empty text when the marker cannot be made; Delete removes the
// marker when it holds the text last written (an empty text: when no marked
// read is open); Read answers its text, empty when there is none.
QString LastPrefFileInfoWrite(const QString& group, const QString& name);
void LastPrefFileInfoDelete(const QString& text);
QString LastPrefFileInfoRead();
// The text last written to the marker; empty while no marked read is open.
extern QString lastPrefFileInfoWrites;

} // namespace writers
