// The drawn menu, as far as the program has it yet: a list of entries, each
// with its text, a tag that its choice hands back and a check mark.
#pragma once

#include "platform/checked.h"
#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>
#include <vector>

class Pocture;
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

    // Where the menu shows on its canvas (canvas pixels).
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    // Scrolling: set while the menu moved and its picture must be built
    // again; keybscroll while the keyboard scrolls it; the open submenu.
    bool scrollset = false;
    bool keybscroll = false;
    platform::Ref<DMenu> submenu;
    // Scrolls by the amount at the pointer position x (-1: the last one,
    // -2: none); the last call is kept until the menu drawing takes it.
    virtual void setScroll(std::int64_t x, std::int64_t amount)
    {
        lastScroll = {x, amount};
    }
    std::vector<std::int64_t> lastScroll;
    // Whether a submenu is selected.
    virtual bool SelectedSubMenu() const { return false; }
    // The menu's picture, built into the picture given (or a new one); the
    // drawing comes with the drawn menus. Clears scrollset.
    virtual platform::Ref<Pocture> Build(const platform::Ref<Pocture>& picture, std::int64_t, std::int64_t,
                                         std::int64_t)
    {
        scrollset = false;
        return picture;
    }
};
