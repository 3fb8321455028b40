// Small functions that many parts of the program call: file names split at
// their last "." or cleaned of a number after a blank, numbers typed with
// either decimal separator, the text resources, the Documents folder, and
// the folder listing cache that answers the n-th visible item of a folder.
// Texts are counted in characters, not bytes.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>

class foitem;

namespace Module1 {

// s without its last n characters.
QString leftlen(const QString& s, qsizetype n);
// s without an ending as long as t and n more characters (t's content is
// not compared).
QString leftR(const QString& s, const QString& t, qsizetype n);
// The part after the last "."; the empty text when there is none.
QString nameextornone(const QString& s);
QString namext(const QString& s);
// s without its last "." and what follows it; s when it holds no ".".
QString namex(const QString& s);
// The same, but s unchanged also when the part after the last "." holds a
// "/" or is longer than 14 characters.
QString namex2(const QString& s);
// s without the first number that follows a blank, and that blank: "Layer 2"
// is "Layer", "Layer 12 copy" is "Layer copy".
QString namenoNumRight(const QString& s);

// A decimal number typed with "." or "," as the separator ("3,05" is 3.05);
// what is no number counts as 0.
double valuef_fromstr(const QString& s);

// The text of the resource "texts/<name>.txt", as UTF-8; the empty text when
// there is no such resource.
QString gettextfile_text(const QString& name);
// The same, reading no more than the first maxBytes bytes of the file.
QString gettextfile_text(const QString& name, qint64 maxBytes);

// The user's Documents folder; when the system names none, "Documents" beside
// the application, made when missing.
platform::Ref<platform::FolderItem> SpecialFolder_Documents();
platform::Ref<platform::FolderItem> documentsfolderMBS_32767();

// Calls that do nothing and answer nothing.
platform::Variant kThreee();
platform::Variant k1812();
platform::Variant chill();

// The folder listing cache: one listing per folder of its wrapper's visible
// children in name order (letter case aside, then exact spelling), kept by
// the folder's path text for the whole run. A refresh lists the folder's
// wrapper again; it does not look at the disk by itself.
void brokenpromises_refresh(const platform::Ref<foitem>& folder);
// The n-th item (from 1) of the folder's listing; none outside it. A folder
// not listed yet is listed once first, unless noRefresh is not 0.
platform::Ref<foitem> brokenpromises_item(const platform::Ref<foitem>& folder, qsizetype n, int noRefresh);

// The tick count of the last key step of a tempo slider made by the
// "selectedup" and "selecteddown" keys; 0 while no step sequence runs, so
// that the next step comes at once. The key handler sets it to 0 when such
// a key goes down afresh.
inline std::int64_t pitchcticks_keyb = 0;

} // namespace Module1
