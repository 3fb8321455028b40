/*
 * Splits a text at line feeds: "a", feed, "b", feed gives three lines, the last empty.
 */
#include "app/library/import/drops/clipboardbinary.h"

void ClipboardBinary::Open(const QByteArray& text)
{
    Row = QString::fromUtf8(text).split(QLatin1Char('\n'));
}

QString ClipboardBinary::ReadLine()
{
    if (Eof())
        return {};
    return Row[qsizetype(CurrentLine++)];
}
