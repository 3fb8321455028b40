/*
 * Writes and reads the composition editor's data as nested records: a document holds folders of
 * parts, a part holds layers, and a layer holds an audio item and the state of its effect item.
 * Writers emit only the current layout, while the document, part and analyzer readers also take
 * older ones by testing the version before fields that were added later. The fields carry no tags,
 * so a reader has to consume exactly what its version stored, even for objects it then drops.
 * Editor preferences have a record of their own, and both they and the document embed an analyzer
 * record.
 */
#include "app/records/playback/compositionrecords.h"

#include "base/records/bmstream.h"
#include "model/records/entryrecords.h"
#include "base/records/foldersmodule.h"
#include "model/records/noterecords.h"
#include "model/records/playback/effectpresetrecords.h"
#include "model/records/playback/playerstaterecords.h"
#include "base/records/records.h"
#include "composition/complayer.h"
#include "composition/complayerlist.h"
#include "composition/complayerpart.h"
#include "composition/complayerprefs.h"
#include "composition/compositionpanels.h"
#include "platform/exceptions.h"
#include "platform/text.h"

#include <algorithm>

namespace writers {

namespace {

using platform::Ref;

// The first element whose label equals the text, letter case aside.
template <class T> Ref<T> labelled(const std::vector<Ref<T>>& elements, const QString& label)
{
    // A linear scan, so with duplicate labels the later ones are never reached.
    for (const Ref<T>& element : elements)
        if (platform::TextEquals(element->label, label))
            return element;
    return nullptr;
}

// Each element of a stored list holds a label (2 bytes) and a count (4) at
// the least; an item also its two values.
constexpr std::int64_t smallestEntry = 2 + 4;
constexpr std::int64_t smallestItem = 2 + 8 + 4;

} // namespace

void wcompanalyzer(const Ref<bmStream>& stream, const Ref<companalyzer>& analyzer)
{
    bmStream& st = *stream;
    writeheader(stream, analyzerVersion);
    if (!analyzer) {
        st.writeint32(0);
        return;
    }
    st.writeint32(1);
    st.writeint32(std::int64_t(analyzer->paramsLists.size()));
    for (const Ref<UIparamMultiList>& multi : analyzer->paramsLists) {
        st.WriteString(multi->label);
        st.writeint32(std::int64_t(multi->list.size()));
        for (const Ref<UIParamList>& list : multi->list) {
            st.WriteString(list->label);
            st.writeint32(std::int64_t(list->item.size()));
            for (const Ref<UIParamItem>& item : list->item) {
                st.WriteString(item->label);
                st.WriteDouble(item->valf);
                st.writeint32(item->vali);
            }
        }
    }
    st.writeint32(analyzer->simplifiedv);
}

// Updates values in place and never adds or removes a list or item, so the analyzer's own
// structure decides which stored values survive.
void rcompanalyzer(const Ref<bmStream>& stream, const Ref<companalyzer>& analyzer)
{
    const std::int64_t version = checkHeader(stream, analyzerVersion, oldestAnalyzerVersion);
    if (version == 0)
        return;
    bmStream& st = *stream;
    // Version 100 has no presence flag, so its first int32 is already the multi-list count and
    // must not be consumed here; the order of the && sees to that. From 101 on a flag of 0 ends
    // the record, with simplifiedv untouched.
    if (version >= 101 && st.readint32() == 0)
        return;
    const std::int64_t multiLists = st.readint32();
    for (std::int64_t m = 0; m < multiLists; ++m) {
        requireBytes(st, smallestEntry);
        const Ref<UIparamMultiList> multi = labelled(analyzer->paramsLists, st.ReadString());
        const std::int64_t lists = st.readint32();
        for (std::int64_t j = 0; j < lists; ++j) {
            requireBytes(st, smallestEntry);
            st.ReadString();
            // Stays empty when the multi-list is unknown or has fewer lists than were stored: with
            // two lists in memory, the stored list at j = 2 finds none. Its items are still read
            // below so that the stream stays in step.
            const Ref<UIParamList> list = multi && j < std::int64_t(multi->list.size()) ? multi->list[std::size_t(j)] : nullptr;
            const std::int64_t items = st.readint32();
            for (std::int64_t i = 0; i < items; ++i) {
                requireBytes(st, smallestItem);
                const QString label = st.ReadString();
                const double valf = st.ReadDouble();
                const std::int64_t vali = st.readint32();
                if (const Ref<UIParamItem> item = list ? labelled(list->item, label) : nullptr) {
                    item->valf = valf;
                    item->vali = vali;
                }
            }
        }
    }
    analyzer->simplifiedv = st.readint32();
}

void wCompLayerPrefs(const Ref<bmStream>& stream, const Ref<complayerprefs>& prefs)
{
    const std::int64_t endOffset = writeheader(stream, compLayerPrefsVersion);
    FoldersModule::WriteFolderitem(stream, prefs->metronomesoundfile);
    wcompanalyzer(stream, prefs->companalyzerp);
    writenewPos(stream, endOffset);
}

void rCompLayerPrefs(const Ref<bmStream>& stream, const Ref<complayerprefs>& prefs)
{
    if (checkHeader(stream, compLayerPrefsVersion, compLayerPrefsVersion) == 0)
        return;
    prefs->metronomesoundfile = FoldersModule::ReadFolderitem(stream);
    rcompanalyzer(stream, prefs->companalyzerp);
}

} // namespace writers

