// A composition document's file: its frame (a counted header text and a
// format version, then the document record), reading a document from a file
// or a stream, writing it to a file, a copy or a stream, and the test for
// changes that its file lacks.
//
// A save writes a temporary file beside the final file and puts it in that
// file's place in one rename, so an old file stays whole until the new one
// is. The final name carries the extension "zembriocomp" from the start; a
// save replaces only the file it was told to write or the document's own
// file there, and takes the next free numbered name when another file holds
// that name.
#include "composition/complayer.h"

#include "app/records/playback/compositionrecords.h"
#include "app/system/chooserservice.h"
#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/contentcompare.h"
#include "base/files/fileops.h"
#include "base/files/safereplace.h"
#include "base/records/bmstream.h"
#include "composition/complayermod.h"
#include "platform/binarystream.h"
#include "platform/text.h"
#include "platform/thread.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// The two headers differ in more than the underscore: only the current one is followed by a
// version number, and Open reads an integer only after it.
const QString currentHeader = QStringLiteral("_zembriocomplayer");
const QString legacyHeader = QStringLiteral("zembriocomplayer");
// Written into each new file and also the highest number Open accepts: 108 and lower are read, 109
// is refused as newer.
constexpr std::int64_t formatVersion = 108;

// The name with the document type name as its extension: appended to a name
// without ".", kept when the last part already is it, else in its place.
QString withDocumentExtension(const QString& fileName)
{
    // Only the part after the last dot counts: "Mix" becomes "Mix.zembriocomp", "Mix.v2" also
    // becomes "Mix.zembriocomp", and "Mix.zembriocomp" stays as it is.
    const QString type = complayermod::compExtT();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return fileName + QLatin1Char('.') + type;
    if (platform::TextEquals(fileName.mid(dot + 1), type))
        return fileName;
    return fileName.left(dot + 1) + type;
}

// Compares paths, because two separate items can stand for one file. A null on either side is
// never the same file, not even as another null.
bool sameFile(const Ref<FolderItem>& a, const Ref<FolderItem>& b)
{
    return a && b && a->NativePath() == b->NativePath();
}

// The order must match the reading in Open: header, version, record. Files and the in-memory check
// of saved() both come through here, which is what makes the two comparable.
void writeFrame(const Ref<bmStream>& stream, const Ref<compLayer>& document)
{
    stream->WriteString(currentHeader);
    stream->writeint32(formatVersion);
    writers::wCompLayer(stream, document);
}

} // namespace

QString compLayer::FileName() const
{
    if (savefile2nd)
        return Module1::namex(savefile2nd->Name());
    return savefile ? Module1::namex(savefile->Name()) : QStringLiteral("Untitled");
}

// Built from the name alone: "Mix.zembriocomp" gives "Mix Audio Files" beside it. Nothing is
// created or tested here, and a document without a file has no such folder.
Ref<FolderItem> compLayer::audioFolder() const
{
    if (!savefile)
        return nullptr;
    const Ref<FolderItem> parent = savefile->Parent();
    return parent ? parent->Child(Module1::namex(savefile->Name()) + QStringLiteral(" Audio Files")) : nullptr;
}

