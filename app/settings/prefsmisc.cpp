// Small section files of whole objects:
//
//   "misc_"   int32 100 (not tested), grouping names 0 and 1, the
//             application-launch folders, the effect defaults
//   "miscs_"  int32 100 (not tested), the word replacements
//
// After either is read, or found missing, every list and the replacement
// set exist, empty when nothing was read.
#include "app/records/playback/effectdefaultrecords.h"
#include "base/globals/globalobjects.h"
#include "model/records/libraryrecords.h"
#include "base/settings/prefs.h"
#include "base/settings/prefmo.h"
#include "base/settings/sectionfiles.h"
#include "model/effects/effectdefaultstore.h"
#include "model/songs/notes.h"
#include "model/wording/wordreplacementlist.h"
#include "model/wording/wordreplacements.h"

using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t sectionNumber = 100;

// A list that was never read is written as an empty one.
Ref<groupingTypeS> listOrEmpty(const Ref<groupingTypeS>& list) { return list ? list : New<groupingTypeS>(); }

template <std::size_t N> void fillEmpty(std::array<Ref<groupingTypeS>, N>& lists)
{
    for (Ref<groupingTypeS>& list : lists)
        if (!list)
            list = New<groupingTypeS>();
}

} // namespace

void pprefs::getMisc()
{
    sectionfiles::read(QStringLiteral("misc_"), [](const Ref<bmStream>& stream) {
        stream->rnn();
        prefmo::groupingTypesp[0] = writers::rGroupingTypes(stream);
        prefmo::groupingTypesp[1] = writers::rGroupingTypes(stream);
        prefmo::applaunchp[0] = writers::rGroupingTypes(stream);
        Globals::effectdefaultstorep = writers::reffectdefaultstore(stream);
    });
    fillEmpty(prefmo::applaunchp);
    fillEmpty(prefmo::groupingTypesp);
}

void pprefs::putMisc()
{
    sectionfiles::write(QStringLiteral("misc_"), [](const Ref<bmStream>& stream) {
        stream->wnn(sectionNumber);
        writers::wGroupingTypes(stream, listOrEmpty(prefmo::groupingTypesp[0]));
        writers::wGroupingTypes(stream, listOrEmpty(prefmo::groupingTypesp[1]));
        writers::wGroupingTypes(stream, listOrEmpty(prefmo::applaunchp[0]));
        const Ref<effectdefaultstore>& store = Globals::effectdefaultstorep;
        writers::weffectdefaultstore(stream, store ? store : New<effectdefaultstore>());
    });
}

void pprefs::getMiscObjects()
{
    sectionfiles::read(QStringLiteral("miscs_"), [](const Ref<bmStream>& stream) {
        stream->rnn();
        wordUsageMod::WordReplacementsp = writers::rWordReplacements(stream);
    });
    if (!wordUsageMod::WordReplacementsp)
        wordUsageMod::WordReplacementsp = New<wordReplacements>();
}

void pprefs::putMiscObjects()
{
    sectionfiles::write(QStringLiteral("miscs_"), [](const Ref<bmStream>& stream) {
        stream->wnn(sectionNumber);
        writers::wWordReplacements(stream, wordUsageMod::WordReplacementsp);
    });
}