namespace writers {

namespace {

using platform::New;
using platform::Ref;

// Writes one layer without a header of its own; readLayer goes by the version of the surrounding
// part record, so a change to these fields calls for a new compLayerPartVersion.
void writeLayer(const Ref<bmStream>& stream, const complayerLayer& layer)
{
    bmStream& st = *stream;
    st.WriteString(layer.name);
    st.WriteBoolean(layer.mute);
    st.WriteBoolean(layer.solo);
    st.WriteDouble(layer.gridAdjust);
    st.writeint32(layer.link);
    st.wbi(layer.disabledv);
    st.writeint32(layer.editAny);
    st.writeint32(layer.editanytype);
    st.writeint32(layer.fxlfov);
    st.WriteDouble(layer.lengthfxv);
    Wplit(stream, layer.item, 1);
    // The format has no flag for a missing effect item, and readLayer expects a player state here
    // from version 111, so the gap is refused rather than written.
    if (layer.effItem.empty() || !layer.effItem[0])
        throw platform::MissingObjectException("composition part record: a layer without its effect item");
    WPlayerState(stream, layer.effItem[0]->pst());
}

// The layer read, or none when its audio item was refused.
Ref<complayerLayer> readLayer(const Ref<bmStream>& stream, std::int64_t version, compLayerPart& part)
{
    bmStream& st = *stream;
    auto layer = New<complayerLayer>();
    layer->cp = &part;
    layer->name = st.ReadString();
    layer->mute = st.ReadBoolean();
    layer->solo = st.ReadBoolean();
    layer->gridAdjust = st.ReadDouble();
    layer->link = st.readint32();
    // Versions 106 and 107 hold a spare byte where 108 put editanytype, and 106 to 116 hold one
    // where 117 put the two effect fields. Version 110, for example, reads the disabled flag, two
    // int32 values and one spare byte.
    if (version >= 106) {
        layer->disabledv = st.rbi();
        if (version >= 107)
            layer->editAny = st.readint32();
        if (version >= 108)
            layer->editanytype = st.readint32();
        else
            st.ReadBoolean();
        if (version >= 117) {
            layer->fxlfov = st.readint32();
            layer->lengthfxv = st.ReadDouble();
        } else {
            st.ReadBoolean();
        }
    }
    layer->item = Rplit(stream, 1);
    if (version >= 111) {
        // The state is read before the audio item is tested, because it is in the stream even for
        // a refused item; returning earlier would make the next layer start in the middle of it.
        const Ref<pplastate> state = RPlayerState(stream);
        if (!layer->item)
            return nullptr;
        const Ref<plit>& effect = layer->effItem.at(0);
        effect->PlayerState = state;
        effect->pstCreateIf()->clMode = 1;
    }
    if (!layer->item)
        return nullptr;
    const Ref<pplastate>& audio = layer->item->pst();
    if (!audio)
        throw platform::MissingObjectException("composition part record: an audio item without a deck state");
    audio->defaultpre = QStringLiteral("clp_");
    return layer;
}

} // namespace

// The field order here is the format: rcompLayerPart reads the same sequence, so a field may only
// be added together with a higher compLayerPartVersion and a version test in the reader.
void wcompLayerPart(const Ref<bmStream>& stream, const Ref<compLayerPart>& part)
{
    bmStream& st = *stream;
    const compLayerPart& p = *part;
    writeheader(stream, compLayerPartVersion);
    st.WriteString(p.name);
    st.WriteDouble(p.lenv);
    st.writeint32(p.lenbpmv);
    st.writeint32(p.lenmodev);
    st.WriteDouble(p.bpm());
    st.WriteDouble(p.fadeinoutmax);
    st.WriteDouble(p.fadein);
    st.WriteDouble(p.fadeout);
    st.WriteDouble(p.gain);
    st.wbi(p.disabledv);
    st.writeint32(p.gridModev);
    st.writeint32(p.gridPosSnap);
    st.WriteDouble(p.gridAdjustv);
    st.wbi(p.isCuev);
    st.writeint32(p.gridLenMode);
    st.WriteDouble(p.crossfv);
    st.writeint32(p.nrepeatsv);
    st.writeint32(p.editAnyp);
    st.wbi(p.fxwRepeatv);
    // The spare byte that rcompLayerPart reads and discards from version 106 on; leaving it out
    // would shift everything after it.
    st.WriteBoolean(false);
    st.wbi(p.scaleLengthToRatev);
    st.WriteDouble(p.fxLenLock);
    Wplit(stream, p.effItem, 0);
    if (p.mov) {
        st.writeint32(1);
        Wplit(stream, p.movpl, 4);
    } else {
        st.writeint32(0);
    }
    st.writeint32(std::int64_t(p.layer.size()));
    for (const Ref<complayerLayer>& layer : p.layer) {
        if (!layer)
            throw platform::MissingObjectException("composition part record: an empty layer");
        writeLayer(stream, *layer);
    }
    st.WriteDouble(p.lenvout);
    st.WriteDouble(p.fadeoutout);
}

Ref<compLayerPart> rcompLayerPart(const Ref<bmStream>& stream, compLayer* document)
{
    const std::int64_t version = checkHeader(stream, compLayerPartVersion, oldestCompLayerPartVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    auto part = New<compLayerPart>(false);
    compLayerPart& p = *part;
    p.clp = document;
    p.name = st.ReadString();
    p.lenv = st.ReadDouble();
    p.lenbpmv = st.readint32();
    p.lenmodev = st.readint32();
    p.bpmv = st.ReadDouble();
    p.fadeinoutmax = version >= 118 ? st.ReadDouble() : 3.0;
    p.fadein = st.ReadDouble();
    p.fadeout = st.ReadDouble();
    p.gain = st.ReadDouble();
    p.disabledv = st.rbi();
    p.gridModev = st.readint32();
    p.gridPosSnap = st.readint32();
    p.gridAdjustv = st.ReadDouble();
    p.isCue(st.rbi());
    p.gridLenMode = st.readint32();
    p.crossfv = st.ReadDouble();
    // These tests follow the position of the fields, not the age of the versions. A version 107
    // part has the repeat count and the two flag bytes but neither editAnyp nor fxLenLock, so
    // sorting the tests by number would misread newer parts.
    if (version >= 105)
        p.nRepeats(st.readint32());
    if (version >= 109)
        p.editAnyp = st.readint32();
    if (version >= 106) {
        p.fxwRepeatv = st.rbi();
        st.ReadBoolean();
    }
    p.scaleLengthToRatev = st.rbi();
    if (version >= 110)
        p.fxLenLock = st.ReadDouble();
    p.effItem = Rplit(stream, 0);
    // The left side of the && guards the read: before 113 no movie flag exists, and taking an
    // int32 here would eat the layer count.
    if (version >= 113 && st.readint32() == 1) {
        p.movpl = Rplit(stream, 4);
        if (p.movpl)
            p.setMoviepl(p.movpl);
    }
    const std::int64_t layers = st.readint32();
    for (std::int64_t i = 0; i < layers; ++i) {
        // The smallest layer: an empty name, the two bytes, the double and
        // the int32, then the audio item's header.
        requireBytes(st, 2 + 2 + 8 + 4 + 8);
        // A refused layer has been read to its end by readLayer, so the loop can go on with the
        // next one and the part just ends up with fewer layers.
        if (Ref<complayerLayer> layer = readLayer(stream, version, p))
            p.layer.push_back(layer);
    }
    if (version >= 114) {
        p.lenvout = st.ReadDouble();
        p.fadeoutout = st.ReadDouble();
        // The text exists in these two versions only; 114 and those from 117 on end after the two
        // doubles.
        if (version == 115 || version == 116)
            p.subcompname = st.ReadString();
    }
    return part;
}

} // namespace writers

namespace writers {

namespace {

// Selcount() has to agree with the number of rows Selected() reports, because readSelection takes
// exactly as many int32 values as the count says.
void writeSelection(bmStream& st, const compLayerList& list)
{
    st.writeint32(list.Selcount());
    for (std::int64_t row = 0; row < list.ListCount(); ++row)
        if (list.Selected(row))
            st.writeint32(row);
}

void readSelection(bmStream& st, compLayerList& list)
{
    const std::int64_t count = st.readint32();
    // A count of 3 asks for 12 bytes; a negative one is taken as 0, asks for nothing and leaves an
    // empty selection. Checking before clear() keeps the old saved rows when the count is too big
    // for the data.
    requireBytes(st, std::max<std::int64_t>(count, 0) * 4);
    list.selected_saved.clear();
    for (std::int64_t i = 0; i < count; ++i)
        list.selected_saved.push_back(st.readint32());
}

// N part records, each part read handed to the target.
template <class Add> void readParts(const Ref<bmStream>& stream, compLayer& composition, Add add)
{
    const std::int64_t count = stream->readint32();
    for (std::int64_t i = 0; i < count; ++i) {
        requireBytes(*stream, 8); // a part record's header at the least
        if (const Ref<compLayerPart> part = rcompLayerPart(stream, &composition))
            add(part);
    }
}

} // namespace

void wCompLayer(const Ref<bmStream>& stream, const Ref<compLayer>& composition)
{
    bmStream& st = *stream;
    const compLayer& c = *composition;
    writeheader(stream, compLayerVersion);
    st.WriteString(c.name);
    st.writeint32(c.playmodev);
    st.writeint32(c.repeatmodev);
    st.wbi(c.RTMode());
    FoldersModule::WriteFolderitem(stream, c.defaultopendir);
    FoldersModule::WriteFolderitem(stream, c.defaultexportdir);
    st.wbi(c.showEffv);
    st.wbi(c.ShowEffPointEdit);
    st.writeint32(c.ShowEffPointEditAddHeight);
    st.writeint32(c.morecontrols[0]);
    Wplit(stream, c.effItem, 0);
    st.WriteDouble(c.masterv);
    st.WriteDouble(c.crossf);
    st.WriteDouble(c.headphonesf);
    st.wbi(c.limiterv);
    st.wbi(c.isCuev);
    st.wbi(c.showTempoModifiers);
    st.wbi(c.showFolders);
    st.wbi(c.PlayFolderOnlyt);
    st.writeint32(c.saveFormat);
    // The limiter settings are fetched from compositionPanels() by the band's view, not from a
    // field of the document; rCompLayer hands the preset back through the same view.
    WEffePreset(stream, compositionPanels().limiterPreset(c.pmband->view));
    st.writeint32(c.nfolds());
    for (const Ref<clFolder>& folder : c.fold) {
        st.WriteString(folder->name);
        st.writeint32(std::int64_t(folder->part.size()));
        for (const Ref<compLayerPart>& part : folder->part)
            wcompLayerPart(stream, part);
    }
    // The rows carry no list name, so savedLists() must give the lists in the same order when
    // writing and when reading.
    for (const Ref<compLayerList>& list : c.savedLists())
        writeSelection(st, *list);
    wNotes(stream, c.notes);
    const clext& extras = *c.clextp;
    if (extras.bkfile) {
        st.writeint32(1);
        Wplit(stream, extras.bkfile, 1);
    } else {
        st.writeint32(0);
    }
    st.writeint32(extras.wavepoints_modev);
    st.writeint32(c.clfxp->partbpmtoeffects);
    wcompanalyzer(stream, extras.companalyzerp);
    st.writeint32(extras.quickrender_replaceifexists);
    st.writeint32(extras.onesamplemode);
    FoldersModule::WriteFolderitem(stream, extras.quickrender_destinationf);
    st.writeint32(extras.quickrender_createfoldername);
    st.WriteDouble(extras.metronome_levelv);
    FoldersModule::WriteFolderitem(stream, extras.metronomesoundfile);
    st.writeint32(c.clfxp->tinierprocessblocks);
}

void rCompLayer(const Ref<bmStream>& stream, const Ref<compLayer>& composition)
{
    const std::int64_t v = checkHeader(stream, compLayerVersion, oldestCompLayerVersion);
    if (v == 0)
        return;
    bmStream& st = *stream;
    compLayer& c = *composition;
    c.name = st.ReadString();
    c.playmode(st.readint32());
    c.repeatMode(st.readint32());
    c.RTMode(st.rbi());
    c.defaultopendir = FoldersModule::ReadFolderitem(stream);
    c.defaultexportdir = FoldersModule::ReadFolderitem(stream);
    c.showEffv = st.rbi();
    c.ShowEffPointEdit = st.rbi();
    if (v >= 109)
        c.ShowEffPointEditAddHeight = st.readint32();
    if (v >= 115)
        c.morecontrols[0] = st.readint32();
    if (v == 116 || v == 117) {
        st.readint32();
        st.rbi();
    }
    if (v >= 114 && v <= 117) {
        // A part that later versions dropped; read to stay in step.
        Ref<compLayerPart> dropped = rcompLayerPart(stream, &c);
        if (!dropped)
            dropped = New<compLayerPart>(false);
        dropped->clp = &c;
    }
    c.effItem = Rplit(stream, 0);
    if (!c.effItem)
        c.effItemNew();
    c.master(st.ReadDouble());
    c.Cross(st.ReadDouble());
    if (v >= 128)
        c.headphones(st.ReadDouble());
    c.limiter(st.rbi());
    if (v >= 105)
        c.isCueSet(st.rbi());
    c.showTempoModifiers = st.rbi();
    if (v >= 107) {
        c.showFolders = st.rbi();
        c.PlayFolderOnlyt = st.rbi();
        if (v >= 112)
            c.saveFormat = st.readint32();
    }
    if (v >= 110)
        compositionPanels().limiterFromPreset(c.pmband->view, REffePreset(stream));
    // Before 106 there are no folders: one flat run of parts goes into the folder that CurFold()
    // returns.
    if (v < 106) {
        const Ref<clFolder> current = c.CurFold();
        readParts(stream, c, [&](const Ref<compLayerPart>& part) { current->part.push_back(part); });
    } else {
        const std::int64_t folders = st.readint32();
        for (std::int64_t j = 0; j < folders; ++j) {
            requireBytes(st, 4); // a part count at the least
            // The reset composition already has one folder, and the first stored folder is read
            // into it. With three stored, j = 0 fills the existing one and j = 1 and 2 each append
            // another; with none stored, the empty folder remains.
            if (j > 0)
                c.fold.push_back(New<clFolder>());
            const Ref<clFolder> folder = c.fold.back();
            if (v >= 108)
                folder->name = st.ReadString();
            readParts(stream, c, [&](const Ref<compLayerPart>& part) { folder->part.push_back(part); });
        }
    }
    if (v < 117)
        readParts(stream, c, [&](const Ref<compLayerPart>& part) { c.storage.push_back(part); });
    if (v >= 111)
        for (const Ref<compLayerList>& list : c.savedLists())
            readSelection(st, *list);
    if (v >= 113) {
        // From 113 on notes does not stay empty, as a refused record is replaced by a new
        // container; older versions keep whatever the composition already had.
        c.notes = rNotes(stream);
        if (!c.notes)
            c.notes = New<notesCont>();
    }
    clext& extras = *c.clextp;
    // This flag has no version test because every accepted version stores it; with any value but 1
    // the existing bkfile is left alone.
    if (st.readint32() == 1)
        extras.bkfile = Rplit(stream, 1);
    extras.wavepoints_modev = st.readint32();
    if (v >= 120)
        c.clfxp->partbpmtoeffects = st.readint32();
    if (v >= 125)
        rcompanalyzer(stream, extras.companalyzerp);
    // Nothing further is stored before 121, so reading on would run past the end of the document's
    // data.
    if (v < 121)
        return;
    extras.quickrender_replaceifexists = st.readint32();
    extras.onesamplemode = st.readint32();
    if (v >= 122)
        extras.quickrender_destinationf = FoldersModule::ReadFolderitem(stream);
    if (v >= 124)
        extras.quickrender_createfoldername = st.readint32();
    if (v >= 126)
        extras.metronome_levelv = st.ReadDouble();
    if (v >= 127)
        extras.metronomesoundfile = FoldersModule::ReadFolderitem(stream);
    // This field is last in the stream although 123 is older than some versions tested above. A
    // version 123 document reads the two int32 values, the destination folder and then this one,
    // skipping the fields of 124, 126 and 127.
    if (v >= 123)
        c.clfxp->tinierprocessblocks = st.readint32();
}

} // namespace writers
