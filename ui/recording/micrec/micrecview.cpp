// The record-to-new-file panel's controls and layout, its answers to their
// interface events, and its "Load To" menu.
#include "ui/recording/micrec/micrecview.h"

#include "app/system/folderchooser.h"
#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "model/transitions/playbackoptions.h"
#include "platform/variant.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/texturedbk.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/lists/songlistsc.h"
#include "ui/recording/micrec/micrecwin.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdisplayclass.h"

#include <algorithm>
#include <cmath>
#include <functional>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// The preference that holds the talkover level between uses of the panel, from 0 (audio muted) to
// 1 (full audio).
const QString micrecTalkoverKey = QStringLiteral("micrecwin talkover");

// The "recmain" box: its value is the panel's, and a change goes to it.
class MicrecMainBox : public CheckBoxsc {
public:
    // A change is dropped while no handler is set, which is the case until adders() assigns one.
    void ValueChanged(bool value) override
    {
        if (changed)
            changed(value);
    }
    std::function<void(bool)> changed;
};

Ref<fourmodebuttonRA> micrecButton(const QString& caption, bool labelChanges)
{
    return New<fourmodebuttonRA>(caption, caption, labelChanges, 0);
}

// 0.3 is used both when nothing is stored yet and when there are no preferences at all.
double micrecStoredTalkover() { return Globals::Prefs ? Globals::Prefs->Float(micrecTalkoverKey, 0.3) : 0.3; }

// A share as a percentage with at most one decimal: 0.1234 becomes round(123.4) / 10, shown as
// "12.3", and 0.3 becomes "30".
QString micrecPercent(double value) { return QString::number(std::round(value * 1000) / 10); }

// Case does not count, so the control named "Mic Gain" in adders() answers to "mic gain" in
// interfacEvents.
bool micrecNamed(const QString& name, const char* text)
{
    return name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

} // namespace

micrecview::micrecview() = default;
micrecview::~micrecview() = default;

