// The pictures' operations answered by the kit's own picture functions.
#include "ui/kit/gfx/pictureoperationsinstall.h"

#include "pictures/pictureoperations.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/jpegexporter.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skin/picturecreation.h"

using platform::Ref;

namespace {

// Holds no state: each override hands its arguments to a kit function or to the Pocture itself, so
// one instance serves the whole run. Width, Height, Image and Resize work on the picture they are
// given, so callers must pass one that is present.
class KitPictures final : public pictures::PictureOperations {
public:
    std::int64_t Width(const Ref<Pocture>& picture) override { return picture->width(); }
    std::int64_t Height(const Ref<Pocture>& picture) override { return picture->height(); }
    QImage Image(const Ref<Pocture>& picture) override { return picture->pv->image(); }
    Ref<Pocture> FromPNG(const QByteArray& data) override { return mbsrep::PNGStringToPictureMBSv(data, 0); }
    Ref<Pocture> FromJPEG(const QByteArray& data) override { return mbsrep::JPEGStringToPictureMBSv(data, false); }
    QByteArray ToPNG(const Ref<Pocture>& picture) override { return mbsrep::PictureToPNGStringMBSv(picture, 0); }
    Ref<Pocture> Open(const Ref<platform::FolderItem>& file) override { return Globals::openAsPocture(file); }
    Ref<Pocture> Resize(const Ref<Pocture>& picture, std::int64_t width, std::int64_t height) override
    {
        return Globals::ResizePic(picture, width, height);
    }
    bool ExportJPEG(const Ref<Pocture>& picture, const Ref<platform::FolderItem>& file,
                    std::int64_t quality) override
    {
        // A fresh exporter for each call keeps settings of one export out of the next.
        // exportPicture takes no arguments, so picture, file and quality are set on the object
        // first.
        auto exporter = platform::New<jpeGexporterMBSv>();
        exporter->Pocture = picture;
        exporter->file = file;
        exporter->quality = quality;
        return exporter->exportPicture();
    }
};

} // namespace

void InstallPictureOperations()
{
    // Built on the first call and alive until the program ends, so it outlasts this function for
    // whoever holds on to it. A second call installs the same object again.
    static KitPictures answer;
    pictures::install(answer);
}
