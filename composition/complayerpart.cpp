// Copies of parts and layers, and the layer list of a part.
#include "composition/complayerpart.h"

#include "composition/complayer.h"

using platform::Ref;

Ref<complayerLayer> complayerLayer::Duplicate() const
{
    auto copy = platform::New<complayerLayer>(*this);
    copy->selected = false;
    for (Ref<plit>& entry : copy->effItem)
        if (entry)
            entry = entry->Duplicate(QString());
    if (item)
        copy->item = item->Duplicate(QString());
    // The copy gets its own player when it is attached.
    copy->pla = nullptr;
    return copy;
}

void compLayerPart::addLayer(const Ref<plit>& entry)
{
    auto added = platform::New<complayerLayer>();
    added->cp = this;
    added->item = entry;
    if (entry)
        added->name = entry->Title();
    layer.push_back(added);
}

void compLayerPart::addLayerL(const Ref<complayerLayer>& added)
{
    added->cp = this;
    layer.push_back(added);
}

std::int64_t compLayerPart::listn() const
{
    for (std::size_t i = 0; i < layer.size(); ++i)
        if (layer[i]->selected)
            return std::int64_t(i);
    return -1;
}

Ref<complayerLayer> compLayerPart::selLayer() const
{
    const std::int64_t row = listn();
    return row < 0 || row >= layerCount() ? nullptr : layer[std::size_t(row)];
}

void compLayerPart::listNL(std::int64_t row)
{
    if (clp)
        clp->list(1)->listn(row, true);
}

Ref<compLayerPart> compLayerPart::Duplicate(std::int64_t mode) const
{
    auto copy = platform::New<compLayerPart>(*this);
    copy->selected = false;
    if (mode != 1)
        copy->editAnyp = 0;
    if (effItem)
        copy->effItem = effItem->Duplicate(QString());
    copy->layer.clear();
    for (const Ref<complayerLayer>& source : layer)
        copy->addLayerL(source->Duplicate());
    return copy;
}
