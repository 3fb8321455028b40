// The column headings of the three song lists of the library area: the
// library track list, the main playlist and the drawer list. Each answers
// its heading's events for its own list from the current tab's column sets,
// fetched anew at every event so a tab change or another kind of playlist in
// the list is followed at once; none keeps state of its own.
#pragma once

#include "ui/lists/columnsc.h"

// Over the library track list: the current tab's set for the kind of
// playlist the list shows.
class tlistheader : public columnsc {
public:
    platform::Ref<ColumnStore> GetColumnse() override;
    void HeadingButtonPressed() override;
    bool ScrollbarAvailable() override;
    std::int64_t ScrollPosition() override;
    void UpdateColumnWidthe(std::int64_t column, std::int64_t width, std::int64_t hold) override;
};

// Over the main playlist: the current tab's main-playlist set, which the
// requests box shares, so a width change reaches both lists.
class sublistheadersc : public columnsc {
public:
    platform::Ref<ColumnStore> GetColumnse() override;
    void HeadingButtonPressed() override;
    bool ScrollbarAvailable() override;
    std::int64_t ScrollPosition() override;
    void UpdateColumnWidthe(std::int64_t column, std::int64_t width, std::int64_t hold) override;
};

// Over the drawer list: the current tab's drawer set; it never follows the
// list's sideways scrolling.
class drawerlistheader : public columnsc {
public:
    platform::Ref<ColumnStore> GetColumnse() override;
    void HeadingButtonPressed() override;
    void UpdateColumnWidthe(std::int64_t column, std::int64_t width, std::int64_t hold) override;
};
