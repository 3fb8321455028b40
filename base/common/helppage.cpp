/*
 * Joins a fixed path to ZEMBRIO_WEB_HOST while compiling and hands the address to
 * Globals::OpenURL.
 */
#include "base/common/helppage.h"

#include "base/system/desktop.h"

#include <QUrl>

namespace Module1 {

void ShowhelpWWW() { Globals::OpenURL(QUrl(QStringLiteral(ZEMBRIO_WEB_HOST "/documentation"))); }

void ShowHomePage() { Globals::OpenURL(QUrl(QStringLiteral(ZEMBRIO_WEB_HOST "/"))); }

} // namespace Module1
