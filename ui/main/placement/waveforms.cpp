// The waveform devices "Waveforms", "Waveform A" and "Waveform B".
#include "ui/main/maw.h"

bool maw::UpdUIAddDevWaveforms(const QString&, std::int64_t&, std::int64_t, std::int64_t)
{
    return false;
}
