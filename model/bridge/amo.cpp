// The state of the module amo that lives for the whole run.
#include "model/bridge/amo.h"

#include "base/system/device.h"
#include "platform/memoryblock.h"
#include "model/bridge/recdonewin.h"
#include "model/bridge/recsettings.h"

namespace amo {

platform::Ref<Device> CurrentOutput;
platform::Ref<Device> CurrentCueOutput;
platform::Ref<Device> CurrentInput;
// With both at 0, master and headphones share channels 1 and 2, so ChannelCount gives 2.
std::int64_t MainChannelAssignment = 0;
std::int64_t CueChannelAssignment = 0;
bool UseExternalMixer = false;
bool sysmonomix = false;
// StartBounce creates this itself if it is still empty.
platform::Ref<recSettings> precsetting;

QList<platform::Ref<Device>> OutputDevice;
QList<platform::Ref<Device>> InputDevice;

bool SystemCompEnabled = false;
std::array<double, 5> SystemCompValue{};

// StartBounce sets this too, so it is also true during an export render.
bool IsRecording = false;
platform::Ref<RecDoneWin> recdonewin1;

bool monomicval = false;

platform::Ref<platform::MemoryBlock> TransitionSampleData;

std::array<bool, 10> samplersidechainval{};

} // namespace amo
