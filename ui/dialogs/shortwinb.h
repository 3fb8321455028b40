// The shortcut list window: read-only, one row per action of a key group
// that has a key, the action's name and the key with its modifiers, in the
// group's own order. Mode 0 lists the main group, any other mode the
// current one. Two presses at one point of the margin within the double-
// click time close it, keeping the list's scroll position in "shortwinb
// scrol", which the next opening starts from. One shared instance: each
// opening loads it anew; File > Close only hides it.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class DWindowBar;
namespace shortwinbparts {
class List;
class View;
} // namespace shortwinbparts

class shortwinB : public DrawnDialog {
public:
    static constexpr int windowWidth = 610;
    static constexpr int windowHeight = 657;

    static platform::Ref<shortwinB> instance();
    static bool exists();

    shortwinB();

    void Construct(std::int64_t mode);
    void Show();
    // Refills the rows from the group of that mode; scroll -1 keeps the
    // list's scroll position.
    void LoadShortcuts(std::int64_t mode, std::int64_t scroll);
    // Stores the scroll position and closes.
    void Closer();
    // File > Close: hides; nothing is stored.
    void FileClose() { Hide(); }

    bool mousedownps(std::int64_t x, std::int64_t y) override;
    bool adders() override;
    void closeRequested() override;

    QStringList KeyTitleArray;
    QStringList KeyValueArray;
    std::int64_t lastt = 0;
    std::int64_t lx = 0;
    std::int64_t ly = 0;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<shortwinbparts::List> KeyList;
    platform::Ref<shortwinbparts::View> KeyListView;

private:
    void release();
};
