#include "app/compositionrecords.h"

#include "app/bmstream.h"
#include "app/foldersmodule.h"
#include "app/records.h"
#include "composition/complayerprefs.h"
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

void rcompanalyzer(const Ref<bmStream>& stream, const Ref<companalyzer>& analyzer)
{
    const std::int64_t version = checkHeader(stream, analyzerVersion, oldestAnalyzerVersion);
    if (version == 0)
        return;
    bmStream& st = *stream;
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
