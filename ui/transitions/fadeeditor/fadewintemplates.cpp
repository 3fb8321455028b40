// The fade editor's templates: filling the list, loading a selected
// template into the controls and storing the controls back, the working
// copy the curve display draws, and the add, remove, duplicate and
// factory-set commands.
#include "ui/transitions/fadeeditor/fadewin.h"

#include "app/appobject.h"
#include "base/dialogs/messageboxes.h"
#include "model/bridge/amo.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/transitions/fadeeditor/fadewinparts.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;
using namespace fadeeditorparts;

namespace {

// A field's number, fraction dropped toward zero; 0 for text without one.
std::int64_t wholeNumber(const editfieldsc& field) { return std::int64_t(std::trunc(platform::Val(field.Text()))); }

// The first free name of the stem followed by 1, 2 ...; letter case aside.
QString freeTemplateName(const QString& stem)
{
    // The count starts at 1 on each call, so gaps are filled: with 1 and 3 taken the answer ends
    // in 2. The list is finite, so the search ends.
    for (std::int64_t n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        const bool taken = std::any_of(MoreGlobals::fadtemlist.cbegin(), MoreGlobals::fadtemlist.cend(),
                                       [&](const Ref<fadtem>& t) { return platform::TextEquals(t->name, candidate); });
        if (!taken)
            return candidate;
    }
}

} // namespace

// ---- The list ------------------------------------------------------------------------

void FadeWin::LoadFades(bool selectDefault)
{
    // Read before the rows go. What is remembered is a row number, not a template, so after a sort
    // the same row may show another template.
    const std::int64_t remembered = fadelist->listn();
    fadelist->DeleteAllRows(false);
    const std::int64_t n = MoreGlobals::fadTemListCount();
    fadelist->AddRows(n);
    if (selectDefault && n > 0) {
        // The default is found by identity, not by name. If it isn't in the list, the code below
        // chooses a row as for a plain reload.
        const Ref<fadtem> standard = MoreGlobals::DefaultFade();
        for (std::int64_t i = 0; i < n; ++i)
            if (MoreGlobals::fadtemlist[i] == standard) {
                fadelist->listn(true, i);
                return;
            }
    }
    if (n == 0)
        return;
    fadelist->listn(true, remembered >= 0 && remembered < fadelist->ListCount() ? remembered : 0);
}

void FadeWin::enableTemplateControls(bool on)
{
    // The template list is not among these controls, so a row can still be chosen while nothing is
    // selected.
    const bool off = !on;
    for (const Ref<sc>& control :
         std::initializer_list<Ref<sc>>{Namefield, grof, fadeinfield, fadeintypepopup, fadeouttypepopup, fadeoutfield,
                                        crossplayfield, point2amountknob[0], point2offsetknob[0], point2amountknob[1],
                                        point2offsetknob[1], FadeCanvas, offsetknob, gainknob, samplersource,
                                        samplertimeline, samplerfilebutton, samplermicbutton, samplerxbutton,
                                        samplerplaybutton, samplerzoominbutton, samplerzoomoutbutton})
        control->s_disabled(off);
}

void FadeWin::fadelist_Change()
{
    // EditFade still holds the row being left and the controls still show its values, so this must
    // come before any control is filled. It also renews that template's sample data.
    SaveFade(false);
    const std::array<Ref<Field>, 4> lockable{Namefield, fadeinfield, fadeoutfield, crossplayfield};
    for (const Ref<Field>& f : lockable)
        f->Locked(true);
    // While this is set ViewValue ignores its calls, so values loaded into the controls don't
    // appear in the value field as if the user had turned a knob.
    locked = true;
    const std::int64_t n = fadelist->listn();
    const bool selected = n >= 0 && n <= MoreGlobals::fadTemListCount() - 1;
    enableTemplateControls(selected);
    Ref<fadtem> t;
    if (selected) {
        t = MoreGlobals::fadtemlist[n];
        fadeinfield->Text(QString::number(t->FadeInMS));
        fadeoutfield->Text(QString::number(t->FadeOutMS));
        point2amountknob[0]->value(t->FadeOutIntermedAmount);
        point2offsetknob[0]->value(t->FadeoutIntermedStart);
        point2amountknob[1]->value(t->FadeinIntermedAmount);
        point2offsetknob[1]->value(t->FadeInIntermedStart);
        fadeintypepopup->listn(t->FadeInType);
        fadeouttypepopup->listn(t->FadeOutType);
        crossplayfield->Text(QString::number(t->OffsetMS));
        Namefield->Text(t->name);
        grof->Text(t->gro);
        // The sample must be in place before LoadFadeEdit, which reads the sample's name and
        // length back from the source view. The second argument of ClearSample is false so that
        // the stored file stays; other templates may name it.
        if (!t->SampleName.isEmpty())
            samplersource->LoadSample(QString(), t->SampleName);
        else
            samplersource->ClearSample(false, false, QString());
        gainknob->value(t->SampleGain);
        offsetknob->value(t->SampleOffset);
        // Set before LoadFadeEdit, which takes rtrans from here.
        currenttransition_input = t;
        LoadFadeEdit();
    } else {
        fadeinfield->Text(QString());
        fadeoutfield->Text(QString());
        for (std::size_t i = 0; i < 2; ++i) {
            point2amountknob[i]->value(0);
            point2offsetknob[i]->value(0);
        }
        fadeouttypepopup->listn(0);
        fadeintypepopup->listn(0);
        crossplayfield->Text(QString());
        grof->Text(QString());
        Namefield->Text(QString());
        gainknob->value(0.5);
        offsetknob->value(0);
        samplersource->ClearSample(false, false, QString());
        currenttransition_input = nullptr;
        FadeCanvas->DrawNill();
    }
    // From here on SaveFade writes to the new row. Without a selection the row is out of range and
    // SaveFade does nothing.
    EditFade = n;
    for (const Ref<Field>& f : lockable)
        f->Locked(false);
    locked = false;
    // The test of selected comes first because t is null without a selection.
    Main->Currentgroup(selected && t->rtrans ? 1 : 0);
    Main->DrawAll(nullptr, false, 0);
}

