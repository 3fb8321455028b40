/*
 * Answers an entry's location and ID from its song, and its display path through the file lookup.
 */
#include "model/plit.h"

#include "app/filelookup.h"
#include "app/paths.h"
#include "model/song.h"

QString plit::Path() const { return oso->path(); }

QString plit::PersistentID() const { return oso->persistentID; }

QString plit::PathDisp() const { return Globals::pathDisp(FileLookupModule::DisplayURL(*this)); }
