// What the recording review window saved for a composition under an
// after-mode key that begins with "compLayer" but that no composition
// operation takes ("compLayer", its renders and the sub document's render
// reach the document directly): the key, the editor view's index and the
// first saved file, kept in order.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

struct CompositionHandOver {
    QString key;
    std::int64_t view = 0;
    platform::Ref<platform::FolderItem> file;
};

inline QList<CompositionHandOver>& compositionHandOvers()
{
    static QList<CompositionHandOver> handOvers;
    return handOvers;
}
