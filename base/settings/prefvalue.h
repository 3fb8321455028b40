// A setting read through the settings object, or the fallback while there is
// none (before the start-up makes it, and in tests that run without one).
#pragma once

#include <QAnyStringView>
#include <QString>

#include <cstdint>

namespace Globals {

std::int64_t PrefInt(QAnyStringView key, std::int64_t fallback);
double PrefFloat(QAnyStringView key, double fallback);
QString PrefStr(QAnyStringView key, const QString& fallback);

} // namespace Globals
