// The program's picture object, which wraps a platform picture.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QImage>

class Pocture : public platform::Object {
public:
    explicit Pocture(QImage picture) : image(std::move(picture)) {}

    QImage image;
};

namespace pocturemodule {

// A new picture object for the picture; nothing for no picture.
platform::Ref<Pocture> NewPocture(const QImage& picture);

} // namespace pocturemodule

namespace Globals {

// The file as a picture; nothing when it is not a readable picture. Nothing
// for a file raises MissingObjectException.
platform::Ref<Pocture> openAsPocture(const platform::Ref<platform::FolderItem>& file);

} // namespace Globals
