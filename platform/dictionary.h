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

#include <cstdint>
#include <vector>

namespace platform {

class Dictionary : public Object {
public:
    enum class KeyCompare { IgnoreCase, ExactTexts };

    explicit Dictionary(KeyCompare keys = KeyCompare::IgnoreCase) : keys_(keys) {}

    // Whether text keys compare exactly.
    bool ExactTexts() const { return keys_ == KeyCompare::ExactTexts; }

    qsizetype Count() const { return qsizetype(entries_.size()); }
    bool HasKey(const Variant& key) const { return find(key) != notFound; }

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
    static constexpr std::size_t notFound = std::size_t(-1);

    std::uint32_t hashOf(const Variant& key) const;
    bool equal(const Variant& a, const Variant& b) const;
    // The slot of the key's entry, or notFound.
    std::size_t find(const Variant& key) const { return find(key, hashOf(key)); }
    std::size_t find(const Variant& key, std::uint32_t hash) const;
    // Makes the index anew with that many slots (a power of two).
    void reindex(std::size_t size);

    KeyCompare keys_;
    std::vector<Entry> entries_;
    // The index: the entries' key hashes, and an open-addressed table of
    // positions in entries_ plus one (0: an empty slot), probed linearly.
    // It holds no copy of the keys.
    std::vector<std::uint32_t> hashes_;
    std::vector<std::uint32_t> slots_;
};

} // namespace platform
