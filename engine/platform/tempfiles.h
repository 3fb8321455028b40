// Temporary files of the engine in the application's data folder,
// $XDG_DATA_HOME/<application name> (~/.local/share/<name> when
// XDG_DATA_HOME is not set).
#pragma once

#include <cstdio>
#include <string>

// The application's data folder, created when missing; empty when there is
// no application name or the folder cannot be made.
std::string appDataFolder(const char* appName);

// Creates the first of prefix1, prefix2, ... in folder that does not exist
// yet, atomically (O_CREAT | O_EXCL), so two processes never share one, and
// opens it for reading and writing. Returns the stream (null on failure) and
// puts the path into path.
FILE* createNumberedFile(const std::string& folder, const char* prefix, std::string& path);
