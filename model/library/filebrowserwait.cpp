/*
 * Keeps the installed wait window in one shared holder, which the getter reads and the setter
 * replaces.
 */
#include "model/library/filebrowserwait.h"

#include "base/common/installedanswer.h"

namespace {

constinit InstalledAnswer<FileBrowserWait> fileBrowserWaitAnswer;

} // namespace

FileBrowserWait& fileBrowserWait() { return fileBrowserWaitAnswer.get(); }

FileBrowserWait* setFileBrowserWait(FileBrowserWait* wait) { return fileBrowserWaitAnswer.set(wait); }
