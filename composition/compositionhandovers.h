// What the recording review window hands a composition after saving: the
// after-mode key ("compLayer", "compLayer render part", "compLayer render
// layer", "compLayer render sub"), the editor view's index and the first
// saved file (nothing: no recording comes). The composition's recording and
// render are not in the program yet, so the hand-overs are only kept, in
// order, for the composition to take up.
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
