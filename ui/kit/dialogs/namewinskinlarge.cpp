#include "ui/kit/dialogs/namewinskinlarge.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"

void namewinSkinLarge::Construct(const platform::Ref<sc>& control)
{
    returnTo = control;
    NameField = platform::New<ZembrioGeneralEditfieldsc>();
}

void namewinSkinLarge::Show()
{
    Globals::AskForName(action, returnTo, NameField ? NameField->Text() : QString(), nullptr);
}
