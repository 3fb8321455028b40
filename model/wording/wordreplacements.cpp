#include "model/wording/wordreplacements.h"

#include "base/dialogs/messageboxes.h"
#include "model/wording/wordreplacementlist.h"

#include <QHash>

namespace {

// The replacement of entry i; empty past the end of the array.
const QString& replacementAt(const wordReplacementList& list, qsizetype i)
{
    static const QString none;
    return i < list.secondOpinion.size() ? list.secondOpinion[i] : none;
}

} // namespace

wordReplacements::wordReplacements()
    : theLists{platform::New<wordReplacementList>(), platform::New<wordReplacementList>()}
{
}

void wordReplacements::obtained(const platform::Ref<platform::Dictionary>& record)
{
    if (!record)
        return;
    // "No" first, so that Escape keeps the list.
    if (Globals::messAsker(QStringLiteral("Clear Previous?"), QStringLiteral("No"), QStringLiteral("Yes"), QString(),
                           0) == 1)
        theLists[0]->Clear();
    theLists[0]->obtained(record);
}

void wordReplacements::from(const platform::Ref<wordReplacements>& other, std::int64_t mode)
{
    if (!other)
        return;
    if (mode != combine) {
        for (std::size_t i = 0; i < theLists.size(); ++i)
            theLists[i] = other->theLists[i]->Dupl();
        return;
    }
    for (std::size_t l = 0; l < theLists.size(); ++l) {
        wordReplacementList& list = *theLists[l];
        const wordReplacementList& incoming = *other->theLists[l];
        // The first entry of each text, letter case ignored. New entries go
        // at the end and the list is sorted once at the end, which orders
        // it as adding them one by one would.
        QHash<QString, qsizetype> first;
        for (qsizetype i = list.typedWhenTyped.size() - 1; i >= 0; --i)
            first.insert(list.typedWhenTyped[i].toCaseFolded(), i);
        for (qsizetype j = 0; j < incoming.typedWhenTyped.size(); ++j) {
            const QString& typed = incoming.typedWhenTyped[j];
            const QString& replacement = replacementAt(incoming, j);
            const QString key = typed.toCaseFolded();
            const auto found = first.constFind(key);
            if (found == first.constEnd()) {
                first.insert(key, list.typedWhenTyped.size());
                list.typedWhenTyped.append(typed);
                list.secondOpinion.append(replacement);
            } else if (!replacement.isEmpty() && replacementAt(list, found.value()).isEmpty()) {
                list.typedWhenTyped[found.value()] = typed;
                list.secondOpinion[found.value()] = replacement;
            }
        }
        list.sort();
    }
}

namespace wordUsageMod {

platform::Ref<wordReplacements> WordReplacementsp;

} // namespace wordUsageMod
