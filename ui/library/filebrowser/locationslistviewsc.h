// The host of the file-browser locations list. Besides hosting the list it
// carries out the file-browser options menu: each choice stores its setting,
// applies the listing options again and refreshes the lists that show
// their effect.
//
// The menu: a submenu named "filesize min" whose entry index is the size
// filter ("file min file size"; index 6 is no size, a divider), a submenu
// named "limit to k items" whose entries 0 to 3 allow 1000, 5000, 50000 and
// 100000 entries per listing ("file browser limit"), and entries told by
// their texts.
#pragma once

#include "ui/kit/lists/plistertsyd.h"

class locationsListViewsc : public plistertsyd {
public:
    void menuselectionev(const platform::Ref<DMenu>& menu) override;
};
