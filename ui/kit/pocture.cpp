#include "ui/kit/pocture.h"

namespace pocturemodule {

platform::Ref<Pocture> NewPocture(const QImage& picture)
{
    return picture.isNull() ? nullptr : platform::New<Pocture>(picture);
}

} // namespace pocturemodule

namespace Globals {

platform::Ref<Pocture> openAsPocture(const platform::Ref<platform::FolderItem>& file)
{
    if (!file)
        platform::throwMissingObject();
    return pocturemodule::NewPocture(QImage(file->NativePath()));
}

} // namespace Globals
