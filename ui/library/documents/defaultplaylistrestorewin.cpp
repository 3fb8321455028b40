/*
 * Lets the user step through stored playlist copies, writing the shown copy back at once.
 * Construct stores the present playlist first, then picks the index to open on and calls load; the
 * buttons and arrow keys move ind1 through prevled and nextled, which call load again. ind1 is a
 * position in playbackOptions::defaultrestore, whose last element is the newest copy. closewindow
 * saves it in playbackOptions::defaultrestoren, where the next Construct finds it.
 */
#include "ui/library/documents/defaultplaylistrestorewin.h"

#include "input/keytests.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<defaultplaylistrestorewin>& sharedRestorewin()
{
    // Built on the first call, so instance and exists work on the same holder.
    static SharedDialog<defaultplaylistrestorewin> holder;
    return holder;
}

Ref<labelsc> restoreLabel(const QString& name, std::int64_t width, std::int64_t height, std::int64_t size,
                          std::int64_t align)
{
    auto label = New<labelsc>();
    label->s_name = name;
    label->wid = width;
    label->hei = height;
    label->TextSize = size;
    label->TextAlign = align;
    label->UseSystemFont = true;
    // Light text on the dark dialog background.
    label->IconColorb = true;
    return label;
}

} // namespace

Ref<defaultplaylistrestorewin> defaultplaylistrestorewin::instance() { return sharedRestorewin().instance(); }

bool defaultplaylistrestorewin::exists() { return sharedRestorewin().exists(); }

defaultplaylistrestorewin::defaultplaylistrestorewin() : DrawnDialog(windowWidth, 128, DialogFrame::Modal)
{
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    datetext = restoreLabel(QStringLiteral("datetext"), 340, 20, 11, 0);
    IndexText = restoreLabel(QStringLiteral("IndexText"), 200, 40, 22, 1);
    // The action is copied into the click handler, because the parameter itself is gone by the
    // time of a click.
    const auto button = [this](const char* name, const char* caption, std::int64_t index, auto action) {
        auto made = New<dialogbutton>(QLatin1String(caption), index);
        made->s_name = QLatin1String(name);
        made->wid = 60;
        made->hei = 22;
        made->clicked = [action](dialogbutton&) { action(); };
        return made;
    };
    PrevLedButton1 = button("PrevLedButton1", "0", 0, [this] { prevled(10); });
    PrevLedButton = button("PrevLedButton", "<", 0, [this] { prevled(1); });
    OKButton = button("OKButton", "OK", 1, [this] { closewindow(); });
    NextLedButton = button("NextLedButton", ">", 0, [this] { nextled(1); });
    NextLedButton1 = button("NextLedButton1", "> 10", 0, [this] { nextled(10); });
}

std::int64_t defaultplaylistrestorewin::lastIndex() const { return playbackOptions::defaultrestore.size() - 1; }

void defaultplaylistrestorewin::Construct(std::int64_t)
{
    if (Globals::mmoAuto())
        for (std::int64_t deck = 0; deck < 2; ++deck)
            if (const Ref<ppla> player = mawra::deckPlayer(deck))
                player->Cue(false, 0, 0);
    // Has to come before load, which overwrites the main playlist: without this copy the state
    // before opening could not be brought back.
    if (mawra::sublist && mawra::sublist->Current && mawra::sublist->Current->playlist)
        playbackOptions::defaultRestoreSet(mawra::sublist->Current->playlist, 0);
    Bar->wid = Width();
    windowmod::SetWindowCloseToCursor(*window());
    ConstructCanvas();
    // A store holding no copy (its maximum 0) has nothing to show.
    if (lastIndex() < 0) {
        CloseWindow();
        return;
    }
    // A remembered index past the store (its maximum lowered since) opens on
    // the newest copy.
    if (playbackOptions::defaultrestoren < 0 || playbackOptions::defaultrestoren > lastIndex())
        playbackOptions::defaultrestoren = lastIndex();
    ind1 = playbackOptions::defaultrestoren;
    load();
}

bool defaultplaylistrestorewin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, datetext, (Width() - datetext->wid) / 2, 26, false, false);
    Main->adder(0, IndexText, (Width() - IndexText->wid) / 2, 50, false, false);
    std::int64_t left = 16;
    const std::int64_t top = 50 + IndexText->hei + 8;
    for (const Ref<dialogbutton>& button : {PrevLedButton1, PrevLedButton, OKButton, NextLedButton, NextLedButton1}) {
        Main->adder(0, button, left, top, false, false);
        left += button->wid + 8;
    }
    // The button row starts at 50 + 40 + 8 = 98, so the height becomes 98 + 22 + 8 = 128, the
    // value the constructor passes. Five buttons of 60 with gaps of 8 end at 16 + 332 = 348 of the
    // 362 wide window.
    SetSize(Width(), int(top + 22 + 8));
    return false;
}

void defaultplaylistrestorewin::load()
{
    // With an empty store lastIndex() is -1, so no index passes and nothing is restored.
    if (ind1 < 0 || ind1 > lastIndex())
        return;
    const Ref<plitli>& copy = playbackOptions::defaultrestore[qsizetype(ind1)];
    const platform::Date taken = copy->datestamp.value_or(platform::Date::Now());
    datetext->Text(taken.ShortTime() + QStringLiteral("  ") + taken.LongDate() + QStringLiteral("  ") +
                   QString::number(copy->Ubound() + 1) + QStringLiteral(" items"));
    // The newest copy is left out of the count: with five stored, index 0 reads "1 of 4" and index
    // 4 reads "Current".
    IndexText->Text(ind1 == lastIndex() ? QStringLiteral("Current")
                                        : QStringLiteral("%1 of %2").arg(ind1 + 1).arg(lastIndex()));
    playbackOptions::defaultRestoreRestore(ind1);
}

void defaultplaylistrestorewin::nextled(std::int64_t steps)
{
    // Overshooting lands on the first copy and drops the surplus: with five copies, ten on from
    // index 3 gives 13 and so 0.
    ind1 += steps;
    if (ind1 > lastIndex())
        ind1 = 0;
    load();
}

void defaultplaylistrestorewin::prevled(std::int64_t steps)
{
    // Going below zero lands on the newest copy: with five copies, ten back from index 3 gives -7
    // and so 4.
    ind1 -= steps;
    if (ind1 < 0)
        ind1 = lastIndex();
    load();
}

void defaultplaylistrestorewin::closewindow()
{
    // This reference keeps the window object alive until the method returns, whatever CloseWindow
    // lets go of.
    const Ref<defaultplaylistrestorewin> keep = platform::Self(this);
    // prevled on an empty store leaves ind1 at -1, which equals lastIndex(); the second test keeps
    // removeLast away from an empty list.
    if (ind1 == lastIndex() && ind1 >= 0)
        playbackOptions::defaultrestore.removeLast();
    // The index is kept even when its copy was just dropped. Closing on index 4 of five leaves
    // four copies and remembers 4; once the next opening has added its own copy, 4 is the newest
    // again. Construct corrects an index that is still past the end.
    playbackOptions::defaultrestoren = ind1;
    CloseWindow();
}

void defaultplaylistrestorewin::keydown(const QString& key)
{
    if (Globals::IsReturn(key))
        closewindow();
    else if (Globals::IsLeftArrow(key))
        prevled(1);
    else if (Globals::IsRightArrow(key))
        nextled(1);
}
