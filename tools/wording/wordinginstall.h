// Puts the word replacements on the interface texts the base names
// (base/common/interfacewording.h); the program calls it at its start.
#pragma once

void installInterfaceWording();
