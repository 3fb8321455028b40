/*
 * Makes picture objects from images, files or a size, and measures text for a graphics context.
 */
#include "ui/kit/pocture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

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

platform::Ref<Pocture> DNewPocture(int width, int height)
{
    // The cast also gives nothing when there is no application object at all.
    if (width < 1 || height < 1 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // Qt leaves the pixels of a new image uninitialised, so they must be cleared.
    picture.fill(Qt::transparent);
    return platform::New<Pocture>(picture);
}

double strWid(const Grophics& graphics, const QString& text, int)
{
    QFont font;
    // Only the size comes from the context; the family is the application's default font.
    font.setPointSize(graphics.TextSize);
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace Globals
