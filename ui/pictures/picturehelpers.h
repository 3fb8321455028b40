// The picture side's helpers that work on pictures: the colour processing
// of pixels, saving a picture into the image-save folder, the cached copy
// of an entry and the folder choosers of the picture side.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class Pocture;
class plit;
class webpicsocket;

namespace picmod {

// Adds the offsets to every pixel's hue, saturation and value (each 0 to 1,
// clamped, not wrapped) and makes it opaque; nothing while colourising is
// off.
void huesatbri(const platform::Ref<Pocture>& picture, double hue, double saturation, double value);
// Mode 1: each pixel keeps its hue and takes the saturation and value of its
// inverse colour; other modes: the inverse colour. The picture unchanged
// while colourising is off.
platform::Ref<Pocture> invertColors(const platform::Ref<Pocture>& picture, std::int64_t mode);
// Writes the picture into ImagesaveFolder (asked for when none) under a free
// name of the name's base ("untitled" for empty) with "jpg" and JPEG at
// quality 80 when imageSaveFormatJPEG is 1, else "png"; shows description +
// " saved to " + the place for two seconds. The file written, or nothing
// when no folder is chosen or the file does not exist afterwards.
platform::Ref<platform::FolderItem> Save(const platform::Ref<Pocture>& picture, const QString& name,
                                         const QString& description);
// The entry's cached copy for a display of that size (the small thumbnail
// below 400 x 400), or nothing; a copy that no longer opens clears the
// entry's plain-size name and picture size.
platform::Ref<Pocture> getThumb(const platform::Ref<::plit>& entry, std::int64_t width, std::int64_t height);
// Downloads the address into the download folder (asked for when none is
// set; nothing without one) under its last "/" field made unique; the file
// stays when the download ends, a failed one goes. The socket, kept in
// downloads until the program quits; nothing when nothing was started.
platform::Ref<webpicsocket> DownloadStart(const QString& address);
inline QList<platform::Ref<webpicsocket>> downloads;
// The folder choosers; a cancelled one leaves nothing chosen.
void imageSaveFolderSelect();
void downloadFolderSelect();

} // namespace picmod
