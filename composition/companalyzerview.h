// The parameter panel of the composition's silence analyzer, as far as the
// program has it yet: an empty container whose parameter controls come with
// the analyzer.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class companalyzerview : public scContainer {};
