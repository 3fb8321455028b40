#include "app/library/import/itunesbaselibrary.h"

void iTunesBaseLibrary::ParseLibraryFile(bool, bool, bool) { ++reads; }
