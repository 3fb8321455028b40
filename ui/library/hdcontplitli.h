// The archive source's playlist: the listing of a folder's content kept
// for the archive. Least form until the archive lands: its folder path and
// the step back up it, so that the source list's rows can tell an archive
// listing from the others and a song list can go back a level in it.
#pragma once

#include "model/lists/plitli.h"

#include <QStringList>

class hdcontplitli : public plitli {
public:
    // Drops the first folder of the path, when there is one, and has the
    // content source read the path's content again.
    void Goback();

    // The folders the listing has gone into, the innermost first.
    QStringList filtfolds;
};
