#include "ui/lists/sorting/intgroup.h"

#include "model/songs/dcst.h"
#include "platform/checked.h"
#include "ui/lists/sorting/sortorder.h"

#include <QHash>

#include <unordered_map>

using platform::At;
using platform::Ref;

void intgroup::sort()
{
    if (sortModeB == 0 || sortModeB == 1 || sortModeB == 2)
        bucketSort(sortModeB);
}

void intgroup::sortSingle()
{
    singlesort = 1;
    sort();
}

void intgroup::sortFloat() { bucketSort(0); }
void intgroup::sortTextIndex() { bucketSort(1); }
void intgroup::sortText() { bucketSort(2); }

// One bucket per distinct key B, in order of first appearance; the buckets
// are ordered by their sort values, each bucket orders its own items by the
// key C values it received, and the items are gathered back bucket by bucket.
void intgroup::bucketSort(std::int64_t kind)
{
    std::unordered_map<double, std::size_t> byFloat;
    std::unordered_map<std::int64_t, std::size_t> byIndex;
    QHash<QString, std::size_t> byText;
    std::vector<double> floatValues;
    std::vector<QString> textValues;
    std::vector<Ref<intgroup>> buckets;

    // Every key is read before the items change, so that a missing key leaves
    // them in their previous order.
    for (std::size_t i = 0; i < int_.size(); ++i) {
        const std::int64_t item = int_[i];
        std::size_t* found = nullptr;
        bool isNew = false;
        if (kind == 0) {
            const double key = At(floatb, std::int64_t(i));
            auto [it, added] = byFloat.try_emplace(key, buckets.size());
            if (added)
                floatValues.push_back(key);
            found = &it->second, isNew = added;
        } else if (kind == 1) {
            const std::int64_t key = At(intb, std::int64_t(i));
            auto [it, added] = byIndex.try_emplace(key, buckets.size());
            // The pool's text is looked up once per distinct index.
            if (added)
                textValues.push_back(dcst::get(int(keyB), key));
            found = &it->second, isNew = added;
        } else {
            const QString& key = At(strb, std::int64_t(i));
            auto it = byText.find(key.toCaseFolded());
            isNew = it == byText.end();
            if (isNew) {
                it = byText.insert(key.toCaseFolded(), buckets.size());
                textValues.push_back(key);
            }
            found = &it.value();
        }
        if (isNew)
            buckets.push_back(platform::New<intgroup>(item));
        else
            buckets[*found]->Add(item);

        if (singlesort == 0) {
            intgroup& bucket = *buckets[*found];
            if (SortModec == 0)
                bucket.AddD1(At(floatc, std::int64_t(i)));
            else if (SortModec == 1)
                bucket.AddN1(At(intc, std::int64_t(i)));
            else if (SortModec == 2)
                bucket.AddS1(At(strc, std::int64_t(i)));
        }
    }

    const std::vector<std::size_t> sorted =
        kind == 0 ? sortorder::ascending(floatValues) : sortorder::ascending(textValues);

    if (singlesort == 0) {
        for (const Ref<intgroup>& bucket : buckets) {
            bucket->keyB = keyC;
            bucket->sortModeB = SortModec;
            bucket->sortSingle();
        }
    }
    int_.clear();
    for (std::size_t b : sorted)
        int_.insert(int_.end(), buckets[b]->int_.begin(), buckets[b]->int_.end());
}
