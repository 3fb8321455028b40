/*
 * Gives dictionary reads a fallback, keeps counters in dictionary values and checks column names.
 * The ValueB forms share valueOr, which differs for them only in whether an absent key is
 * reported.
 */
#include "base/common/dictvalues.h"

#include "base/values/tagmo.h"
#include "platform/text.h"
#include "base/values/columnstore.h"

using platform::Dictionary;
using platform::Ref;
using platform::Variant;

namespace Globals {

namespace {

Variant valueOr(const Ref<Dictionary>& dict, const Variant& key, const Variant& fallback, bool* missing)
{
    // Presence of the key decides, not its value, so a stored 0 or empty text is returned and does
    // not give way to the fallback.
    if (dict->HasKey(key))
        return dict->Value(key);
    if (missing)
        *missing = true;
    return fallback;
}

} // namespace

Variant ValueB(const Ref<Dictionary>& dict, std::int64_t key, const Variant& fallback)
{
    return valueOr(dict, key, fallback, nullptr);
}

Variant ValueB(const Ref<Dictionary>& dict, const QString& key, const Variant& fallback)
{
    return valueOr(dict, key, fallback, nullptr);
}

Variant ValueB(const Ref<Dictionary>& dict, const QString& key, const Variant& fallback, bool& missing)
{
    return valueOr(dict, key, fallback, &missing);
}

Variant keyv(const Ref<Dictionary>& dict, std::int64_t position) { return dict->Value(dict->Key(position)); }

void ValueAdd(const Ref<Dictionary>& dict, std::int64_t key)
{
    // Three calls on an absent key store 1, then 2, then 3.
    dict->SetValue(key, dict->HasKey(key) ? dict->Value(key).IntegerValue() + 1 : 1);
}

void ValueRem(const Ref<Dictionary>& dict, std::int64_t key)
{
    // An absent key starts at 0, not -1, but a present one has no lower limit: a second call takes
    // that 0 to -1.
    dict->SetValue(key, dict->HasKey(key) ? dict->Value(key).IntegerValue() - 1 : 0);
}

Ref<ColumnStore> SingleColumnStore(const QString& name, int width)
{
    auto store = platform::New<ColumnStore>();
    store->Add(platform::New<ColumnStoreItem>(name, width));
    return store;
}

QString validatecolumnname(const QString& name)
{
    for (int id = 0; id < tagmo::TagCount(); ++id) {
        // The match ignores case, and the caller's own spelling is returned, not the tag's.
        if (platform::TextEquals(name, tagmo::TagIndexToString(id)))
            return name;
    }
    return {};
}

} // namespace Globals
