// Orders items (row indexes of a song list) by two keys each: key B, and
// among items with equal key B, key C. Items whose keys are equal keep the
// order in which they were added; the order is always ascending. The song
// list sort fills the fields directly, calls sort once and reads int_ back.
//
// Key kinds (sortModeB, SortModec): 0 a double, 1 an index into string pool
// keyB (keyC) ordered by the pool's text, 2 a text; letter case never counts.
// Any other kind is an absent key: it does not reorder.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class intgroup : public platform::Object {
public:
    intgroup() = default;
    explicit intgroup(std::int64_t item) { int_.push_back(item); }

    void Add(std::int64_t item) { int_.push_back(item); }
    void AddD1(double key) { floatb.push_back(key); }
    void AddN1(std::int64_t key) { intb.push_back(key); }
    void AddS1(const QString& key) { strb.push_back(key); }
    void AddD2(double key) { floatc.push_back(key); }
    void AddN2(std::int64_t key) { intc.push_back(key); }
    void AddS2(const QString& key) { strc.push_back(key); }
    void setMode1(std::int64_t kind) { sortModeB = kind; }
    void setMode2(std::int64_t kind) { SortModec = kind; }

    // Sorts by key B of the kind sortModeB (then by key C unless singlesort);
    // an absent kind leaves everything as it is. A key array of the kind in
    // use shorter than the items raises OutOfRangeException before the items
    // change.
    void sort();
    // Sorts by key B alone: sets singlesort, then sort.
    void sortSingle();
    void sortFloat();
    void sortTextIndex();
    void sortText();
    // The index of the last item, -1 when there is none.
    std::int64_t ubound() const { return std::int64_t(int_.size()) - 1; }

    // The items ("int"), in the order added and after a sort in sorted
    // order. The key arrays are never reordered.
    std::vector<std::int64_t> int_;
    std::vector<double> floatb;
    std::vector<std::int64_t> intb;
    std::vector<QString> strb;
    std::vector<double> floatc;
    std::vector<std::int64_t> intc;
    std::vector<QString> strc;
    std::int64_t sortModeB = 0;
    std::int64_t SortModec = 0;
    // The string pools of pool-index keys B and C.
    std::int64_t keyB = 0;
    std::int64_t keyC = 0;
    // Not 0: key B only.
    std::int64_t singlesort = 0;

private:
    void bucketSort(std::int64_t kind);
};
