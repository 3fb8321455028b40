// The names of the sampler's forty slots: eight banks "A" to "H" of five
// pads each.
#pragma once

#include <QString>

#include <cstdint>

namespace sampmo {

// "A1" for slot 0 to "H5" for slot 39: the bank letter of slot / 5, then
// slot mod 5 + 1; past the eighth bank no letter comes first.
inline QString sampBankAlpha(std::int64_t slot)
{
    const std::int64_t bank = slot / 5;
    const QString position = QString::number(slot - 5 * bank + 1);
    return bank >= 0 && bank < 8 ? QChar(u'A' + char16_t(bank)) + position : position;
}
// The 1-based slot number: 0 gives "1", 39 gives "40".
inline QString sampAlph(std::int64_t slot) { return QString::number(slot + 1); }

} // namespace sampmo
