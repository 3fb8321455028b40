#include "midifixture.h"
