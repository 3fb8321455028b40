/*
 * Makes the one shared task list and loads it, writes it back on close, and trims a single
 * character from either end of a text.
 */
#include "tools/developer/ver75add.h"

namespace ver75add {

void init()
{
    tasklist = platform::New<taskListsc>();
    tasklist->Constructor();
    tasklist->wid = 1024;
    tasklist->hei = 760;
    tasklist->binin();
    tasklist->AccepMouseWheel = true;
    tasklist->s_AcceptFocus = true;
}

void close()
{
    if (tasklist)
        tasklist->binout();
}

// A character outside the basic plane is two code units; both go together.
QString left1(const QString& text)
{
    if (text.isEmpty())
        return text;
    const qsizetype n = text.size();
    const bool pair = n >= 2 && text.at(n - 1).isLowSurrogate() && text.at(n - 2).isHighSurrogate();
    return text.left(n - (pair ? 2 : 1));
}

QString right1(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A surrogate pair at the front followed by "a" is three code units; mid(2) leaves "a" rather
    // than half a pair.
    const bool pair = text.size() >= 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    return text.mid(pair ? 2 : 1);
}

} // namespace ver75add
