#include "ui/lists/piclistsc.h"

#include "model/lists/plit.h"
#include "ui/lists/songlistsc.h"

void piclistsc::updThumb()
{
    const platform::Ref<songListsc> shown = list.Get();
    previewed = shown && shown->listn() != -1 ? shown->plit(shown->listn()) : nullptr;
}
