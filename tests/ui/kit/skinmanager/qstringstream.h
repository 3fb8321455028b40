// Failure messages of the skin tests name pictures, sets, paths and texts.
#pragma once

#include <QString>

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }
