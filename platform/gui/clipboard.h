// The system clipboard's text and raw data.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::clipboard {

// Empty without a window system.
QString Text();
bool TextAvailable();
void SetText(const QString& text);
// Raw data offered under a format name (as another program put it there);
// false and empty without it.
bool RawDataAvailable(const QString& format);
QByteArray RawData(const QString& format);

} // namespace platform::clipboard
