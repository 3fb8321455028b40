// The system clipboard's text, pictures and raw data.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform::clipboard {

// Empty without a window system.
QString Text();
bool TextAvailable();
void SetText(const QString& text);
// The picture on the clipboard (null without one), and putting one there.
QImage Picture();
void SetPicture(const QImage& picture);
// Raw data offered under a format name (as another program put it there);
// false and empty without it.
bool RawDataAvailable(const QString& format);
QByteArray RawData(const QString& format);

} // namespace platform::clipboard
