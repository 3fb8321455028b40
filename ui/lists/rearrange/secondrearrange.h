// The rearrange-by-numbers tool's model: the items to rearrange, numbered
// 1, 2, 3 ... in the order they were added, and the numbers the user typed,
// in the order wanted. The caller fills it, shows its window and, when the
// window reports Done, reads numlist: number n stands for the n-th item.
//
// What it has so far is the typed list of numbers itself; the number entry
// by keys, its display and the prelisten of the current item come with the
// tool's own window.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class plit;
class secondrearrangesc;

class secondrearrange : public platform::Object {
public:
    struct Item {
        QString label;
        // The entry the item stands for; nothing for callers that number
        // other things than entries.
        platform::Ref<::plit> plit;
        // The item's number: its 1-based position at the time it was added.
        std::int64_t origidx = 0;
    };

    // Empties the items and the typed numbers; the window stays bound.
    void Clear();
    void addItem(const QString& label, const platform::Ref<::plit>& entry);
    std::int64_t Count() const { return std::int64_t(item.size()); }
    // The numbers typed as a text: every whole number in it, in order
    // (blanks, commas and line ends separate them), replaces numlist. The
    // numbers are taken as typed; whoever reads numlist passes over those
    // that name no item.
    void Setnumlist(const QString& text);

    std::vector<Item> item;
    std::vector<std::int64_t> numlist;
    // The window showing this model. The window holds the model, so the
    // way back does not keep the window alive.
    platform::WeakRef<secondrearrangesc> view;
};
