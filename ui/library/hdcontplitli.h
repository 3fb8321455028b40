// The archive source's playlist: the listing of a folder's content kept
// for the archive. Least form until the archive lands: the class alone, so
// that the source list's rows can tell an archive listing from the others.
#pragma once

#include "model/lists/plitli.h"

class hdcontplitli : public plitli {};
