#include "platform/dictionary.h"

#include "platform/checked.h"
#include "platform/exceptions.h"

namespace platform {

namespace {

[[noreturn]] void keyNotFound(const Variant& key)
{
    QString name;
    try {
        name = key.StringValue();
    } catch (const IllegalCastException&) {
        name = QStringLiteral("(an object)");
    }
    throw KeyNotFoundException("The dictionary holds no key \"" + name.toStdString() + "\"");
}

} // namespace

std::size_t Dictionary::KeyHash::operator()(const Variant& key) const
{
    if (keys == KeyCompare::ExactTexts && key.type() == Variant::Type::Text)
        return qHash(key.StringValue());
    return key.hash();
}

bool Dictionary::KeyEqual::operator()(const Variant& a, const Variant& b) const
{
    if (keys == KeyCompare::ExactTexts && a.type() == Variant::Type::Text && b.type() == Variant::Type::Text)
        return a.StringValue() == b.StringValue();
    return a == b;
}

Variant Dictionary::Value(const Variant& key) const
{
    const auto found = index_.find(key);
    if (found == index_.end())
        keyNotFound(key);
    return entries_[found->second].value;
}

Variant Dictionary::Lookup(const Variant& key, const Variant& fallback) const
{
    const auto found = index_.find(key);
    return found == index_.end() ? fallback : entries_[found->second].value;
}

void Dictionary::SetValue(const Variant& key, const Variant& value)
{
    const auto [place, added] = index_.try_emplace(key, entries_.size());
    if (added)
        entries_.push_back({key, value});
    else
        entries_[place->second].value = value;
}

void Dictionary::Remove(const Variant& key)
{
    const auto found = index_.find(key);
    if (found == index_.end())
        keyNotFound(key);
    const std::size_t position = found->second;
    index_.erase(found);
    entries_.erase(entries_.begin() + std::ptrdiff_t(position));
    for (std::size_t i = position; i < entries_.size(); ++i)
        index_[entries_[i].key] = i;
}

void Dictionary::Clear()
{
    entries_.clear();
    index_.clear();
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

QList<Variant> Dictionary::Values() const
{
    QList<Variant> values;
    values.reserve(Count());
    for (const Entry& e : entries_)
        values.append(e.value);
    return values;
}

} // namespace platform
