// Fade templates and the values of their curves.
#include "model/transitions/fadtem.h"

#include "base/files/contentcompare.h"
#include "base/settings/prefmo.h"
#include "model/transitions/ttransi.h"
#include "platform/folderitem.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

fadtem::fadtem() : SampleGain(0.33), SampleOffset(0), SamplePitch(0.5), SampleTempo(0.5) {}

void fadtem::DeleteSampleFile() const
{
    if (SampleName.isEmpty())
        return;
    const Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings)
        return;
    const Ref<platform::FolderItem> folder = settings->Child(QStringLiteral("SamplerData"));
    if (!folder || !folder->Exists())
        return;
    // A name that is no plain file name in the folder gives no child.
    if (const Ref<platform::FolderItem> file = folder->Child(SampleName))
        file->Delete();
}

Ref<fadtem> fadtem::Duplicate() const
{
    auto copy = platform::New<fadtem>();
    copy->name = name;
    copy->FadeOutMS = FadeOutMS;
    copy->FadeOutType = FadeOutType;
    copy->FadeoutIntermedStart = FadeoutIntermedStart;
    copy->FadeOutIntermedAmount = FadeOutIntermedAmount;
    copy->FadeInMS = FadeInMS;
    copy->FadeInType = FadeInType;
    copy->FadeInIntermedStart = FadeInIntermedStart;
    copy->FadeinIntermedAmount = FadeinIntermedAmount;
    copy->OffsetMS = OffsetMS;
    if (rtrans)
        copy->rtrans = rtrans->Duplicate();
    if (SampleData) {
        copy->SampleData = Globals::dnewblock(SampleData->Size());
        // When no block can be had, the copy goes without sample data but still takes over the
        // sample's name and settings.
        if (copy->SampleData)
            std::copy_n(SampleData->Data(), SampleData->Size(), copy->SampleData->Data());
    }
    copy->SampleName = SampleName;
    copy->SampleGain = SampleGain;
    copy->SampleOffset = SampleOffset;
    copy->SamplePitch = SamplePitch;
    copy->SampleTempo = SampleTempo;
    copy->SampleLengthDisplay = SampleLengthDisplay;
    return copy;
}

// An offset of 0 counts as a gap: the next entry then starts exactly where the fade-out ends.
bool fadtem::Gapped() const { return rtrans ? rtrans->Gapped() : OffsetMS >= 0; }

fadtem::Times fadtem::times() const
{
    Times t{};
    // With FadeOutMS 5000, OffsetMS -3000 and FadeInMS 4000 this gives S 0, E 5000, N 2000, F
    // 6000. With OffsetMS -8000 the next entry starts first: S 3000, E 8000, N 0, F 4000.
    t.fadeOutStart = std::max<std::int64_t>(0, -OffsetMS - FadeOutMS);
    t.fadeOutEnd = t.fadeOutStart + FadeOutMS;
    t.nextStart = t.fadeOutEnd + OffsetMS;
    t.fadeInEnd = t.nextStart + FadeInMS;
    return t;
}

std::int64_t fadtem::Length() const
{
    const Times t = times();
    // The smaller start is 0: when S is above 0, N works out as 0, and otherwise S itself is 0.
    // The spans of the two examples in times are therefore 6000 and 8000 ms.
    return std::max(t.fadeOutEnd, t.fadeInEnd) - std::min(t.fadeOutStart, t.nextStart);
}

double fadtem::SampleOffsetv() const
{
    const Times t = times();
    const double end = double(std::max(t.fadeOutEnd, t.fadeInEnd));
    // The fraction is taken over the whole span, then moved to count from the fade-out's start, so
    // the result can be negative: S 3000, a span of 8000 and SampleOffset 0.25 give (2000 - 3000)
    // / 1000 = -1 second.
    return (end * SampleOffset - double(t.fadeOutStart)) / 1000;
}

namespace {

// Depth along two segments: from 0 at x = 0 to amount at x = point, then to
// 1 at x = 1.
double depthAt(double point, double amount, double x)
{
    // The tests on point keep both divisions away from 0; a point at 0 makes the curve start at
    // amount at once. With point 0.5, amount 0.2 and x 0.75, first is 0.2 and second is 0.5 * 0.8
    // = 0.4, together 0.6.
    const double first = point > 0 ? std::min(x, point) / point * amount : amount;
    const double second = point < 1 && x > point ? (x - point) / (1 - point) * (1 - amount) : 0;
    return first + second;
}

} // namespace

namespace TransitionStuff {

double FadeOutAtPoint(const Ref<fadtem>& templ, double x)
{
    const fadtem& t = *templ;
    return depthAt(t.FadeoutIntermedStart, t.FadeOutIntermedAmount, x);
}

double FadeInAtPoint(const Ref<fadtem>& templ, double x)
{
    const fadtem& t = *templ;
    // The fade-in's fields describe a rising level, so it is turned into a depth: a level of 0.8
    // at the intermediate point gives 0.2.
    return 1 - depthAt(t.FadeInIntermedStart, t.FadeinIntermedAmount, x);
}

} // namespace TransitionStuff
