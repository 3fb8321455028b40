// The entries waiting for the file conversion (the "File Options" of the
// song-list menu count them); the conversion itself comes with the file
// operations, so until then the list only holds what was added.
#pragma once

#include "platform/ref.h"

#include <QList>

class plit;

namespace FileBrowserModule {

inline QList<platform::Ref<plit>> conversionlist;

} // namespace FileBrowserModule