// Builds all controls from top to bottom and places them relative to the wave. The names given
// here are the keys interfacEvents answers to, so a control renamed here has to be renamed there
// too.
bool micrecview::adders()
{
    // The talkover and microphone states are noted before the panel changes either; Recstartstop,
    // and for the microphone also Mictt, return to them.
    istalkover_init = AudioModule::IsTalkover();
    ismic_init = amo::IsMic;
    wid = 500;
    hei = 300;
    BD(imageModul::texturedbk(wid, hei, 2));

    wave = New<wavec>();
    wave->Constructor();
    wave->s_name = QStringLiteral("wave");
    wave->hei = 86;
    wave->wid = wid;
    pla = New<ppla>();
    pla->Construct(QString(), 0);
    wave->plass(pla);
    wave->Zoom(0, false, 0.33);
    adder(0, wave, 5, 5, false);

    // The order matters: btn[3] is taken as the play button below, and the last entry, "Done", is
    // placed apart from the rest.
    for (const char* caption : {"Record", "Cancel", "File Start", "> ||", "<<", ">>", "Done"}) {
        const QString text = QString::fromLatin1(caption);
        // Only Record and Cancel get a changing label, because their captions depend on whether a
        // take is running.
        btn.push_back(micrecButton(text, text == QLatin1String("Record") || text == QLatin1String("Cancel")));
    }
    playpausebutton = btn[3];
    playpausebutton->icon(imageModul::giff(QStringLiteral("icon_playpause")));

    folderbutton = micrecButton(QStringLiteral("Folder"), false);
    // The label differs from the name: events still arrive under "Folder".
    folderbutton->label = QStringLiteral("Folder...");
    adder(0, folderbutton, wid - folderbutton->wid - 5, wave->tophei() + 5, false);

    // The base line for the rows below. With the wave's top at 5 and its height of 86, y is 96,
    // which puts the box at 120, the sliders at 144, the file buttons at 169, the time at 193 and
    // the transport buttons at 218.
    const std::int64_t y = wave->topp + wave->hei + 5;
    ef = New<editfieldsc>();
    ef->wid = 360;
    ef->hei = 21;
    ef->selectAllOnClick = true;
    ef->s_AcceptFocus = true;
    ef->s_name = QStringLiteral("name");
    ef->defaultv = textReplace::replace(QStringLiteral("Untitled rec"), 0, 0);
    adder(0, ef, 5, y, false);

    auto box = New<MicrecMainBox>();
    box->Constructor(QStringLiteral("Record From Main Output (With Effects/Audio)"));
    box->s_name = QStringLiteral("recmain");
    box->wid = 340;
    box->hei = 21;
    // The value is set before the handler, so it cannot trigger updatevisibility while the panel
    // is only half built.
    box->Value(recthrumain_option);
    box->changed = [this](bool value) {
        recthrumain_option = value;
        updatevisibility();
    };
    mainbox = box;
    adder(0, mainbox, 5, y + 24, false);

    talkovers = New<HorizontalSliderRA>();
    talkovers->Constructor();
    talkovers->s_name = QStringLiteral("Talkover");
    talkovers->wid = 190;
    talkovers->hei = 22;
    adder(0, talkovers, 5, y + 48, false);
    gains = New<HorizontalSliderRA>();
    gains->Constructor();
    gains->s_name = QStringLiteral("Mic Gain");
    gains->wid = 190;
    gains->hei = 22;
    adder(0, gains, 5 + talkovers->wid + 8, y + 48, false);

    std::int64_t x = 5;
    for (const char* caption : {"Load To...", "Show in Finder", "Show on Playlist", "Delete"}) {
        const Ref<fourmodebuttonRA> button = micrecButton(QString::fromLatin1(caption), true);
        filebuttons.push_back(button);
        adder(0, button, x, y + 73, false);
        x += button->wid + 5;
    }

    lb = New<labelscRA>();
    lb->TextSize = 10;
    lb->UseSystemFont = true;
    lb->wid = 98;
    lb->hei = 22;
    lb->s_name = QStringLiteral("time");
    lb->DefaultColor = true;
    lb->addBK = true;
    adder(0, lb, 5, y + 97, false);

    x = 5;
    // Stops one short of the end, as the last button is set against the right edge after the loop.
    for (std::size_t i = 0; i + 1 < btn.size(); ++i) {
        adder(0, btn[i], x, y + 122, false);
        x += btn[i]->wid + 6;
    }
    adder(0, btn.back(), wid - btn.back()->wid - 5, y + 122, false);

    // Hides what does not apply yet: the file buttons without a take, and the sliders while the
    // box is not ticked.
    updatevisibility();
    return false;
}