// ---- Storing and the working copy ---------------------------------------------------

void FadeWin::UpdateValuesToInstance(fadtem& templ, bool keepSampleData)
{
    // Lengths stop at 0 while the offset may be negative: "-250.7" gives 0 as a fade length but
    // -250 as the offset.
    templ.FadeInMS = std::max<std::int64_t>(0, wholeNumber(*fadeinfield));
    templ.FadeOutMS = std::max<std::int64_t>(0, wholeNumber(*fadeoutfield));
    templ.OffsetMS = wholeNumber(*crossplayfield);
    if (Namefield->Text() != templ.name)
        templ.name = Namefield->Text();
    templ.FadeinIntermedAmount = point2amountknob[1]->value();
    templ.FadeInIntermedStart = point2offsetknob[1]->value();
    templ.FadeOutIntermedAmount = point2amountknob[0]->value();
    templ.FadeoutIntermedStart = point2offsetknob[0]->value();
    // Keeps the stored type within 0 to 2, so a pop-up with no choice, at -1, is stored as 0.
    templ.FadeOutType = std::max<std::int64_t>(0, std::min<std::int64_t>(2, fadeouttypepopup->listn()));
    templ.FadeInType = std::max<std::int64_t>(0, std::min<std::int64_t>(2, fadeintypepopup->listn()));
    templ.gro = grof->Text();
    templ.SampleGain = gainknob->value();
    templ.SampleOffset = offsetknob->value();
    if (samplersource->CurrentSourceOk()) {
        templ.SampleName = samplersource->filename;
        // The length is in seconds. Without a sample rate the earlier value stays, which also
        // avoids dividing by zero.
        if (samplersource->SampleRate() > 0)
            templ.SampleLengthDisplay = double(samplersource->ClipLength()) / double(samplersource->SampleRate());
        // Timer2_Action's repeated saves keep the old data and skip the conversion; leaving a
        // template, adding or duplicating passes false and renews it.
        if (!keepSampleData)
            templ.SampleData = GetSampleData();
    } else {
        templ.SampleName.clear();
        templ.SampleData = nullptr;
    }
}

void FadeWin::SaveFade(bool keepSampleData)
{
    // EditFade is a row number, so it names the wrong template once the list is sorted, cleared or
    // refilled. The commands set nosave for that time, to keep the old controls from being written
    // over another template.
    if (nosave || EditFade < 0 || EditFade > MoreGlobals::fadTemListCount() - 1)
        return;
    UpdateValuesToInstance(*MoreGlobals::fadtemlist[EditFade], keepSampleData);
}

void FadeWin::LoadFadeEdit()
{
    // The working copy is a new object filled from the controls, not from the stored template.
    // Only rtrans comes from the stored one, and as a duplicate, so the display and the list don't
    // share it.
    auto working = New<fadtem>();
    if (currenttransition_input && currenttransition_input->rtrans)
        working->rtrans = currenttransition_input->rtrans->Duplicate();
    UpdateValuesToInstance(*working, true);
    FadeCanvas->transition = working;
    // The list reads names as it paints, so an edited name appears only after a repaint.
    fadelist->InvalidateCell(-1, -1);
    FadeCanvas->DrawFade();
}

Ref<platform::MemoryBlock> FadeWin::GetSampleData()
{
    const Ref<SamplerClipClass> clip = samplersource->GetClip();
    if (!clip)
        return nullptr;
    return amo::UpdateTransitionSampleData(clip->data, 1.0, 0, 0, true);
}

// Only leaves a mark. Timer2_Action stores and redraws on its next pass, so a burst of edits costs
// one update.
void FadeWin::UpdateFadeView() { updatefadeview = platform::Ticks(); }

void FadeWin::ViewValue(const QString& text)
{
    if (locked)
        return;
    valuefield->Text(text);
    // Each new value restarts the wait; Timer2_Action empties the field once more than 180 ticks
    // have passed.
    valuetimer = platform::Ticks();
}

// ---- Field and menu handlers ---------------------------------------------------------

