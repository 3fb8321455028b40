// Whole-document undo: a step is the document as its file would hold it,
// in memory; undoing reads a step back as if it were the file, keeping the
// document's file and undo history. Nothing is stored or read while
// "comp undo enabled" is 0.
#include "composition/complayer.h"

#include "base/files/contentcompare.h"
#include "base/records/bmstream.h"
#include "base/settings/prefs.h"

using platform::Ref;

namespace {

bool compositionUndoOn() { return compSetting(QStringLiteral("comp undo enabled"), 1) != 0; }

} // namespace

Ref<platform::MemoryBlock> compLayer::snapshot()
{
    const Ref<platform::MemoryBlock> block = Globals::dnewblock(lastsaveopenlength);
    auto stream = platform::New<bmStream>(block);
    stream->Resizable = true;
    Save(0, nullptr, stream);
    // The block holds exactly what was written.
    stream->datasize = stream->Position();
    stream->Finish();
    return block;
}

void compLayer::undoStore(const QString& label, std::int64_t kind)
{
    if (!compositionUndoOn())
        return;
    UndoModule::mAddUndoComp(platform::Self(this), snapshot(), label, kind);
}

void compLayer::undoLoad(const Ref<UndoObj>& step)
{
    if (!compositionUndoOn() || !step || !step->data)
        return;
    auto stream = platform::New<bmStream>(step->data);
    // The file comes back on every exit, also when the snapshot fails to
    // read part-way; the failure goes on to the undo service.
    struct KeepFile {
        compLayer& document;
        Ref<platform::FolderItem> file;
        ~KeepFile()
        {
            document.savefile = file;
            document.savefile2nd = nullptr;
        }
    } keep{*this, savefile};
    savefile2nd = savefile;
    Open(nullptr, stream, 1);
}
