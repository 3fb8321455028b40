// The folder below build/screens/ where the library extras' tests leave their
// grabs.
#pragma once

#include <QString>

inline const QString extrasScreens = QStringLiteral("ui-library-extras");
