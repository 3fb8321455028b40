// A fade template, as far as the program has one yet: the class that
// settings values are told apart by.
#pragma once

#include "platform/ref.h"

class fadtem : public platform::Object {};
