#include "pictures/artwork/zembrioartworksfile.h"

#include "model/songs/song.h"
#include "pictures/zembrioartworkitem.h"
#include "platform/binarystream.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "ui/kit/gfx/pocture.h"

using platform::Ref;

zembrioartworksfile::zembrioartworksfile() : albumdict(platform::New<platform::Dictionary>()) {}
Ref<platform::BinaryStream> zembrioartworksfile::streamget(bool) { return stream; }
bool zembrioartworksfile::streamopen() { return false; }
void zembrioartworksfile::Clear() {}
Ref<platform::FolderItem> zembrioartworksfile::streamfile() const { return nullptr; }
bool zembrioartworksfile::streamcreate() { return false; }
void zembrioartworksfile::stream_getitems() {}
bool zembrioartworksfile::addartwork(const Ref<Pocture>&, const Ref<Song>&) { return false; }
Ref<zembrioartworkitem> zembrioartworksfile::getartwork(const Ref<Song>&) const { return nullptr; }
void zembrioartworksfile::afteropen() {}
Ref<zembrioartworkitem> zembrioartworksfile::getartworknew(const Ref<Song>&) const { return nullptr; }
std::int64_t zembrioartworksfile::isduplicate(const Ref<Pocture>&, const QString&) { return 0; }
void zembrioartworksfile::additem(const Ref<zembrioartworkitem>&) {}
void zembrioartworksfile::streamcreated_resetrefernces() {}
void zembrioartworksfile::opened() {}
void zembrioartworksfile::cutback() {}
