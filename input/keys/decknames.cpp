/*
 * Splits an action name into deck and action, and yields the action only if the deck fits.
 * NoDeckString cuts the name at its separators and compares the head with what deckPrefix gives
 * for the number. An empty result means either a different deck or no action text.
 */
#include "input/keys/decknames.h"

namespace keybmod {

QString deckPrefix(std::int64_t deck)
{
    switch (deck) {
    case 0:
        return QStringLiteral("Deck Left");
    case 1:
        return QStringLiteral("Deck Right");
    case 3:
        return QStringLiteral("Library Prelisten");
    case 4:
        return QStringLiteral("Playlist Prelisten");
    case 13:
        return QStringLiteral("Prelisten");
    default:
        break;
    }
    if (deck >= 5 && deck <= 9)
        return QStringLiteral("Deck ") + QChar(u'C' + char16_t(deck - 5));
    if (deck >= 10 && deck <= 12)
        return QStringLiteral("Deck Editor ") + QChar(u'A' + char16_t(deck - 10));
    return {};
}

QString NoDeckString(const QString& name, std::int64_t deck, bool allowSelected)
{
    static const QString separator = QStringLiteral(": ");
    const qsizetype first = name.indexOf(separator);
    const QString head = first < 0 ? name : name.left(first);
    QString tail;
    if (first >= 0) {
        const qsizetype start = first + separator.size();
        const qsizetype second = name.indexOf(separator, start);
        // "Deck C: loop: 4" leaves "loop".
        tail = second < 0 ? name.mid(start) : name.mid(start, second - start);
    }
    if (allowSelected && head.compare(QLatin1String("Deck Selected"), Qt::CaseInsensitive) == 0)
        return tail;
    const QString prefix = deckPrefix(deck);
    // The empty prefix is refused first: a name such as ": play" has an empty head, which would
    // otherwise match deck 2.
    if (prefix.isEmpty() || head.compare(prefix, Qt::CaseInsensitive) != 0)
        return {};
    return tail;
}

} // namespace keybmod
