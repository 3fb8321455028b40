// The artwork item: writing and reading its record, its picture at a size,
// its copy and its comparison signature.
#include "pictures/zembrioartworkitem.h"

#include "platform/binarystream.h"
#include "ui/kit/gfx/pocture.h"

using platform::Ref;

bool zembrioartworkitem::filewrite(const Ref<platform::BinaryStream>&) { return false; }

QByteArray zembrioartworkitem::getdata(const Ref<Pocture>&) const { return {}; }

bool zembrioartworkitem::fileread(const Ref<platform::BinaryStream>&) { return false; }

Ref<Pocture> zembrioartworkitem::getimage(std::int64_t) { return s_loaded_p; }

Ref<Pocture> zembrioartworkitem::DatatoPocture(const QByteArray&) { return nullptr; }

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

bool zembrioartworkitem::Compare(const std::vector<std::int64_t>&) { return false; }

void zembrioartworkitem::Compare_createarray(const Ref<Pocture>&) {}

bool zembrioartworkitem::Compare(const Ref<Pocture>&) { return false; }
