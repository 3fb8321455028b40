// foitem::Pocture (base/files/foitem.h): a file item's content as a picture
// is made with the toolkit's picture type, so it is defined here beside it.
#include "base/files/foitem.h"

#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"

using platform::Ref;

Ref<::Pocture> foitem::Pocture() const
{
    if (mode == 1)
        return Globals::openAsPocture(f);
    if (!stream)
        return nullptr;
    return pocturemodule::NewPocture(platform::Picture::FromData(stream->readAllmb()->Bytes()));
}