// A given stream is read instead of the file; the file then only supplies the document's savefile
// and name. Until the header has been accepted the current document is untouched, so a missing,
// unreadable or foreign file leaves it as it was.
void compLayer::Open(const Ref<FolderItem>& file, const Ref<bmStream>& stream, std::int64_t keepUndo)
{
    Ref<platform::BinaryStream> opened;
    Ref<bmStream> in = stream;
    if (!in) {
        if (!file || !file->Exists() || file->IsFolder())
            return;
        opened = platform::BinaryStream::Open(*file);
        if (!opened)
            return;
        opened->SetLittleEndian(true);
        in = platform::New<bmStream>(opened);
    }
    // Closes the file on the early return for a bad header and when reading throws. Further down
    // its reference is dropped before the explicit Close, so the file is not closed a second time.
    // A caller's stream is never closed here.
    struct Closer {
        Ref<platform::BinaryStream> file;
        ~Closer()
        {
            if (file)
                file->Close();
        }
    } closer{opened};

    in->SetLittleEndian(true);
    const QString header = in->ReadString();
    const std::int64_t version = header == currentHeader ? in->readint32() : 0;
    const bool valid = header == legacyHeader || (header == currentHeader && version <= formatVersion);
    if (!valid) {
        // A caller that passed its own stream gets no message; the dialog is for files only.
        if (stream)
            return;
        Globals::MessD(header == currentHeader
                           ? QStringLiteral("This file was saved with a newer version and is not compatible")
                           : QStringLiteral("Not a valid comp layer file"),
                       0);
        return;
    }

    ResetMain();
    if (keepUndo == 0)
        UndoModule::mClearUndoComp(platform::Self(this));
    // Has to follow ResetMain, which clears savefile.
    savefile = file;
    writers::rCompLayer(in, platform::Self(this));
    // Finishes the layers that the record created; this must be done before cp_updateLayers sends
    // the structure to the engine.
    read();
    if (file)
        name = Module1::namex(file->Name());
    cp_updateLayers(0);

    // Filling the lists and restoring their saved selections would otherwise count as changes by
    // the user. The lists ignore changes until both loops are through, and list 4 then gets one
    // ChangeMethod call for the final state.
    const std::array<Ref<compLayerList>, 3> shown = savedLists();
    for (const Ref<compLayerList>& each : shown)
        each->change_ignore = 1;
    updateLists();
    for (const Ref<compLayerList>& each : shown)
        each->SetSavedSelection();
    for (const Ref<compLayerList>& each : shown)
        each->change_ignore = 0;
    list(4)->ChangeMethod();
    redrawView();

    prefsLoad();
    // saved() sizes its comparison buffer by this length, so it has to be kept after each read and
    // write of the file.
    lastsaveopenlength = in->Length();
    closer.file = nullptr;
    if (opened)
        opened->Close();
    if (savefile && subcomp == 0)
        complayermod::addtoRecent(savefile);
    missingCheck();
    prefstoDocument(1);
    loaded();
    morecontrolsupdate();
}

// Kind 0 writes the document's own file and asks for one only if there is none, 1 always asks
// unless a file or stream is given, and 2 writes a copy. False means that the user left the
// chooser or that nothing could be written.
bool compLayer::Save(std::int64_t kind, const Ref<FolderItem>& file, const Ref<bmStream>& stream)
{
    Ref<FolderItem> remembered;
    if (kind == 2) {
        if (savefile) {
            remembered = savefile;
            // For a copy savefile points for a while at the next free name beside the document's
            // file, and restore puts the real one back, after a failed write as well.
            savefile = libpaths::ChildMultiple(savefile->Parent(), savefile->Name(), 0, 0);
        } else {
            savefile = platform::SpecialFolder::Desktop()->Child(QStringLiteral("untitlededit") + complayermod::compExt());
        }
    }
    const auto restore = [&] {
        if (kind == 2 && remembered)
            savefile = remembered;
    };
    // Skipped for a stream, so that the mere check in saved() does not run an edit-any update and
    // change the document it is asking about.
    if (!stream)
        saveBefore();

    Ref<FolderItem> chosen;
    if (!file && !stream && (!savefile || kind == 1)) {
        if (!complayermod::defaultopendir)
            complayermod::defaultopendir = platform::SpecialFolder::Desktop();
        const Ref<FolderItem> start = defaultopendir ? defaultopendir : complayermod::defaultopendir;
        chosen = FileBrowserModule::UIGetSaveFolderitem(QString(), name + complayermod::compExt(), start, QString(),
                                                        nullptr);
        if (!chosen)
            return false;
        complayermod::defaultopendir = chosen->Parent();
        defaultopendir = chosen->Parent();
        if (name == QLatin1String("Untitled")) {
            name = Module1::namex(chosen->Name());
            redrawView();
        }
    }
    const Ref<FolderItem> target = file ? file : chosen ? chosen : savefile;

    if (stream) {
        writeFrame(stream, platform::Self(this));
    } else {
        if (!target || !target->Parent()) {
            Globals::MessD(QStringLiteral("Unable to create file!"), 0);
            restore();
            return false;
        }
        const Ref<FolderItem> folder = target->Parent();
        // During a copy savefile already names the copy, so the document's real file is the
        // remembered one.
        const Ref<FolderItem> own = remembered ? remembered : savefile;
        // Example: the user picks "Mix.txt" while another document's "Mix.zembriocomp" lies there.
        // The extension change leads to that name, which is neither the picked file nor the
        // document's own, so a numbered name is taken. Picking "Mix.zembriocomp" itself does
        // replace it.
        Ref<FolderItem> final = folder->Child(withDocumentExtension(target->Name()));
        if (final && final->Exists() && !sameFile(final, target) && !sameFile(final, own))
            final = libpaths::ChildMultiple(folder, final->Name(), 0, 0);
        FileReplacement replacement(final ? final : target);
        bool written = final && replacement.stream();
        if (written) {
            replacement.stream()->SetLittleEndian(true);
            auto out = platform::New<bmStream>(replacement.stream());
            writeFrame(out, platform::Self(this));
            written = replacement.Commit(true);
        }
        // On failure savefile and lastsaveopenlength keep their values, so the document still
        // counts as belonging to its former file.
        if (!written) {
            replacement.Discard();
            Globals::MessD(QStringLiteral("Unable to create file!"), 0);
            restore();
            return false;
        }
        final->SetMacType(QStringLiteral("ZCLF"));
        // The file asked for, or the document's own, under its old
        // extension gives way to the one written.
        if (!sameFile(final, target) && target->Exists() && (sameFile(target, chosen) || sameFile(target, own)))
            target->Delete();
        lastsaveopenlength = final->Length();
        // Set before restore, which for a copy puts the document's own file back over it; a normal
        // save or save as keeps the new file.
        savefile = final;
    }
    restore();
    redrawView();
    return true;
}

