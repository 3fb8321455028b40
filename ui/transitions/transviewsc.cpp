// The transition view's reading of its navigator.
#include "ui/transitions/transviewsc.h"

#include "ui/lists/songlistsc.h"

#include <algorithm>

std::int64_t transViewsc::EditIndex() const { return sublist ? std::min<std::int64_t>(1, sublist->audioNavi) : 0; }
