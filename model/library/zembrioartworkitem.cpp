// The copy of an artwork item that a list view's album filter keeps.
#include "model/library/zembrioartworkitem.h"

using platform::Ref;

Ref<zembrioartworkitem> zembrioartworkitem::Duplicate() const
{
    auto copy = platform::New<zembrioartworkitem>();
    copy->album = album;
    copy->datalen = datalen;
    copy->dataposition = dataposition;
    copy->s_loaded_data = s_loaded_data;
    copy->s_loaded_p = s_loaded_p;
    copy->streamposition = streamposition;
    copy->filegeneration = filegeneration;
    copy->item = item;
    return copy;
}
