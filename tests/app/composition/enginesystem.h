// The real engine with a sound system on the null device, for tests that
// decode and render on it; and a generated tone to render.
#pragma once

#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/recdonewin.h"
#include "model/bridge/filemod.h"
#include "platform/softlib.h"
#include "tests/support/guiapp.h"
#include "tests/support/silentengine.h"
#include "tests/support/wavefile.h"
#include "vorta.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace comptest {

// The real engine with a sound system on the null device, which decoding
// and the render's players need, for the holder's lifetime.
class EngineSystem {
public:
    EngineSystem()
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        system = silentengine::open("zembrio-composition-test", int(amo::OutputSampleRate));
    }
    ~EngineSystem()
    {
        silentengine::close(system);
        platform::SetExecutableDirectory({});
    }
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;

private:
    SC* system = nullptr;
};

// Runs the events and the document's periodic pass until no render is
// under way and no review window is saving; whether that came within the
// time.
inline bool quickRenderEnded(compLayer& d, int milliseconds)
{
    return guitest::waitUntil(
        [&] {
            QTest::qWait(50);
            d.timer();
            return !d.renderingUI && RecDoneWin::openWindows().isEmpty() && !amo::IsRecordingEditor;
        },
        milliseconds);
}

// A stereo 16-bit WAV of a sine of the frequency at the amplitude (of full
// scale), the seconds long.
inline void writeToneWav(const QString& path, double seconds, double frequency, double amplitude,
                         std::uint32_t rate = 48000)
{
    writeWave16(path.toStdString(), std::uint32_t(std::lround(seconds * rate)), rate, [=](std::uint32_t i) {
        const auto s = std::int16_t(std::lround(32767 * amplitude * std::sin(2 * M_PI * frequency * i / rate)));
        return std::pair{s, s};
    });
}

} // namespace comptest
