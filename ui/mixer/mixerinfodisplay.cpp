// The mixer's information display: the name and value of the control the
// user moves last.
#include "ui/kit/labels/labelsc.h"
#include "ui/main/mawra.h"
#include "ui/mixer/cfmixersc.h"

namespace mawra {

void ViewValueShowInMixer(const QString& label, const QString& value)
{
    const platform::Ref<cfmixersc> mixer(std::dynamic_pointer_cast<cfmixersc>(cfmixerp.shared()));
    if (!mixer)
        return;
    if (mixer->valuefield)
        mixer->valuefield->Text(value);
    if (mixer->controlnamefield)
        mixer->controlnamefield->Text(label);
}

} // namespace mawra
