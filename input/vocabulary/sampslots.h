// The names of the sampler's forty slots: eight banks "A" to "H" of five
// pads each.
#pragma once

#include <QString>

#include <cstdint>

namespace sampmo {

// "A1" for slot 0 to "H5" for slot 39: the bank letter of slot / 5, then
// slot mod 5 + 1.
inline QString sampBankAlpha(std::int64_t slot)
{
    return QChar(u'A' + char16_t(slot / 5)) + QString::number(slot % 5 + 1);
}

} // namespace sampmo
