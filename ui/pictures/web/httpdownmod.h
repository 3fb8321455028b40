// What the web picture downloaders share for the run of the program: the
// addresses queued or fetched so far (urldone), the picture addresses
// downloaded in earlier runs (alr, read back from the "name_url.txt" files
// under "img download" on the desktop), and the rewrite that makes a saved
// page show the local copies of its pictures. Main thread only.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

class wapic;

namespace httpdownmod {

inline QStringList urldone;
inline QStringList alr;

// Whether alr holds the address (letter case ignored).
bool alreadyThisFileN(const QString& address);
// Rebuilds alr from every name file under the download folder, breadth
// first; a missing folder leaves alr as it is.
void alreadyThisFileT();
// The page with the source value of every given picture that ends in the
// picture's name rewritten to that name ("sma/" + name for a picture saved
// in "sma"), whatever the value's quoting; nothing outside the value
// changes.
QString updateSources(const QString& page, const QList<platform::Ref<wapic>>& pictures);

} // namespace httpdownmod
