/*
 * Builds a new Dictionary from an existing one, leaving the source's entries in place. Both
 * functions yield to other threads after each entry, so a long copy does not hold them up.
 */
#include "base/common/dictcopy.h"

#include "base/values/keyshortcutcontainer.h"
#include "platform/text.h"
#include "platform/thread.h"

#include <QList>

#include <algorithm>
#include <utility>

using platform::Dictionary;
using platform::Ref;
using platform::Variant;

namespace Globals {

Ref<Dictionary> DuplicateDict(const Ref<Dictionary>& dict, int mode)
{
    auto copy = platform::New<Dictionary>(dict->ExactTexts() ? Dictionary::KeyCompare::ExactTexts
                                                             : Dictionary::KeyCompare::IgnoreCase);
    // The count is taken once while each pass yields, so the source must keep its entries until
    // the copy is done.
    const qsizetype count = dict->Count();
    for (qsizetype i = 0; i < count; ++i) {
        const Variant key = dict->Key(i);
        const Variant value = dict->Value(key);
        // In mode 2 the copy gets its own shortcut containers, so a change to one does not show in
        // the source.
        if (mode == 2)
            copy->SetValue(key, value.ObjectValue<KeyShortcutContainer>()->Duplicatesome());
        else
            copy->SetValue(key, value);
        platform::YieldToNextThread();
    }
    return copy;
}

Ref<Dictionary> sortDict(const Ref<Dictionary>& dict)
{
    // Each text is paired with its original key: the text decides the order and becomes the new
    // key, while the original key is still needed to fetch the value.
    QList<std::pair<QString, Variant>> keys;
    for (const Variant& key : dict->Keys())
        keys.append({key.StringValue(), key});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return platform::CompareText(a.first, b.first) < 0; });
    auto sorted = platform::New<Dictionary>();
    for (const auto& [text, key] : keys) {
        sorted->SetValue(text, dict->Value(key));
        platform::YieldToNextThread();
    }
    return sorted;
}

} // namespace Globals
