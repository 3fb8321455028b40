// Tags written into the program's line-based text files (the play logs, the
// now-playing file) are kept on one line: a line break inside a tag would
// split the written line.
#pragma once

#include <QString>

namespace logfiles {

// The text with each CR LF, CR or LF made one blank.
inline QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace logfiles
