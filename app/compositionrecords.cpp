/*
 * Writes and reads the composition editor's records field by field, each reader taking the fields
 * in the order its writer put them. The writers produce the newest version alone, while the
 * readers test the stored version before each field that came later. Analyzer and part records
 * carry no usable end offset, so a reader has to consume every stored byte, even of values it
 * drops, or whatever follows would be read from the wrong place. Layers are written inside their
 * part, and their items and player states go through the entry and player state records.
 */
#include "app/compositionrecords.h"

#include "app/bmstream.h"
#include "app/entryrecords.h"
#include "app/foldersmodule.h"
#include "app/playerstaterecords.h"
#include "app/records.h"
#include "composition/complayerpart.h"
#include "composition/complayerprefs.h"
#include "platform/exceptions.h"
#include "platform/text.h"

namespace writers {

namespace {

using platform::Ref;

// The first element whose label equals the text, letter case aside.
template <class T> Ref<T> labelled(const std::vector<Ref<T>>& elements, const QString& label)
{
    for (const Ref<T>& element : elements)
        if (platform::TextEquals(element->label, label))
            return element;
    // The null result tells rcompanalyzer that a stored label has no counterpart, so its values
    // are read and dropped.
    return nullptr;
}

// Each element of a stored list holds a label (2 bytes) and a count (4) at
// the least; an item also its two values.
constexpr std::int64_t smallestEntry = 2 + 4;
// An item with an empty label takes 14 bytes: 2 for the label, 8 for the double and 4 for the
// int32.
constexpr std::int64_t smallestItem = 2 + 8 + 4;

} // namespace

void wcompanalyzer(const Ref<bmStream>& stream, const Ref<companalyzer>& analyzer)
{
    bmStream& st = *stream;
    writeheader(stream, analyzerVersion);
    if (!analyzer) {
        // Nothing follows the 0, not even the simplified setting; the reader returns at the same
        // point.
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

void rcompanalyzer(const Ref<bmStream>& stream, const Ref<companalyzer>& analyzer)
{
    const std::int64_t version = checkHeader(stream, analyzerVersion, oldestAnalyzerVersion);
    if (version == 0)
        return;
    bmStream& st = *stream;
    // Version 100 has no presence flag. The version test comes first so that nothing is consumed
    // there: in such a record with three multi-lists, this int32 is already the count 3.
    if (version >= 101 && st.readint32() == 0)
        return;
    const std::int64_t multiLists = st.readint32();
    for (std::int64_t m = 0; m < multiLists; ++m) {
        // The counts come from the record itself, so the bytes left are checked before each
        // element and not taken on trust from the count.
        requireBytes(st, smallestEntry);
        // An unknown label gives null here, yet the loops below still run to move the stream past
        // the lists and items.
        const Ref<UIparamMultiList> multi = labelled(analyzer->paramsLists, st.ReadString());
        const std::int64_t lists = st.readint32();
        for (std::int64_t j = 0; j < lists; ++j) {
            requireBytes(st, smallestEntry);
            st.ReadString();
            // With four stored lists and two in the analyzer, positions 2 and 3 give null: their
            // items are read but set nothing. The list's stored label plays no part in the match.
            const Ref<UIParamList> list = multi && j < std::int64_t(multi->list.size()) ? multi->list[std::size_t(j)] : nullptr;
            const std::int64_t items = st.readint32();
            for (std::int64_t i = 0; i < items; ++i) {
                requireBytes(st, smallestItem);
                const QString label = st.ReadString();
                const double valf = st.ReadDouble();
                const std::int64_t vali = st.readint32();
                // Label and both values are read before this test, so an unmatched item takes up
                // the same bytes as a matched one.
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
    // Comes after both nested records, so that the end offset kept from the header covers them.
    writenewPos(stream, endOffset);
}

void rCompLayerPrefs(const Ref<bmStream>& stream, const Ref<complayerprefs>& prefs)
{
    // Newest and oldest accepted version are the same here, so only version 100 is read.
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

// The field order here is the record format and must match the newest-version path of readLayer; a
// new field needs a higher part version and a test for it there.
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
    if (layer.effItem.empty() || !layer.effItem[0])
        throw platform::MissingObjectException("composition part record: a layer without its effect item");
    // Only the player state of the effect item is stored, not a whole entry as for the audio item;
    // readLayer puts it into the effect item that a new layer already has.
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
    // Later fields took the place of spare bytes, so older versions must still step over those. A
    // version 107 layer gives the flag, editAny and two spare bytes; a version 106 layer gives the
    // flag and two spare bytes; version 105 has none of this.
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
        // Read before the audio item is tested: the state is in the stream even when that item was
        // refused, and the next layer begins after it.
        const Ref<pplastate> state = RPlayerState(stream);
        if (!layer->item)
            return nullptr;
        const Ref<plit>& effect = layer->effItem.at(0);
        effect->PlayerState = state;
        // Set once the state just read is in place; set earlier, it would be lost when PlayerState
        // is replaced.
        effect->pstCreateIf()->clMode = 1;
    }
    // Records before 111 hold no effect state and skip the test above, so a refused audio item is
    // caught here for them.
    if (!layer->item)
        return nullptr;
    const Ref<pplastate>& audio = layer->item->pst();
    if (!audio)
        throw platform::MissingObjectException("composition part record: an audio item without a deck state");
    audio->defaultpre = QStringLiteral("clp_");
    return layer;
}

} // namespace

void wcompLayerPart(const Ref<bmStream>& stream, const Ref<compLayerPart>& part)
{
    bmStream& st = *stream;
    const compLayerPart& p = *part;
    writeheader(stream, compLayerPartVersion);
    st.WriteString(p.name);
    st.WriteDouble(p.lenv);
    st.writeint32(p.lenbpmv);
    st.writeint32(p.lenmodev);
    // Stores what bpm() answers, while the reader puts the number straight into bpmv.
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
    // The spare byte keeps its place in the format; rcompLayerPart reads and drops it for every
    // version from 106.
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
    // The count is written ahead of the layers, so an empty layer cannot simply be passed over
    // below: the reader would then expect one layer too many.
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
    // Parts older than 118 hold no fade maximum and get 3.0; reading a double for them would
    // swallow the fade-in.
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
    // The version tests follow the order of the fields, not of the numbers. A version 107 part has
    // the repeat count, no edit-any group, then the repeat flag with its spare byte, the scale
    // flag, and no length lock.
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
    // Before 113 the flag does not exist and must not be read. For 0 no item follows, and an item
    // that was refused leaves the part without a movie.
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
        // A dropped layer leaves no gap: of five stored layers with one refused, four remain and
        // the later ones move up.
        if (Ref<complayerLayer> layer = readLayer(stream, version, p))
            p.layer.push_back(layer);
    }
    if (version >= 114) {
        p.lenvout = st.ReadDouble();
        p.fadeoutout = st.ReadDouble();
        // Only these two versions end with the text. It has to be read even so, since the next
        // record starts right behind it.
        if (version == 115 || version == 116)
            p.subcompname = st.ReadString();
    }
    return part;
}

} // namespace writers
