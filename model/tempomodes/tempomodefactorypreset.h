// A tempo-mode factory preset: the values of one time-stretch type's
// parameters, kept in a small little-endian file of its own whose name is
// the preset's name. The file (version 101, the only one written):
//
//   "ZM-TM-FP"       8 bytes
//   version          int32, 101
//   type name        string: uint16 byte count, UTF-8 bytes
//   set count S      int32
//   S times:         parameter count P (int32), then P records of
//                    name (string), fval (float64), ival (int32, its low
//                    32 bits)
//
// Version 100 and lower hold one parameter count and its records after the
// type name, all for the first set. Newer versions are not read.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

class foitem;
class tempoModeDefine;

class tempomodefactorypreset : public platform::Object {
public:
    // Writes td to file in place of any file there, through a temporary file
    // beside it that replaces it only once it is whole; nothing without
    // either, or when the file cannot be made.
    void writefile() const;
    // Reads f into a new td and names the preset after the file; false for a
    // file that is missing, cannot be opened, lacks the header or has a
    // newer version. Records are matched to the parameters of their set by
    // name (letter case aside); the n-th record of a name that several
    // parameters share goes to the n-th of them and the later ones, so a
    // written file reads back as it was written. Unknown names are skipped,
    // an unknown type name reads as the first type, and the values of the
    // first set are in effect in every set once read.
    bool read();
    // Copies the values of the first set into the definition's first set by
    // position (as far as both reach), then into its other sets, and records
    // the display name as the definition's last factory preset. Nothing
    // without td.
    void applyto(tempoModeDefine& define) const;
    // The name shown for a file name: a prefix of digits and an underscore
    // ("03_Tight") is left out; any other name is shown as it is.
    static QString makedisplayname(const QString& name);

    // The file the catalogue found; the source of read.
    platform::Ref<foitem> f;
    platform::Ref<tempoModeDefine> td;
    QString namejoo;
    QString displayname;
    // The destination of writefile.
    platform::Ref<platform::FolderItem> file;
};
