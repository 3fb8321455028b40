/*
 * Fetches the decks, playlist, mixer and crossfader from the mawra globals anew on each call and
 * turns a null into an exception, so callers can use the results directly. Only builtWindow
 * answers null, and its callers have to test for that.
 */
#include "ui/main/automix/automixparts.h"

#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

using platform::Ref;

namespace automix {

namespace {

// The text names the missing object in the exception.
template <class T> Ref<T> present(Ref<T> object, const char* what)
{
    if (!object)
        throw platform::MissingObjectException(what);
    return object;
}

} // namespace

Ref<ppla> deck(std::int64_t index)
{
    // Checked before At, so a wrong index is reported as out of range and not as a missing deck.
    if (index < 0 || index > 1)
        platform::throwOutOfRange(index, 2);
    return present(platform::At(mawra::pla, index), "main deck");
}

Ref<songListsc> mainList() { return present(mawra::sublist, "main playlist"); }

Ref<maw> builtWindow()
{
    const Ref<maw>& window = Globals::mainWindow;
    return window && window->Constructed ? window : nullptr;
}

Ref<cfmixersc> mixer() { return present(platform::Cast<cfmixersc>(mawra::cfmixerp), "mixer panel"); }

void setCrossfader(double value) { present(mixer()->crossfaderslider, "crossfader")->Valuev(true, value); }

} // namespace automix

