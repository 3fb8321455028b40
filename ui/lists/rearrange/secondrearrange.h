// The rearrange-by-numbers tool's model: the items to rearrange, numbered
// 1, 2, 3 ... in the order they were added, the digits being typed and the
// numbers confirmed, in the order wanted. The caller fills it, shows its
// panel and, when the panel reports Done, reads numlist: number n stands for
// the n-th item.
//
// Every number is typed with the same count of digits, D, the decimal length
// of the number of items (leading zeros: 07 of 12). A digit is taken only
// while the typed prefix can still become the number of an item that has no
// place yet, so numbers confirmed one by one never repeat. The model draws
// nothing; restart and settingschanged are the only calls that reach its
// panel.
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

    // Empties the items, the typed digits and the numbers; the panel stays
    // bound.
    void Clear();
    void addItem(const QString& label, const platform::Ref<::plit>& entry);
    std::int64_t Ub() const { return Count() - 1; }
    std::int64_t Count() const { return std::int64_t(item.size()); }

    // D, the count of digits of every number.
    std::int64_t numcharcount() const;
    // The count of digits typed so far.
    std::int64_t numcharpos() const { return std::int64_t(numinput.size()); }
    void NumInput_add(std::int64_t digit);
    bool NumInput_test(std::int64_t digit);
    void NumInput_remove();
    // The current item's label; empty while no number is complete.
    QString numinput_curlabel() const;
    // The typed digits, then `digit` unless it is -1, as a number.
    std::int64_t numinput_make(std::int64_t digit) const;
    // n characters "0" (D of them for -1): the pattern of n digits.
    QString numformatting(std::int64_t n) const;
    // A complete number goes to numlist: it replaces the chosen row, or is
    // appended when no row is chosen (or the chosen row is gone).
    void NumInput_finish();
    void items_to_itemsremain();
    // The index of the first item numbered v; -1 when there is none.
    std::int64_t itembyidx(std::int64_t v) const;
    // Chooses the row of numlist to be typed anew (-1: none); choosing a row
    // drops the digits typed.
    void selected_fromnumlist_set(std::int64_t row);
    // Empties numlist and the input and refreshes the panel.
    void restart();
    // Appends the remaining items repeating the spacing of the numbers
    // typed; nothing with fewer than two numbers.
    void patterni();
    // Appends the remaining items in the order given.
    void AddRemaining();
    // The complete typed number spelled in words, or the empty text.
    QString numinput_curlabel_hidden() const;
    // numlist to the clipboard, one plain number a line; an empty list
    // leaves the clipboard alone.
    void textCopy();
    // numlist from the clipboard's text: the leading whole number of every
    // line that names an item, in order, repeats kept.
    void textPaste();
    // Moves row a to the gap b (0 before the first row, the row count after
    // the last); the number's new row, or -1 when a is no row.
    std::int64_t List_Dragreorder(std::int64_t a, std::int64_t b);
    void removeFromNumList(std::int64_t row);
    // The item whose number is typed complete; null otherwise.
    const Item* numinput_currentitem() const;
    void settingschanged();

    // The numbers typed as a text: every whole number in it, in order
    // (blanks, commas and line ends separate them), replaces numlist. The
    // numbers are taken as typed; whoever reads numlist passes over those
    // that name no item.
    void Setnumlist(const QString& text);

    std::vector<Item> item;
    // The digits typed for the number being entered, most significant first.
    std::vector<std::int64_t> numinput;
    std::vector<std::int64_t> numlist;
    // The items whose number is not in numlist (the chosen row counts as
    // free), in the order given; rebuilt before every use.
    std::vector<Item> itemsremain;
    // The panel showing this model. The panel holds the model, so the way
    // back does not keep the panel alive.
    platform::WeakRef<secondrearrangesc> view;
    std::int64_t selected_fromnumlist = -1;
};

using secondrearrangeitem = secondrearrange::Item;
