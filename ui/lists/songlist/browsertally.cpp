/*
 * Keeps values and counts in two parallel vectors, with a hash from each value to its index in
 * both, until writeTo adds them to the dictionaries and empties all three.
 */
#include "ui/lists/songlist/browsertally.h"

void BrowserTally::add(std::int64_t value)
{
    const auto found = at_.constFind(value);
    if (found != at_.cend()) {
        ++counts_[found.value()];
        return;
    }
    // The size before push_back is the new value's index, so the insert comes first.
    at_.insert(value, order_.size());
    order_.push_back(value);
    counts_.push_back(1);
}

void BrowserTally::writeTo(platform::Dictionary& values, platform::Dictionary& counts)
{
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::int64_t value = order_[i];
        values.SetValue(value, true);
        counts.SetValue(value, counts.Lookup(value, std::int64_t(0)).IntegerValue() + counts_[i]);
    }
    clear();
}

void BrowserTally::clear()
{
    order_.clear();
    counts_.clear();
    at_.clear();
}
