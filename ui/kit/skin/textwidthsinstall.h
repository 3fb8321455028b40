// The interface's measure of text widths for the model (model/songs/textwidths.h).
#pragma once

// Installs it; the program does at its start, the test programs as they load.
void InstallTextWidths();
