// The main window's move button: the selected entries of the list the main
// playlist panel shows go to the end of the other list (main playlist and
// Requests box), in their order, as the same entry objects.
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

void maw::movebutton_MouseDown(std::int64_t, std::int64_t)
{
    const bool fromMain =
        mawra::sublistview && mawra::sublistview->Item == platform::Ref<plisterSuper>(mawra::sublist);
    const platform::Ref<songListsc>& source = fromMain ? mawra::sublist : mawra::requestsbox;
    const platform::Ref<songListsc>& destination = fromMain ? mawra::requestsbox : mawra::sublist;
    if (!source || !destination || source->ListCount() == 0)
        return;
    for (std::int64_t i = 0; i < source->ListCount(); ++i)
        if (source->Selected(i))
            destination->Addrow(source->plit(i));
    source->RemoveSelected(0);
    destination->UpdateAll();
}
