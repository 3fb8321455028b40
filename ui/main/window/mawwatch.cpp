/*
 * Holds the installed watcher in one shared slot, which the two functions read and replace.
 */
#include "ui/main/window/mawwatch.h"

#include "base/common/installedanswer.h"

namespace {

constinit InstalledAnswer<MawWatch> mawWatchAnswer;

} // namespace

MawWatch& mawWatch() { return mawWatchAnswer.get(); }

MawWatch* setMawWatch(MawWatch* watch) { return mawWatchAnswer.set(watch); }