void compLayer::saveBefore()
{
    // The part last current may hold settings it has not handed on yet; doing so now puts its
    // group into the file in matching state.
    if (lastCurp)
        lastCurp->editAnyUpdate();
}

// There is no changed flag: the document is written to memory and compared with its file, so the
// call costs a full write each time. A document without parts counts as saved, one whose file is
// gone does not.
bool compLayer::saved()
{
    if (PartCount() == 0)
        return true;
    if (!savefile || !savefile->Exists())
        return false;
    // The buffer is kept between calls and made anew only when the length of the last read or
    // written file has changed.
    if (!saveCheckData || saveCheckData->Size() != lastsaveopenlength)
        saveCheckData = Globals::dnewblock(lastsaveopenlength);
    auto check = platform::New<bmStream>(saveCheckData);
    // With a stream, Save shows no chooser and writes no file.
    Save(0, nullptr, check);
    return !MoreGlobals::isDifferent(savefile, *check);
}

// Asks only whether the document has a file whose folder exists; unsaved changes do not matter
// here.
bool compLayer::DocSaved()
{
    if (savefile && savefile->Parent() && savefile->Parent()->Exists())
        return true;
    Globals::MessD(QStringLiteral("Document needs to be saved before starting recording!"), 0);
    return false;
}

// Covers the storage parts too, whereas loaded() below updates only the parts in folders.
void compLayer::read()
{
    for (const Ref<clFolder>& folder : fold)
        for (const Ref<compLayerPart>& part : folder->part)
            for (const Ref<complayerLayer>& each : part->layer)
                each->finish();
    for (const Ref<compLayerPart>& part : storage)
        for (const Ref<complayerLayer>& each : part->layer)
            each->finish();
}

void compLayer::loaded()
{
    for (const Ref<clFolder>& folder : fold) {
        for (const Ref<compLayerPart>& part : folder->part) {
            part->update();
            // Gives other threads a turn after each part, as updating a large document can take
            // long.
            platform::YieldToNextThread();
        }
        platform::YieldToNextThread();
    }
    // Passes the stored values through their own setters, so that whatever depends on them follows
    // a document just read or newly made.
    setShowFolders(showFolders);
    CrossAd(CrossAd());
    clextp->loaded();
}
