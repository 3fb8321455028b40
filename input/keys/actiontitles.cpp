/*
 * Title-cases action names word by word, rejoining at the same blank.
 */
#include "input/keys/actiontitles.h"

#include <QStringList>

namespace keybmod {

QString wordtitlecase(const QString& text)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (word.size() <= 1)
            continue;
        const QString first = word.left(1);
        // Digits and signs equal their upper case, so "2nd" stays unchanged too.
        if (first == first.toUpper())
            continue;
        word = first.toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

} // namespace keybmod
