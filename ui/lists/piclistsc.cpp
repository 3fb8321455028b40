#include "ui/lists/piclistsc.h"

#include "model/library/picmod.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/songlistsc.h"

void piclistsc::updThumb()
{
    const platform::Ref<songListsc> shown = list.Get();
    previewed = shown && shown->listn() != -1 ? shown->plit(shown->listn()) : nullptr;
}

void piclistsc::RefreshLibs()
{
    if (!libpop)
        return;
    libpop->DeleteAllRows(false);
    for (const platform::Ref<plitli>& library : picmod::imglib)
        libpop->AddRow(library ? library->Name() : QString(), false);
    libpop->Draw(nullptr, false, false);
}
