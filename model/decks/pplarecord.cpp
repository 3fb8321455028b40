// Recording a deck's own output ("Record This"): the engine records the
// player's output into memory; stopping hands the recording, with a suggested
// name, to the recording review window for an uncompressed save.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "model/bridge/amo.h"
#include "model/bridge/recsavedialogparams.h"
#include "model/lists/plit.h"
#include "platform/checked.h"
#include "platform/softlib.h"
#include "vorta.h"

using platform::New;
using platform::Ref;

std::int64_t ppla::isrecordthis(std::int64_t index) { return platform::At(recHandle, index) != nullptr ? 1 : 0; }

QString ppla::recordthistempname()
{
    return TheItem ? TheItem->Title(0) + QStringLiteral("_rec") : QStringLiteral("untitled");
}

void ppla::recordThis(std::int64_t noReturnView, const QString& name)
{
    if (isrecordthis(0) == 0) {
        if (phan(0) == nullptr)
            return;
        isrecordthisdelaystop = 0;
        recHandle[0] = VORTA(BC_recStart)(phan(0));
        return;
    }
    VORTA(BC_recStop)(phan(0));
    auto params = New<recsavedialogparams>();
    params->handle = recHandle[0];
    params->nam = name.isEmpty() ? recordthistempname() : name;
    params->format = 1;
    params->childmultiple = 1;
    if (noReturnView == 0)
        params->returnto1 = deckView().recordingReturnView(*this);
    recHandle[0] = nullptr;
    amo::RecSaveUncompressed(params);
}

void ppla::rec_UpdateFades(std::int64_t start, std::int64_t length)
{
    if (phan(0) != nullptr)
        VORTA(UpdateRecDoneFades)(phan(0), int(start), int(length));
}
