/*
 * Lets real files and packed entries be searched and read alike, with mode choosing the branch in
 * each method.
 */
#include "app/foitem.h"

#include "platform/text.h"
#include "ui/kit/fomodule.h"
#include "ui/kit/textinputstreamfo.h"

QByteArray fostream::readall() const
{
    if (!st)
        platform::throwMissingObject();
    // Set on each call, so the result does not depend on where earlier reads left the stream.
    st->SetPosition(start);
    return st->Read(length);
}

foitem::foitem(const platform::Ref<platform::FolderItem>& file) : mode(1), f(file)
{
    // Without a file this turns exists to false, against the member's default of true.
    exists = file && file->Exists();
    directory = file && file->IsFolder();
    if (file)
        name = file->Name();
}

platform::Ref<foitem> foitem::Child(const QString& childName) const
{
    if (mode == 1)
        return fomodule::newfoitem(f ? f->Child(childName) : nullptr);
    for (qsizetype i = 1; i < item.size(); ++i) {
        if (item[i] && platform::TextEquals(item[i]->name, childName))
            return item[i];
    }
    auto missing = fomodule::newfoitem(nullptr);
    missing->name = childName;
    missing->exists = false;
    return missing;
}

platform::Ref<textinputstreamfo> foitem::openastextfilefo() const
{
    if (mode == 1)
        return f ? platform::New<textinputstreamfo>(f) : nullptr;
    // A packed entry without content gives a default reader, not null.
    if (!stream)
        return platform::New<textinputstreamfo>();
    return platform::New<textinputstreamfo>(stream);
}
