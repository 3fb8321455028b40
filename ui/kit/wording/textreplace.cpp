/*
 * Builds the user's replacements into lookup tables and applies them to interface texts. initB
 * fills a hash of whole phrases and two parallel lists of word pairs; replaceSlow records the text
 * if a pass is running, then tries the phrase and then the words. The tables are shared globals,
 * so initB must run again after the table or its settings change.
 */
#include "ui/kit/wording/textreplace.h"

#include "base/settings/prefvalue.h"
#include "platform/dictionary.h"
#include "model/wording/wordreplacementlist.h"
#include "model/wording/wordreplacements.h"
#include "ui/kit/wording/wordusagemod.h"

namespace textReplace {

QHash<QString, QString> repdict;
QList<QByteArray> lister;
QList<QByteArray> listerB;
std::int64_t cc = -1;
bool norep1 = false;
platform::Ref<platform::Dictionary> tempdict;

namespace {

// Each word's first letter in title case and its other letters in lower
// case; a word begins after any character that is not a letter, digit or
// mark.
QString titlecase(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inWord = false;
    for (const char32_t c : text.toUcs4()) {
        const char32_t changed = inWord ? QChar::toLower(c) : QChar::toTitleCase(c);
        out.append(QString::fromUcs4(&changed, 1));
        // A hyphen or apostrophe ends the word too: "rock-n roll" becomes "Rock-N Roll".
        inWord = QChar::isLetterOrNumber(c) || QChar::isMark(c);
    }
    return out;
}

void addPair(const QString& typed, const QString& replacement)
{
    lister.append(typed.toUtf8());
    listerB.append(replacement.toUtf8());
    // Keeps cc equal to the lists' last index, which replaceB uses as its bound.
    ++cc;
}

} // namespace

QString replaceSlow(const QString& text, std::int64_t mode, std::int64_t purpose)
{
    if (mode == 0 && purpose != measuring && wordUsageMod::obtaining == 1) {
        if (!tempdict)
            tempdict = platform::New<platform::Dictionary>();
        if (!tempdict->HasKey(text))
            tempdict->SetValue(text, true);
    }
    // Tested again here because a running pass lets every text through replace(), including the
    // user's own.
    if (mode == 1 || !norep1)
        return text;
    QString result = text;
    if (!repdict.isEmpty()) {
        const auto phrase = repdict.constFind(text.toCaseFolded());
        if (phrase != repdict.constEnd())
            result = phrase.value();
    }
    // The words are applied to the phrase's result as well: with "Add song" to "Add track" and
    // track to tune, the text ends as "Add tune".
    return cc >= 0 ? replaceB(result) : result;
}

QString replaceB(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bool changed = false;
    for (qsizetype i = 0; i <= cc && i < lister.size(); ++i) {
        const QByteArray& search = lister[i];
        // An empty search form counts as contained in any text, so it must be skipped.
        if (search.isEmpty() || !bytes.contains(search))
            continue;
        // Later pairs see what earlier ones wrote: a to b followed by b to c turns "a" into "c".
        bytes.replace(search, listerB[i]);
        changed = true;
    }
    return changed ? QString::fromUtf8(bytes) : text;
}

void initB()
{
    lister.clear();
    listerB.clear();
    repdict.clear();
    cc = -1;
    norep1 = false;
    const platform::Ref<wordReplacements>& table = wordUsageMod::WordReplacementsp;
    if (!table)
        return;
    const bool hidden = replacehiddentexts();
    const wordReplacementList& phrases = *table->theLists[0];
    for (qsizetype i = 0; i < phrases.typedWhenTyped.size(); ++i) {
        // value() gives an empty text past the list's end, so a missing replacement is treated
        // like an empty one.
        const QString replacement = phrases.secondOpinion.value(i);
        if (replacement.isEmpty() && !hidden)
            continue;
        // Of two phrases that differ only in letter case, the later one wins.
        repdict.insert(phrases.typedWhenTyped[i].toCaseFolded(), replacement);
    }
    const bool cases = Globals::PrefInt(QStringLiteral("word usage words cases"), 1) == 1;
    const wordReplacementList& words = *table->theLists[1];
    for (qsizetype i = 0; i < words.typedWhenTyped.size(); ++i) {
        const QString& typed = words.typedWhenTyped[i];
        const QString replacement = words.secondOpinion.value(i);
        if (replacement.isEmpty() && !hidden)
            continue;
        // Matching is case exact, so song to track becomes three pairs: song/track, Song/Track and
        // SONG/TRACK. A spelling such as "sONG" stays unreplaced.
        if (cases) {
            addPair(typed.toLower(), replacement.toLower());
            addPair(titlecase(typed), titlecase(replacement));
            addPair(typed.toUpper(), replacement.toUpper());
        } else {
            addPair(typed, replacement);
        }
    }
    norep1 = cc >= 0 || !repdict.isEmpty();
}

bool replacehiddentexts() { return Globals::PrefInt(QStringLiteral("replacehiddentexts_int"), 0) == 1; }

QString nosp(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

QString nospaces(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

} // namespace textReplace
