/*
 * Supplies the constant user name and memory size.
 */
#include "base/system/fixedobjects.h"

namespace SystemInformationMBSv {

QString username() { return QStringLiteral("user"); }

// The operand is 64 bits wide because a 32-bit one cannot be shifted by 32.
std::int64_t AvailableRam() { return std::int64_t(1) << 32; }

} // namespace SystemInformationMBSv
