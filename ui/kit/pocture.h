// The program's picture object, which wraps a platform picture.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QImage>
#include <QString>

// A picture's graphics context: what is drawn or measured on it.
class Grophics : public platform::Object {
public:
    // The text size in points.
    int TextSize = 12;
};

class Pocture : public platform::Object {
public:
    explicit Pocture(QImage picture) : image(std::move(picture)), graphics_(platform::New<Grophics>()) {}

    // The picture's graphics context.
    const platform::Ref<Grophics>& Graphics() const { return graphics_; }

    QImage image;

private:
    platform::Ref<Grophics> graphics_;
};

namespace pocturemodule {

// A new picture object for the picture; nothing for no picture.
platform::Ref<Pocture> NewPocture(const QImage& picture);

} // namespace pocturemodule

namespace Globals {

// The file as a picture; nothing when it is not a readable picture. Nothing
// for a file raises MissingObjectException.
platform::Ref<Pocture> openAsPocture(const platform::Ref<platform::FolderItem>& file);
// A new transparent picture of that size; nothing while the program has no
// graphics system (no interface application) or for a size below 1.
platform::Ref<Pocture> DNewPocture(int width, int height);
// The width in pixels of the text drawn on the context. Mode -1 measures the
// text as it is; the replacement of interface texts that other modes apply
// comes with the wording tools, so they measure it as it is too.
double strWid(const Grophics& graphics, const QString& text, int mode);

} // namespace Globals
