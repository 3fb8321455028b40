// The column heading control above a song list. So far it only links itself
// to its list; the headings themselves come with the heading control.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class songListsc;

class columnsc : public sc {
public:
    // Makes the list this heading's list and this heading the list's
    // columns.
    void SetList(const platform::Ref<songListsc>& list);

    platform::WeakRef<songListsc> list;
};
