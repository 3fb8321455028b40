/*
 * Keeps pairs of texts in two parallel arrays, fills them from collected interface texts and
 * writes them out as a numbered list. Position is the sole link between a text and its
 * replacement, so each change is made to both arrays. Single pairs are normally inserted at their
 * sorted place, while a collecting pass appends its texts and sorts once at the end. That pass
 * filters the keys by their form, then, if the user agrees, against the library's song texts, and
 * last against the entries already held.
 */
#include "model/wording/wordreplacementlist.h"

#include "base/dialogs/messageboxes.h"
#include "base/files/safereplace.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "model/library/tabmodule.h"

#include <QSet>

#include <algorithm>
#include <optional>
#include <numeric>

namespace {

// add and sort must share this order; a binary search under another comparison would put pairs in
// the wrong place.
bool before(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

// ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The texts of the library's songs that a collected text must not equal:
// genre, artist, album, title and the names of the two folders above each
// song's file, case-folded.
QSet<QString> songTexts()
{
    QSet<QString> texts;
    const qsizetype current = tabmodule::curlib;
    if (current < 0 || current >= tabmodule::libraries().size() || !tabmodule::libraries()[current])
        return texts;
    const platform::Ref<plitli>& library = tabmodule::libraryPlaylist();
    if (!library)
        return texts;
    for (const platform::Ref<plit>& entry : library->itemvalue) {
        if (!entry)
            continue;
        texts.insert(entry->Genre().toCaseFolded());
        texts.insert(entry->Artist().toCaseFolded());
        texts.insert(entry->Album().toCaseFolded());
        texts.insert(entry->Title().toCaseFolded());
        if (entry->oso) {
            texts.insert(entry->oso->getFold(0).toCaseFolded());
            texts.insert(entry->oso->getFold(1).toCaseFolded());
        }
    }
    return texts;
}

// Whether a collected text is left out before the list is consulted. The
// song texts are gathered at their first use only.
bool skipped(const QString& text, bool songData, std::optional<QSet<QString>>& songs)
{
    if (text.startsWith(QStringLiteral("Ctrl+"), Qt::CaseInsensitive))
        return true;
    const qsizetype n = text.size();
    // "Track (3)" is skipped here; the size test keeps n - 2 from falling below zero.
    if (n >= 2 && text[n - 1] == QLatin1Char(')') && isDigit(text[n - 2]))
        return true;
    // "Deck 1" is kept, even when a song has that very title, because this returns before the song
    // texts are consulted.
    if (n > 0 && !isDigit(text[0]) && isDigit(text[n - 1]))
        return false;
    // "128 kbps" is skipped, and so is a bare number: "7" fails the test above by its first
    // character.
    if (n > 0 && isDigit(text[0]))
        return true;
    if (!songData)
        return false;
    if (!songs)
        songs = songTexts();
    return songs->contains(text.toCaseFolded());
}

} // namespace

void wordReplacementList::add(const QString& typed, const QString& replacement)
{
    // On a sorted list, appending and sorting puts the pair after every
    // text that sorts equal to it: insert it there at once.
    const bool sorted = std::is_sorted(typedWhenTyped.cbegin(), typedWhenTyped.cend(), before);
    // The binary search below needs sorted texts, and one index serves both arrays only while
    // their lengths agree; otherwise sort rebuilds them.
    if (!sorted || secondOpinion.size() != typedWhenTyped.size()) {
        typedWhenTyped.append(typed);
        secondOpinion.append(replacement);
        sort();
        return;
    }
    // With "Copy" and "open" held, "Open" gets index 2, after its equal, where the stable sort
    // would put it too.
    const auto at = std::upper_bound(typedWhenTyped.cbegin(), typedWhenTyped.cend(), typed, before);
    const qsizetype index = at - typedWhenTyped.cbegin();
    typedWhenTyped.insert(index, typed);
    secondOpinion.insert(index, replacement);
}

void wordReplacementList::obtained(const platform::Ref<platform::Dictionary>& record)
{
    if (!record)
        return;
    const bool songData =
        Globals::messAsker(QStringLiteral("Ignore song data as entries? this can take long time if you have many "
                                          "hundreds of songs"),
                           QStringLiteral("Yes"), QStringLiteral("No"), QString(), 0) == 0;
    std::optional<QSet<QString>> songs;
    // An entry without a replacement puts the empty string into the second set, so an empty key is
    // then passed over as well.
    QSet<QString> texts, replacements;
    for (qsizetype i = 0; i < typedWhenTyped.size(); ++i) {
        texts.insert(typedWhenTyped[i].toCaseFolded());
        replacements.insert(secondOpinion.value(i).toCaseFolded());
    }
    for (qsizetype k = 0; k < record->Count(); ++k) {
        const QString text = record->Key(k).StringValue();
        if (skipped(text, songData, songs))
            continue;
        const QString folded = text.toCaseFolded();
        if (replacements.contains(folded) || texts.contains(folded))
            continue;
        typedWhenTyped.append(text);
        secondOpinion.append(QString());
        // Keeps out a later key that differs only in letter case: after "Open", "OPEN" is not
        // added.
        texts.insert(folded);
    }
    sort();
    prepare();
}

platform::Ref<wordReplacementList> wordReplacementList::Dupl() const
{
    auto copy = platform::New<wordReplacementList>();
    copy->typedWhenTyped = typedWhenTyped;
    copy->secondOpinion = secondOpinion;
    // Arrays shared by Qt's copy-on-write are separated at the first change;
    // detach now so that no storage is shared at all.
    copy->typedWhenTyped.detach();
    copy->secondOpinion.detach();
    copy->prepare();
    return copy;
}

void wordReplacementList::Clear()
{
    typedWhenTyped.clear();
    secondOpinion.clear();
}

void wordReplacementList::saveasnumberedlist(const platform::Ref<platform::FolderItem>& file) const
{
    if (!file)
        return;
    // Opened before the question, so a file that cannot be written ends the call without asking.
    FileReplacement replacement(file);
    if (!replacement.stream())
        return;
    const bool textsOnly = Globals::messAsker(QStringLiteral("Default Word Content Only?"), QStringLiteral("Yes"),
                                              QStringLiteral("No"), QString(), 0) == 0;
    QByteArray bytes("\xEF\xBB\xBF");
    for (qsizetype i = 0; i < typedWhenTyped.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        bytes += n + "      " + typedWhenTyped[i].toUtf8() + '\n';
        if (!textsOnly)
            bytes += '_' + n + "      " + secondOpinion.value(i).toUtf8() + '\n';
    }
    replacement.stream()->Write(bytes);
    if (!replacement.Commit())
        Globals::MessD(QStringLiteral("Unable to write file"), 0);
}

void wordReplacementList::remove(std::int64_t index)
{
    if (index < 0 || index >= typedWhenTyped.size())
        return;
    typedWhenTyped.removeAt(index);
    secondOpinion.removeAt(index);
}

void wordReplacementList::sort()
{
    // Indices are sorted instead of the texts, so that one order rebuilds both arrays: "b", "A"
    // with "1", "2" gives the order 1, 0 and then "A", "b" with "2", "1".
    QList<qsizetype> order(typedWhenTyped.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](qsizetype a, qsizetype b) { return before(typedWhenTyped[a], typedWhenTyped[b]); });
    QList<QString> typed, replacements;
    typed.reserve(order.size());
    replacements.reserve(order.size());
    for (const qsizetype i : order) {
        typed.append(typedWhenTyped[i]);
        // value gives an empty string where replacements are too few, and surplus ones are left
        // behind, so both lengths agree afterwards.
        replacements.append(secondOpinion.value(i));
    }
    typedWhenTyped = typed;
    secondOpinion = replacements;
}
