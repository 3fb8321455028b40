#include "valuetest.h"
