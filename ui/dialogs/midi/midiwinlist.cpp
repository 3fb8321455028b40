// The learn window's action list: one row per mappable function of the MIDI
// action dictionary under the category, group and search filters (all
// ignoring case and looking at the action name only), with its display
// name, control index and type text.
#include "ui/dialogs/midi/midiwin.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/midiproperty.h"
#include "input/keys/actiontitles.h"
#include "model/effects/efftypes.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "platform/dictionary.h"
#include "platform/format.h"
#include "platform/timer.h"
#include "ui/dialogs/midi/midiwincommands.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/host/pgui.h"

#include <QSet>

#include <algorithm>
#include <initializer_list>

using platform::Ref;

namespace {

bool midiBegins(const QString& name, const char* prefix)
{
    return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool midiBeginsAny(const QString& name, std::initializer_list<const char*> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return midiBegins(name, p); });
}

bool midiHolds(const QString& name, const char* part) { return name.contains(QLatin1String(part), Qt::CaseInsensitive); }

// Whether the action of that name passes the category; "Set to Same" and
// "Used" are decided by the caller, a category that is none of these lists
// everything.
bool midiInCategory(const QString& f, const QString& n)
{
    const auto is = [&](const char* text) { return f.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    if (is("Deck Left"))
        return midiBegins(n, "Deck Left");
    if (is("Deck Right"))
        return midiBegins(n, "Deck Right");
    // The colon keeps out longer words: without it a name such as "Deck Cue" would pass too.
    if (is("Deck C"))
        return midiBegins(n, "Deck C:");
    if (is("Deck D"))
        return midiBegins(n, "Deck D:");
    if (is("Deck E"))
        return midiBegins(n, "Deck E:");
    if (is("Editor A"))
        return midiBeginsAny(n, {"Deck Editor A", "Editor A"});
    if (is("Editor B"))
        return midiBeginsAny(n, {"Deck Editor B", "Editor B"});
    if (is("Editor C"))
        return midiBeginsAny(n, {"Deck Editor C", "Editor C"});
    if (is("Deck Selected"))
        return midiBeginsAny(n, {"Deck Selected", "Selected Deck"});
    if (is("Prelisten"))
        return midiBegins(n, "Prelisten");
    // The prefix "Deck " also takes in names starting "Deck Editor A", so this category overlaps
    // the editor ones.
    if (is("Decks"))
        return midiBeginsAny(n, {"Deck ", "Selected Deck"});
    // The three effect categories don't overlap: a name holding "switch" goes to "Effects Switch"
    // even if it also holds "Deck", and "Deck" then parts the remaining two.
    if (is("Effects"))
        return midiBegins(n, "Effects:") && !midiHolds(n, "Deck") && !midiHolds(n, "switch");
    if (is("Effects Decks"))
        return midiBegins(n, "Effects:") && midiHolds(n, "Deck") && !midiHolds(n, "switch");
    if (is("Effects Switch"))
        return midiBegins(n, "Effects:") && midiHolds(n, "switch");
    if (is("Lists"))
        return midiBegins(n, "Lists: ");
    if (is("Menus"))
        return midiBegins(n, "__");
    if (is("Samples"))
        return midiBegins(n, "Samples");
    if (is("Transition"))
        return midiBegins(n, "Transition: ");
    if (is("Leds Decks"))
        return midiBegins(n, "Led: Deck");
    if (is("Leds Effects"))
        return midiBegins(n, "Led: Effect");
    if (is("Leds Sampler"))
        return midiBegins(n, "Led: Sampler");
    if (is("Leds Other"))
        return midiBegins(n, "Led:") && !midiBeginsAny(n, {"Led: Effect", "Led: Sampler", "Led: Deck"});
    // Takes what none of these prefixes claims. "Prelisten" is not among them, so those names are
    // listed here as well as under their own category.
    if (is("Other"))
        return !midiBeginsAny(n, {"Lists: ", "Transition: ", "Effects:", "Led: ", "Controller Several", "Samples",
                              "Editor ", "Deck ", "Selected Deck", "__"});
    return true;
}

// "#.#": at most one decimal, no zero before the point, the point always.
QString midiOneDecimal(double value) { return platform::Format(value, QStringLiteral("#.#")); }

// Builds the text for column 0 from the action name and its parameters. The result can't be used
// as a dictionary key, which is why LoadList stores the plain name beside it.
QString midiDisplayName(const QString& n, const MidiProperty& p)
{
    QString d = n;
    const Ref<KeyShortcutContainer>& key = p.key;
    // Parameter names are looked up only while ind[1] is below 50; "Effects: Enable" actions keep
    // their plain name.
    if (midiBegins(n, "Effects:") && !midiBegins(n, "Effects: Enable") && p.ind[1] < 50) {
        d = n + QStringLiteral("|") + effm::cleanparamn(effm::paramName(p.ind[1], p.ind[3]));
    } else if (key && midiBeginsAny(n, {"Transition: Preset ", "Transition: Default Preset "})) {
        const std::int64_t t = key->ind[0];
        // An index outside the list, or an empty entry, leaves the name without a transition
        // title.
        if (t >= 0 && t < MoreGlobals::fadtemlist.size() && MoreGlobals::fadtemlist[t])
            d = n + QStringLiteral(": ") + MoreGlobals::fadtemlist[t]->name;
    }
    if (key) {
        // Each value with a unit is appended: 12.5 with unit "dB" adds " 12.5 dB". The unit
        // "(0-100)" is left out, so 12.5 then adds just the number between two spaces.
        for (std::size_t i = 0; i < key->fvaltypestr.size(); ++i) {
            const QString& unit = key->fvaltypestr[i];
            if (unit.isEmpty())
                continue;
            d += QLatin1Char(' ') + midiOneDecimal(key->fval[i]) + QLatin1Char(' ');
            if (unit != QStringLiteral("(0-100)"))
                d += unit;
        }
    }
    return d;
}

QString midiTypeText(const MidiProperty& p)
{
    QString text = p.TypeString() + QLatin1Char(' ') + p.severalstring();
    if (p.key && p.key->repeat >= 1)
        text += QStringLiteral(" (rep)");
    return text;
}

} // namespace

