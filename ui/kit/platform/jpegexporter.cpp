/*
 * Saves the picture as JPEG at the set quality; false without file or picture.
 */
#include "ui/kit/platform/jpegexporter.h"

#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"

bool jpeGexporterMBSv::exportPicture() const
{
    if (!file || !Pocture)
        return false;
    return Pocture->Save(file, platform::Picture::SaveAsJPEG, quality);
}