// Answers the controls by name and by kind of question. As used here, 0 reads the value, 2 is a
// click or a change, 30 asks for a button's caption, 31 for a slider's text and 1 for a label's
// text. Other combinations get an empty answer, and without a composition each question gets 0.
Variant micrecview::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                                   const Ref<sc>&, bool, bool)
{
    if (!clp)
        return Variant(std::int64_t(0));
    // "Done" and "Show on Playlist" can close the window that holds this panel, so it keeps itself
    // alive until the answer is given.
    const Ref<micrecview> keep = platform::Self(this);
    const bool held = bool(lastrecfile);
    const Ref<ppla> preview = panelhost::Host().PreviewPlayer();
    if (micrecNamed(name, "recmain")) {
        if (kind == 0)
            return Variant(recthrumain_option);
        if (kind == 2) {
            recthrumain_option = value.BooleanValue();
            updatevisibility();
        }
    } else if (micrecNamed(name, "talkover") || micrecNamed(name, "mic gain")) {
        const bool isTalkover = micrecNamed(name, "talkover");
        if (kind == 0)
            return Variant(isTalkover ? micrecStoredTalkover() : AudioModule::MicLevel());
        if (kind == 2) {
            if (isTalkover) {
                talkover(value.DoubleValue());
            } else {
                AudioModule::MicLevel(value.DoubleValue());
                // A new gain also checks the microphone: it is started if the main output is
                // recorded, otherwise put back as it was.
                Mictt(0);
            }
        } else if (kind == 31) {
            const Ref<HorizontalSliderRA>& slider = isTalkover ? talkovers : gains;
            // The slider shows its own name until mentered is 1, and its value from then on.
            if (!slider || slider->mentered != 1)
                return Variant(isTalkover ? QStringLiteral("talkover") : QStringLiteral("mic gain"));
            if (!isTalkover)
                return Variant(micrecPercent(AudioModule::MicLevel()));
            const double level = micrecStoredTalkover();
            // The ends of the range read as words; a level between them reads as a percentage, so
            // 0.35 gives "35".
            return Variant(level == 1 ? QStringLiteral("full audio")
                           : level == 0 ? QStringLiteral("audio mute")
                                        : micrecPercent(level));
        }
    } else if (micrecNamed(name, "> ||")) {
        if (kind == 0)
            return Variant(held && preview && preview->IsPlaying());
        if (kind == 2)
            prelisten();
    } else if (micrecNamed(name, "File Start")) {
        if (kind == 2)
            filestart();
    } else if (micrecNamed(name, "<<") || micrecNamed(name, ">>")) {
        if (kind == 2 && preview) {
            const double now = preview->Position(0);
            // Steps of two seconds. Going back stops at the start: from 1.2 s, "<<" gives 0 and
            // not -0.8, while ">>" gives 3.2.
            preview->Position(false, false, 0, micrecNamed(name, "<<") ? std::max(0.0, now - 2) : now + 2);
        }
    } else if (micrecNamed(name, "Folder")) {
        if (kind == 2) {
            auto chooser = New<UISelectFolderDialog>();
            chooser->initialdirectory = prefmo::micrecdirectory ? prefmo::micrecdirectory
                                                                : prefmo::micrecdirectorydefault();
            // Closing the chooser without a choice gives nothing and leaves the folder as it was.
            if (const Ref<platform::FolderItem> chosen = chooser->showmodal())
                prefmo::micrecdirectory = chosen;
        }
    } else if (micrecNamed(name, "Show in Finder") || micrecNamed(name, "Show on Playlist") || micrecNamed(name, "Delete") ||
               micrecNamed(name, "Load To...")) {
        if (kind == 30) {
            // Without a held take the caption is empty, in line with updatevisibility hiding these
            // buttons.
            if (!held)
                return Variant(QString());
            return Variant(micrecNamed(name, "Load To...") ? QStringLiteral("Load To") : name);
        }
        if (kind == 2) {
            if (micrecNamed(name, "Show in Finder")) {
                Showondisk();
            } else if (micrecNamed(name, "Show on Playlist")) {
                Showonplaylist();
            } else if (micrecNamed(name, "Delete")) {
                Delete();
                // Delete returns early in some cases, so the controls are redrawn here in each of
                // them.
                DrawAllControls2();
            } else if (const Ref<pgui> host = parentPGUi()) {
                // The choice does not come back from this call but arrives later in
                // MenuSelectionev.
                host->ShowMenu(loadToMenu(), platform::Self(this));
            }
        }
    } else if (micrecNamed(name, "Record")) {
        if (kind == 30)
            return Variant(isrecording() == 1 ? QStringLiteral("Save") : QStringLiteral("Record"));
        // A running take turns the button into "Save", since the next click ends the take and
        // keeps it.
        if (kind == 0)
            return Variant(isrecording() == 1);
        if (kind == 2)
            Recstartstop();
    } else if (micrecNamed(name, "Cancel")) {
        if (kind == 30)
            return Variant(isrecording() == 1 ? QStringLiteral("Cancel") : QString());
        if (kind == 2)
            RecCancel();
    } else if (micrecNamed(name, "Done")) {
        if (kind == 2)
            Closer();
    } else if (micrecNamed(name, "time")) {
        if (kind == 1)
            return Variant(timeText());
    }
    return Variant();
}

