// A dictionary from variants to variants, kept in insertion order. Keys
// compare as variants do (variant.h): texts ignoring letter case, integers
// and doubles by value, objects by identity; a dictionary made with
// ExactTexts compares text keys exactly, letter case included (the
// dictionaries keyed by file paths, since two paths that differ only in case
// name two files). A key that is set again keeps its place and its first
// spelling; only the value changes.
#pragma once

#include "platform/variant.h"

#include <QList>

#include <unordered_map>
#include <vector>

namespace platform {

class Dictionary : public Object {
public:
    enum class KeyCompare { IgnoreCase, ExactTexts };

    explicit Dictionary(KeyCompare keys = KeyCompare::IgnoreCase) : index_(0, KeyHash{keys}, KeyEqual{keys}) {}

    // Whether text keys compare exactly.
    bool ExactTexts() const { return index_.key_eq().keys == KeyCompare::ExactTexts; }

    qsizetype Count() const { return qsizetype(entries_.size()); }
    bool HasKey(const Variant& key) const { return index_.contains(key); }

    // The value under the key; KeyNotFoundException when there is none.
    Variant Value(const Variant& key) const;
    // The value under the key, or `fallback` when there is none.
    Variant Lookup(const Variant& key, const Variant& fallback) const;
    // Sets the value under the key, adding the key at the end when it is new.
    void SetValue(const Variant& key, const Variant& value);
    // Removes the key and its value; KeyNotFoundException when there is none.
    void Remove(const Variant& key);
    void Clear();

    // The key at a position of the insertion order, from 0;
    // OutOfRangeException outside 0 to Count() - 1.
    Variant Key(qsizetype index) const;
    QList<Variant> Keys() const;
    QList<Variant> Values() const;

private:
    struct Entry {
        Variant key;
        Variant value;
    };
    struct KeyHash {
        KeyCompare keys;
        std::size_t operator()(const Variant& key) const;
    };
    struct KeyEqual {
        KeyCompare keys;
        bool operator()(const Variant& a, const Variant& b) const;
    };
    std::vector<Entry> entries_;
    std::unordered_map<Variant, std::size_t, KeyHash, KeyEqual> index_;
};

} // namespace platform
