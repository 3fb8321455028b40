// The drawn menu, as far as the program has it yet: a list of entries, each
// with its text, a tag that its choice hands back and a check mark.
#pragma once

#include "platform/checked.h"
#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <vector>

class sc;

class DMenuItem : public platform::Object {
public:
    QString Text;
    platform::Variant Tag;
    bool Checked = false;
};

class DMenu : public platform::Object {
public:
    // Appends an entry with the text and the tag.
    void AddItem(const QString& text, const QString& tag)
    {
        auto item = platform::New<DMenuItem>();
        item->Text = text;
        item->Tag = platform::Variant(tag);
        items.push_back(item);
    }
    // The entry added last; OutOfRangeException for an empty menu.
    platform::Ref<DMenuItem> LastItem() const { return platform::At(items, std::int64_t(items.size()) - 1); }
    // Sets the check mark of the entry added last.
    void LastChecked(bool checked) { LastItem()->Checked = checked; }

    std::vector<platform::Ref<DMenuItem>> items;
    // The control the choice is delivered to.
    platform::Ref<sc> returnto;
};
