// A web address kept in a setting. Only an http or https address with a host
// is used, so a stored text cannot make the program open or ask anything else;
// any other text, or no setting, gives the empty address.
#pragma once

#include <QString>
#include <QUrl>

namespace Globals {

QUrl webAddressSetting(const QString& key);

} // namespace Globals