Ref<MidiProperty> MidiWin::rowProperty(std::int64_t row) const
{
    // Both row limits are needed: ProgrammerRow never shrinks, so it can hold leftovers beyond the
    // rows the list has now.
    if (row < 0 || row >= List->ListCount() || row >= ProgrammerRow.size() || !Globals::MIDIDict)
        return nullptr;
    // Column 3 is the unaltered action name, the dictionary's key; column 0 may carry suffixes and
    // would not be found.
    return Globals::MIDIDict->Value(platform::Variant(ProgrammerRow[row][3])).ObjectValue<MidiProperty>();
}

// Rebuilds the rows from the dictionary: reads the properties, works out which share a control if
// that category is chosen, then filters and writes the row texts, and finally restores selection
// and scroll position by number. A missing or empty dictionary gives an empty list.
void MidiWin::LoadList()
{
    // While this is set, List_Change doesn't clear the burst pop-up, so rebuilding after a learned
    // message keeps the other controls on offer.
    BlockSetting = true;
    const std::int64_t selected = List->listn();
    const std::int64_t scroll = List->ScrollPosition();
    List->listn(false, -1);
    List->DeleteAllRows(false);
    qsizetype n = 0;
    const platform::Dictionary* dict = Globals::MIDIDict.get();
    if (dict && dict->Count() > 0) {
        const QString f = filterpop->Text();
        const bool same = f.compare(QStringLiteral("Set to Same"), Qt::CaseInsensitive) == 0;
        const bool used = f.compare(QStringLiteral("Used"), Qt::CaseInsensitive) == 0;
        QList<Ref<MidiProperty>> props;
        props.reserve(dict->Count());
        // Empty entries are appended too, so that position i in props stays the position of key i
        // in the dictionary.
        for (qsizetype i = 0; i < dict->Count(); ++i)
            props.append(dict->Value(dict->Key(i)).ObjectValue<MidiProperty>());
        QSet<qsizetype> sameSet;
        if (same) {
            for (qsizetype a = 0; a < props.size(); ++a) {
                const std::int64_t index = props[a] ? props[a]->ControlIndex() : 0;
                // Index 0 counts as no control assigned; without this skip all unassigned actions
                // would be listed as sharing one.
                if (index == 0)
                    continue;
                for (qsizetype b = 0; b < props.size(); ++b) {
                    if (b != a && props[b] && props[b]->ControlIndex() == index) {
                        sameSet.insert(a);
                        sameSet.insert(b);
                        // One partner is enough, since every other sharer finds one in its own
                        // turn. With indexes 5, 7, 5, 5 the passes add 0 and 2, then 2 and 0, then
                        // 3 and 0, giving 0, 2 and 3.
                        break;
                    }
                }
            }
        }
        QStringList words;
        const QString search = filtfie->Text();
        // "Search..." counts as no search, just like an empty field.
        if (!search.isEmpty() && search != QStringLiteral("Search..."))
            words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Row 0 of the pop-up turns this filter off; any other value turns it on.
        const bool common = maingrouppop->listn() != 0;
        for (qsizetype i = 0; i < props.size(); ++i) {
            const Ref<MidiProperty>& p = props[i];
            // Group -100 stays hidden whatever the filters say.
            if (!p || p->group == -100)
                continue;
            const QString name = dict->Key(i).StringValue();
            // The two special categories look at control indexes, the others at the name, so
            // exactly one test applies to a row.
            if (same ? !sameSet.contains(i) : used ? p->ControlIndex() == 0 : !midiInCategory(f, name))
                continue;
            // All words must occur, in any order: "play deck" finds "Deck Left Play".
            if (std::any_of(words.begin(), words.end(),
                            [&](const QString& w) { return !name.contains(w, Qt::CaseInsensitive); }))
                continue;
            const Ref<KeyShortcutContainer>& key = p->key;
            // Drops menu items, and actions where neither the property nor its key has main group
            // 1.
            if (common && ((key && key->ismenuitem) || !(p->maingroup == 1 || (key && key->maingroup == 1))))
                continue;
            if (key && key->grouping == 9 && midiHolds(name, "TRP:") && (midiHolds(name, " Get ") || midiHolds(name, " Set ")))
                continue;
            // Row storage is reused between loads and grows only when needed; n, not the size of
            // ProgrammerRow, tells how many entries are current.
            if (n >= ProgrammerRow.size())
                ProgrammerRow.append(std::array<QString, 4>{});
            // The first three texts are the drawn columns, the fourth is the key that rowProperty
            // looks up. An unassigned control shows as empty rather than 0.
            ProgrammerRow[n] = {midiDisplayName(name, *p), p->ControlIndex() != 0 ? p->Controlindexstr() : QString(),
                                midiTypeText(*p), name};
            ++n;
        }
    }
    // Added only now, when the texts that ListCellText hands out are in place.
    List->AddRows(n);
    // With row 12 selected before and 10 rows now, the selection stays at -1.
    if (selected < n)
        List->listn(false, selected);
    List->ScrollPosition(true, scroll);
    BlockSetting = false;
}

