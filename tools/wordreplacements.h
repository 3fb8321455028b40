// The user's word replacements: list 0 replaces phrases, list 1 words, with
// regard to letter case. Each list pairs a text as typed with its
// replacement, kept in the order of the typed texts.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

class wordReplacementList : public platform::Object {
public:
    std::int64_t Count() const { return secondOpinion.size(); }
    // Appends the pair and sorts the list by the typed texts.
    void add(const QString& typed, const QString& replacement)
    {
        typedWhenTyped.append(typed);
        secondOpinion.append(replacement);
        QList<qsizetype> order(typedWhenTyped.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [this](qsizetype a, qsizetype b) { return typedWhenTyped[a].compare(typedWhenTyped[b], Qt::CaseInsensitive) < 0; });
        QList<QString> typedSorted, replacementsSorted;
        for (const qsizetype i : order) {
            typedSorted.append(typedWhenTyped[i]);
            replacementsSorted.append(secondOpinion[i]);
        }
        typedWhenTyped = typedSorted;
        secondOpinion = replacementsSorted;
    }
    // Prepares the list for look-ups; nothing to do yet.
    void prepare() {}

    QList<QString> typedWhenTyped;
    QList<QString> secondOpinion;
};

class wordReplacements : public platform::Object {
public:
    wordReplacements() : theLists{platform::New<wordReplacementList>(), platform::New<wordReplacementList>()} {}

    std::array<platform::Ref<wordReplacementList>, 2> theLists;
};
