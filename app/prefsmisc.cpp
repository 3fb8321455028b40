// Small section files of whole objects:
//
//   "miscs_"            int32 100 (not tested), the word replacements
//
// After "miscs_" is read, or found missing, the replacement set exists,
// empty when none was read.
#include "app/libraryrecords.h"
#include "app/prefs.h"
#include "app/sectionfiles.h"
#include "tools/wordusagemod.h"

using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t sectionNumber = 100;

} // namespace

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
