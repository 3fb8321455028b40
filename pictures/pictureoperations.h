// What the artwork store and the tag readers ask of the interface's
// pictures (Pocture): their size and pixels, their coding to and from PNG
// and JPEG bytes, a picture file opened, a stretched copy, and a JPEG file
// written. Here pictures are only held and handed on; the interface kit
// makes and draws them and installs the answer at the program's start
// (ui/kit/gfx/pictureoperationsinstall.h). Until then a picture has no size
// or pixels, nothing decodes, opens or is written, and coding gives no bytes.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>

class Pocture;

namespace pictures {

class PictureOperations {
public:
    virtual ~PictureOperations() = default;

    virtual std::int64_t Width(const platform::Ref<Pocture>& picture) = 0;
    virtual std::int64_t Height(const platform::Ref<Pocture>& picture) = 0;
    // The picture's pixels (shared, not copied).
    virtual QImage Image(const platform::Ref<Pocture>& picture) = 0;
    // The picture of encoded bytes in any format; nothing when they decode
    // to none.
    virtual platform::Ref<Pocture> FromPNG(const QByteArray& data) = 0;
    virtual platform::Ref<Pocture> FromJPEG(const QByteArray& data) = 0;
    // The picture as PNG bytes; MissingObjectException for nothing.
    virtual QByteArray ToPNG(const platform::Ref<Pocture>& picture) = 0;
    // The file as a picture; nothing when it is not a readable picture.
    // MissingObjectException for no file.
    virtual platform::Ref<Pocture> Open(const platform::Ref<platform::FolderItem>& file) = 0;
    // A new picture of that size (at least 1 x 1) holding the picture
    // stretched to it; nothing for no picture.
    virtual platform::Ref<Pocture> Resize(const platform::Ref<Pocture>& picture, std::int64_t width,
                                         std::int64_t height) = 0;
    // Writes the picture to the file as JPEG at the quality when both are
    // set; whether the file was written.
    virtual bool ExportJPEG(const platform::Ref<Pocture>& picture, const platform::Ref<platform::FolderItem>& file,
                            std::int64_t quality) = 0;
};

// The installed answer, or the stand-in that does nothing.
PictureOperations& operations();
// Puts the answer in place for the rest of the run; nothing brings the
// stand-in back.
void install(PictureOperations& answer);

} // namespace pictures
