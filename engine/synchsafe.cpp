// ID3v2 synchsafe integers: four bytes of which only the low seven bits
// count, the most significant byte first.
#include "vorta.h"

VORTA_API int cSyncSafeInt(int value)
{
    const auto v = static_cast<unsigned>(value);
    return static_cast<int>(((v >> 24) & 0x7F) << 21 | ((v >> 16) & 0x7F) << 14 | ((v >> 8) & 0x7F) << 7
                            | (v & 0x7F));
}
