/*
 * Keeps entries in the order they were added and finds them by key through an open-addressed hash
 * table. entries_ and hashes_ run in parallel, and a taken slot in slots_ holds an entry's
 * position plus one, 0 marking a free slot. A search starts at the slot the key's hash picks and
 * walks on until it meets the key or a free slot. SetValue and Remove must keep all three in step,
 * or entries would be missed or mixed up.
 */
#include "platform/dictionary.h"

#include "platform/checked.h"
#include "platform/exceptions.h"

#include <QChar>
#include <QHash>
#include <QStringView>

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

[[noreturn]] void keyNotFound(const Variant& key)
{
    QString name;
    // A key without a text form still has to end in KeyNotFoundException, not in the failed cast.
    try {
        name = key.StringValue();
    } catch (const IllegalCastException&) {
        name = QStringLiteral("(an object)");
    }
    throw KeyNotFoundException("The dictionary holds no key \"" + name.toStdString() + "\"");
}

// Spreads a hash over all its bits, so that its low bits pick a slot well.
std::uint32_t spread(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return std::uint32_t(h);
}

// The hash of a text as a comparison ignoring letter case sees it: each code
// point case-folded as QString::compare folds it, hashed in pieces from a
// buffer on the stack instead of a folded copy of the whole text.
std::uint64_t foldedTextHash(QStringView text)
{
    char16_t folded[256];
    qsizetype used = 0;
    std::size_t hash = 0;
    const char16_t* units = text.utf16();
    const qsizetype count = text.size();
    for (qsizetype i = 0; i < count; ++i) {
        char32_t c = units[i];
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
        } else {
            if (QChar::isHighSurrogate(c) && i + 1 < count && QChar::isLowSurrogate(units[i + 1]))
                c = QChar::surrogateToUcs4(char16_t(c), units[++i]);
            c = QChar::toCaseFolded(c);
        }
        // Leaves room for a surrogate pair. The cut depends on the folded units alone, so texts
        // that fold alike are cut alike; 300 ASCII letters hash as 255 and then 45, the first hash
        // seeding the second.
        if (used >= qsizetype(std::size(folded)) - 1) {
            hash = qHash(QStringView(folded, used), hash);
            used = 0;
        }
        if (QChar::requiresSurrogates(c)) {
            folded[used++] = QChar::highSurrogate(c);
            folded[used++] = QChar::lowSurrogate(c);
        } else {
            folded[used++] = char16_t(c);
        }
    }
    return qHash(QStringView(folded, used), hash);
}

} // namespace

// Must agree with equal: keys that compare equal need the same hash, or find would start at the
// wrong slot. That is why the text hash depends on keys_.
std::uint32_t Dictionary::hashOf(const Variant& key) const
{
    if (const QString* text = key.TextIf())
        return spread(keys_ == KeyCompare::ExactTexts ? qHash(QStringView(*text)) : foldedTextHash(*text));
    return spread(key.hash());
}

bool Dictionary::equal(const Variant& a, const Variant& b) const
{
    if (keys_ == KeyCompare::ExactTexts) {
        const QString* ta = a.TextIf();
        const QString* tb = b.TextIf();
        if (ta && tb)
            return *ta == *tb;
    }
    return a == b;
}

std::size_t Dictionary::find(const Variant& key, std::uint32_t hash) const
{
    // Without slots the mask would wrap round to all ones and index an empty table.
    if (slots_.empty())
        return notFound;
    const std::size_t mask = slots_.size() - 1;
    // Ends because SetValue leaves at least a quarter of the slots free. The result is a slot, not
    // an entry position.
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
        const std::uint32_t held = slots_[s];
        if (held == 0)
            return notFound;
        if (hashes_[held - 1] == hash && equal(entries_[held - 1].key, key))
            return s;
    }
}

// The size must be a power of two, so that the mask covers every slot, and larger than the number
// of entries. Stored hashes are reused and no keys are compared, as the entries are already
// distinct.
void Dictionary::reindex(std::size_t size)
{
    slots_.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t s = hashes_[i] & mask;
        while (slots_[s] != 0)
            s = (s + 1) & mask;
        slots_[s] = std::uint32_t(i + 1);
    }
}

Variant Dictionary::Value(const Variant& key) const
{
    const std::size_t s = find(key);
    if (s == notFound)
        keyNotFound(key);
    return entries_[slots_[s] - 1].value;
}

Variant Dictionary::Lookup(const Variant& key, const Variant& fallback) const
{
    const std::size_t s = find(key);
    return s == notFound ? fallback : entries_[slots_[s] - 1].value;
}

void Dictionary::SetValue(const Variant& key, const Variant& value)
{
    const std::uint32_t hash = hashOf(key);
    // A key already held keeps its place and its first spelling; just the value changes.
    if (const std::size_t s = find(key, hash); s != notFound) {
        entries_[slots_[s] - 1].value = value;
        return;
    }
    // At most three slots in four are taken.
    if ((entries_.size() + 1) * 4 > slots_.size() * 3)
        reindex(std::max<std::size_t>(16, slots_.size() * 2));
    // Growing comes before this, or reindex would enter the new entry and the code below would
    // enter it again. 16 slots take 12 entries; the 13th doubles them to 32.
    entries_.push_back({key, value});
    hashes_.push_back(hash);
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = hash & mask;
    while (slots_[s] != 0)
        s = (s + 1) & mask;
    slots_[s] = std::uint32_t(entries_.size());
}

void Dictionary::Remove(const Variant& key)
{
    std::size_t hole = find(key);
    if (hole == notFound)
        keyNotFound(key);
    const std::uint32_t position = slots_[hole] - 1;
    // The entries after the hole that the hole would keep from their own
    // slot move back into it, so that no probe stops early.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t next = (hole + 1) & mask; slots_[next] != 0; next = (next + 1) & mask) {
        const std::size_t home = hashes_[slots_[next] - 1] & mask;
        // An entry moves if its home is at or before the hole, counted back round the table. With
        // the hole at 15 and an entry in slot 0 of 16, home 15 gives 1 >= 1 and moves; home 0
        // gives 0 >= 1 and stays.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = 0;
    entries_.erase(entries_.begin() + std::ptrdiff_t(position));
    hashes_.erase(hashes_.begin() + std::ptrdiff_t(position));
    // Later entries moved down by one, so their slot numbers follow: after position 2 goes, a held
    // 4 becomes 3. Removing the last entry needs no pass.
    if (position < entries_.size()) {
        for (std::uint32_t& held : slots_) {
            if (held > position + 1)
                --held;
        }
    }
}

void Dictionary::Clear()
{
    entries_.clear();
    hashes_.clear();
    slots_.clear();
}

Variant Dictionary::Key(qsizetype index) const
{
    return At(entries_, index).key;
}

QList<Variant> Dictionary::Keys() const
{
    QList<Variant> keys;
    keys.reserve(Count());
    for (const Entry& e : entries_)
        keys.append(e.key);
    return keys;
}

// In entry order, so each value stands at the same index as its key in Keys().
QList<Variant> Dictionary::Values() const
{
    QList<Variant> values;
    values.reserve(Count());
    for (const Entry& e : entries_)
        values.append(e.value);
    return values;
}

} // namespace platform