QString MidiWin::ListCellText(std::int64_t row, std::int64_t column) const
{
    // Column 3 is refused because it holds the lookup key and is not for display.
    if (row < 0 || row >= ProgrammerRow.size() || column < 0 || column > 2)
        return {};
    const QString& text = ProgrammerRow[row][column];
    // Title case is applied only on the way out, so the stored text stays as built.
    return column == 0 ? keybmod::wordtitlecase(text) : text;
}

// Moving to another row ends the burst, as choosing from the pop-up binds to the row selected at
// that moment. The two flags are separate: LoadList alone still redraws Customlist, learning a
// message doesn't.
void MidiWin::List_Change()
{
    if (!BlockSetting)
        inputmultiselectpop_clear();
    if (!ignorecustomboxupdate)
        Customlist->Draw(-1);
}

void MidiWin::filterpop_Changed()
{
    Globals::Prefs->SetInt(QStringLiteral("shortwinmid filterpoplistn last"), filterpop->listn());
    // Written before Open, which empties the dictionary and reads the file again; the other order
    // would lose unsaved bindings.
    midiWinWrite(*this);
    Open(-1);
}

void MidiWin::maingrouppop_Changed()
{
    // While the main window's drawing is locked, the change is neither remembered nor applied to
    // the list.
    if (Main && Main->LockDrawing)
        return;
    Globals::Prefs->SetInt(QStringLiteral("midiwin maingroup last"), maingrouppop->listn());
    LoadList();
}

void MidiWin::tip1_Action()
{
    // As in filterpop_Changed, the write has to precede the reload.
    midiWinWrite(*this);
    Open(SetupPopup->listn());
}
