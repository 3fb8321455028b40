#include "ui/lists/columnsc.h"

#include "ui/lists/songlistsc.h"

void columnsc::SetList(const platform::Ref<songListsc>& shown)
{
    list = shown;
    if (shown)
        shown->columns = platform::Self(this);
}