void micrecview::talkover(double value)
{
    if (Globals::Prefs)
        Globals::Prefs->SetFloat(micrecTalkoverKey, value);
    // The level is stored in any case, but talkover is on only below 1 and with the main output
    // recorded: 0.3 with the box ticked switches it on, while 1, or an unticked box, leaves it
    // off.
    AudioModule::IsTalkover(value, value < 1 && recthrumain_option);
}

// Uses the same order as timer(): a running take shows its recorded length, a finished one the
// position of the prelisten player, and with neither the label is empty.
QString micrecview::timeText() const
{
    if (clp && clp->recConv)
        return Globals::FormatTimeWithMS(clp->recConv->recDuration());
    if (lastpl) {
        const Ref<ppla> preview = panelhost::Host().PreviewPlayer();
        return Globals::FormatTimeWithMS(preview ? preview->Position(0) : 0);
    }
    return QString();
}

Ref<DMenu> micrecview::loadToMenu()
{
    auto menu = New<DMenu>();
    // These texts double as keys, because loadTo compares the chosen one in lower case. A new or
    // changed item needs a matching branch there, or choosing it does nothing.
    for (const char* text : {"Deck Left", "Deck Right", "-", "Main Playlist", "-", "Deck C", "Deck D", "Deck E", "-",
                             "Samples 1", "Samples 2", "Samples 3", "-", "Editor A", "Editor B", "Editor C"})
        menu->AddItem(QString::fromLatin1(text), QString());
    // MenuSelectionev accepts a choice only from a menu with this name.
    menu->name = QStringLiteral("load to");
    menu->returnto(platform::Self(this));
    return menu;
}

void micrecview::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu || menu->name.compare(QLatin1String("load to"), Qt::CaseInsensitive) != 0)
        return;
    loadTo(menu->text());
}

void micrecview::loadTo(const QString& target)
{
    if (!lastrecfile)
        return;
    // The target gets a new entry made from the file, so the panel's own lastpl is not shared with
    // decks, lists or editors.
    const Ref<plit> entry = Globals::FileToplit(QString(), lastrecfile, false, nullptr);
    if (!entry)
        return;
    auto drag = New<InternalDragItem>();
    drag->AddItems(entry);
    const QString name = target.toLower();
    // Left and right are tested before the general "deck " branch, which would also match them:
    // "deck left" would give 't' - 'c' = 17 there, be out of range and load nothing.
    if (name == QLatin1String("deck left") || name == QLatin1String("deck right")) {
        panelhost::Host().LoadToDeckFromDrag(name == QLatin1String("deck left") ? 0 : 1, drag,
                                             QStringLiteral("rec load to"));
    } else if (name == QLatin1String("main playlist")) {
        if (const Ref<songListsc> list = mawra::sublist)
            list->bInsertRows(std::max<std::int64_t>(0, list->listn()), {entry}, false, false, false, false);
    } else if (name.startsWith(QLatin1String("deck "))) {
        // The last letter gives the index: "deck c" is 0 and "deck e" is 2. The range check keeps
        // any other ending from reading outside the array.
        const std::int64_t index = name.back().unicode() - 'c';
        if (index >= 0 && index < 3)
            if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(index)])
                view->Openfile(entry, 0, true);
    } else if (name.startsWith(QLatin1String("samples "))) {
        // "samples 2" gives index 1. An ending that is no digit has the digit value -1, so the
        // index becomes -2 and is turned away.
        const std::int64_t index = name.back().digitValue() - 1;
        if (index >= 0 && index < 3)
            if (const Ref<SamplerDisplayClass>& panel = sampmo::disp[std::size_t(index)])
                panel->LoadFile(-1, entry, nullptr);
    } else if (name.startsWith(QLatin1String("editor "))) {
        // Counts from 'a', so "editor b" is index 1; an editor that does not exist is passed over.
        const std::int64_t index = name.back().unicode() - 'a';
        if (index >= 0 && index < 3)
            if (const Ref<compLayer>& editor = Globals::complayerp[std::size_t(index)])
                editor->addLayers(std::vector<Ref<plit>>{entry});
    }
}
