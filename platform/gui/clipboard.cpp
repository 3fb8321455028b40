#include "platform/gui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform::clipboard {

namespace {

QClipboard* board()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

QString Text()
{
    QClipboard* clipboard = board();
    return clipboard ? clipboard->text() : QString();
}

bool TextAvailable()
{
    QClipboard* clipboard = board();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data != nullptr && data->hasText();
}

void SetText(const QString& text)
{
    if (QClipboard* clipboard = board())
        clipboard->setText(text);
}

bool RawDataAvailable(const QString& format)
{
    QClipboard* clipboard = board();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data != nullptr && data->hasFormat(format);
}

QByteArray RawData(const QString& format)
{
    QClipboard* clipboard = board();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data != nullptr ? data->data(format) : QByteArray();
}

QImage Picture()
{
    QClipboard* clipboard = board();
    return clipboard ? clipboard->image() : QImage();
}

void SetPicture(const QImage& picture)
{
    if (QClipboard* clipboard = board())
        clipboard->setImage(picture);
}

} // namespace platform::clipboard
