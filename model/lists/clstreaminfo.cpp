// The engine stream object of a composition layer: made and freed with the
// object, its numbered values sent in one fixed order on every refresh.
#include "model/lists/clstreaminfo.h"

#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "platform/exceptions.h"
#include "platform/softlib.h"
#include "vorta.h"

namespace {

// The engine's own type of the stream object.
::clStreamInfo* engineStream(void* handle) { return static_cast<::clStreamInfo*>(handle); }

} // namespace

clStreamInfo::clStreamInfo()
{
    // Without the engine library hndl stays null; the other methods test it, directly or through
    // getconvhandle(), before any engine call.
    if (platform::engineLibraryFound())
        hndl = VORTA(clStreamInfo_Create)();
}

clStreamInfo::~clStreamInfo()
{
    if (!hndl)
        return;
    // A destructor is noexcept by default, so an exception leaving it would end the program; the
    // missing-function failure has to be caught here.
    try {
        VORTA(clStreamInfo_Delete)(engineStream(hndl));
    } catch (const platform::FunctionNotFoundException&) {
        // The library that made the object is gone; nothing is left to free.
    }
}

void clStreamInfo::openFile(const platform::Ref<plit>& entry, const platform::Ref<platform::FolderItem>&)
{
    using complayermod::cl_convertersettingsp;
    // Without an engine object there is no engine to decode for.
    if (!hndl)
        return;
    // One settings object serves every layer. The memory preference is read only when that object
    // is made, so a later change of it has no effect here; 0, also the value without settings,
    // turns RAM use off.
    if (!cl_convertersettingsp) {
        cl_convertersettingsp = platform::New<converterSettings>();
        const std::int64_t toMemory =
            Globals::Prefs ? Globals::Prefs->Int(QStringLiteral("complayer load files to memory"), 0) : 0;
        cl_convertersettingsp->disableRAMuse = toMemory == 0;
    }
    cl_convertersettingsp->finishonload = 1;
    cl_convertersettingsp->forcomplayer = true;
    const platform::Ref<pconv> opened = filemod::Getpconv(entry, cl_convertersettingsp);
    if (!opened)
        return;
    conv = opened;
    // The decoder's duration replaces the song's stored one; an entry may have no song.
    if (entry && entry->Song())
        entry->Song()->timev = opened->Duration();
    VORTA(clStreamInfo_SetConverter)(engineStream(hndl), opened->handle);
}

convs* clStreamInfo::getconvhandle() const
{
    return hndl ? VORTA(clStreamInfo_getConvHandle)(engineStream(hndl)) : nullptr;
}

double clStreamInfo::convprog() const
{
    convs* reader = getconvhandle();
    return reader ? double(VORTA(convs_progress)(reader)) : 0;
}

void clStreamInfo::updateFrom(const platform::Ref<pplastate>& state, const platform::Ref<plit>& entry)
{
    // Tested before hndl, so a missing state throws even where there is no engine object to send
    // to.
    if (!state)
        throw platform::MissingObjectException("stream info: no deck state");
    if (!hndl)
        return;
    ::clStreamInfo* h = engineStream(hndl);
    const auto real = [&](int number, double value) { VORTA(clStreamInfo_SetParam_Double)(h, number, value); };
    const auto whole = [&](int number, std::int64_t value) { VORTA(clStreamInfo_SetParam_Int)(h, number, int(value)); };
    pplastate& s = *state;
    real(0, s.lowval);
    real(1, s.midval);
    // An equalizer count other than four sends 0.5 in place of midhival; without settings the
    // count is not asked and midhival goes out.
    const bool fourBands = !Globals::Prefs || amo::equalizercount() == 4;
    real(2, fourBands ? s.midhival : 0.5);
    real(32, s.hival);
    real(3, s.filterfval);
    real(4, s.filterqval);
    real(6, s.gainval);
    real(8, s.panval);
    real(9, s.silentab[0]);
    real(10, s.silentab[1]);
    real(11, s.silentabincr);
    real(12, s.volumeval);
    whole(33, s.mono);
    real(13, entry ? entry->StartTime(1, false) : 0);
    whole(5, s.filtertypeval);
    whole(7, s.mutevolume);
    whole(27, s.loopActive ? 1 : 0);
    // The loop flag (27) comes from the state but these values from the entry, so without a
    // current loop 28 to 30 are 0 even when 27 is 1.
    const platform::Ref<bookmarkpl> loop = entry ? entry->loopMemGet() : nullptr;
    real(28, loop ? loop->p : 0);
    real(29, loop ? loop->l : 0);
    real(30, loop ? loop->Cro() : 0);
    whole(31, s.reverse);
    // The first tempo-mode set-up, made from the settings when missing (a
    // state read before any settings has none to make).
    platform::Ref<tempoModeSetup> setup = s.tempomodeva[0] || !Globals::Prefs ? s.tempomodeva[0] : s.tempomodep(0);
    // The type goes out before a set-up without paramsp is dropped: such a set-up still reports
    // its typeval while its values are sent as 0.
    whole(14, setup ? setup->typeval : 0);
    if (setup && !setup->paramsp)
        setup = nullptr;
    // Number 19 lies outside the 0 to 14 that the loop below sends for set 0, so the loop does not
    // overwrite it.
    VORTA(clStreamInfo_SetParam_TempoMode_Int)(h, 0, 19, setup ? int(setup->paramsp->bypass_atidle) : 0);
    // Zeros are sent when there is no set-up, so that values of an earlier one do not stay in the
    // engine. Four sets of 99 doubles and 15 integers make 456 calls per refresh.
    for (int set = 0; set <= 3; ++set) {
        for (int j = 0; j <= 98; ++j)
            VORTA(clStreamInfo_SetParam_TempoMode_Double)(h, set, j, setup ? setup->fval_get(set, j) : 0);
        for (int k = 0; k <= 14; ++k)
            VORTA(clStreamInfo_SetParam_TempoMode_Int)(h, set, k, setup ? int(setup->ival_get(set, k)) : 0);
    }
    real(16, s.bpm);
    real(17, s.tempov);
    real(18, s.tempob);
    real(19, s.tempob2);
    real(20, s.ratev);
    real(21, s.rateb);
    real(22, s.rateb2);
    whole(23, s.pitchrangev);
    whole(24, s.pitchv);
    whole(25, s.pitchasRate);
    whole(26, s.rateIgnore);
    VORTA(clStreamInfo_updated)(0);
}