void FadeWin::lengthfield_TextChanged(Field& field)
{
    if (platform::Val(field.Text()) < 0) {
        // The 0 is left selected, so that the next typed digit replaces it. If setting the text
        // brings this handler in again, 0 passes the test and it goes no deeper.
        field.Text(QStringLiteral("0"));
        field.SelStart(false, 0);
        field.SelLength(false, 1);
    }
    UpdateFadeView();
}

void FadeWin::typepopup_ShowMenu(TypePopup& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    // The name is what Main_MenuSelection later compares to find the pop-up the choice belongs to.
    // The position is moved from the pop-up's coordinates to those of the canvas.
    menu->name = popup.menu;
    Main->ShowMenu(menu, x + popup.RealLeft(), y + popup.RealTop());
}

void FadeWin::Main_MenuSelection(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    if (platform::TextEquals(menu->name, fadeintypepopup->menu))
        fadeintypepopup->listn(menu->SelectedItem());
    else if (platform::TextEquals(menu->name, fadeouttypepopup->menu))
        fadeouttypepopup->listn(menu->SelectedItem());
}

void FadeWin::FadeCanvas_OffsetUpdated(double offset) { offsetknob->value(offset); }

void FadeWin::Timer1_Action()
{
    for (const Ref<sc>& control : Main->Controls)
        if (auto* field = dynamic_cast<editfieldsc*>(control.get()))
            field->Update();
}

// ---- Commands ------------------------------------------------------------------------

// With the edited template stored and nosave set by the caller.
void FadeWin::appendAndSelect(const Ref<fadtem>& added)
{
    // The sort may move the new template anywhere, so its row is looked up by identity afterwards.
    MoreGlobals::fadtemlist.append(added);
    MoreGlobals::SortFades();
    LoadFades(false);
    for (std::int64_t row = 0; row < fadelist->ListCount(); ++row)
        if (MoreGlobals::fadtemlist.value(row) == added) {
            fadelist->listn(true, row);
            break;
        }
    // Cleared only when list, rows and selection agree again.
    nosave = false;
}

void FadeWin::plusbutton_UpActionValid()
{
    auto added = New<fadtem>();
    // Must precede nosave, which would turn it into a no-op and lose the latest edits.
    SaveFade(false);
    nosave = true;
    added->name = freeTemplateName(QStringLiteral("New Transition "));
    appendAndSelect(added);
}

void FadeWin::duplbutton_UpActionValid()
{
    if (!FadeCanvas->transition)
        return;
    // Copies the working copy the curve shows, not the template stored in the list.
    const Ref<fadtem> copy = FadeCanvas->transition->Duplicate();
    SaveFade(false);
    nosave = true;
    // The whole name is the stem, so a copy of "Soft" becomes "Soft1" and a copy of "Soft1"
    // becomes "Soft11".
    copy->name = freeTemplateName(copy->name);
    appendAndSelect(copy);
}

void FadeWin::defbut_UpActionValid()
{
    if (Globals::MessAsk(QStringLiteral("fade rest")) != 1)
        return;
    bool emptied = false;
    // Any answer but 1 skips the clearing and still goes on to the default set.
    if (Globals::MessAsk(QStringLiteral("fade clear")) == 1) {
        MoreGlobals::fadtemlist.clear();
        emptied = true;
    }
    nosave = true;
    app().CreateDefaultFades();
    // After a clearing the remembered row means nothing, so the default template is selected;
    // otherwise the row is kept.
    LoadFades(emptied);
    nosave = false;
}

void FadeWin::RemoveSelected()
{
    const std::int64_t d = fadelist->listn();
    const std::int64_t n = MoreGlobals::fadTemListCount();
    // The last template can't be removed. An empty list passes here and stops at the range test
    // below.
    if (n == 1)
        return;
    // The selection goes while row d still names this template. Storing works by row number, so a
    // later save could otherwise write these values into the template that moves up to d.
    fadelist->listn(true, -1);
    if (d < 0 || d > n - 1)
        return;
    const Ref<fadtem> t = MoreGlobals::fadtemlist[d];
    // A duplicate names the same stored sample as its source: the file goes
    // only with the last template that names it.
    const bool shared = std::any_of(MoreGlobals::fadtemlist.cbegin(), MoreGlobals::fadtemlist.cend(),
                                    [&](const Ref<fadtem>& other) {
                                        return other != t && !t->SampleName.isEmpty() &&
                                               platform::TextEquals(other->SampleName, t->SampleName);
                                    });
    if (!shared)
        t->DeleteSampleFile();
    MoreGlobals::fadtemlist.removeAt(d);
    // At least one template is left here, so the first one can take over as the default.
    if (t == MoreGlobals::DefaultFade())
        MoreGlobals::DefaultFade(MoreGlobals::fadtemlist.value(0));
    fadelist->RemoveRow(d, true);
    // Selects the row above the removed one: removing row 3 selects 2, and removing row 0 selects
    // the new row 0.
    fadelist->listn(true, std::min(fadelist->ListCount() - 1, std::max<std::int64_t>(d - 1, 0)));
}
