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

bool begins(const QString& name, const char* prefix)
{
    return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool beginsAny(const QString& name, std::initializer_list<const char*> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return begins(name, p); });
}

bool holds(const QString& name, const char* part) { return name.contains(QLatin1String(part), Qt::CaseInsensitive); }

// Whether the action of that name passes the category; "Set to Same" and
// "Used" are decided by the caller, a category that is none of these lists
// everything.
bool inCategory(const QString& f, const QString& n)
{
    const auto is = [&](const char* text) { return f.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    if (is("Deck Left"))
        return begins(n, "Deck Left");
    if (is("Deck Right"))
        return begins(n, "Deck Right");
    if (is("Deck C"))
        return begins(n, "Deck C:");
    if (is("Deck D"))
        return begins(n, "Deck D:");
    if (is("Deck E"))
        return begins(n, "Deck E:");
    if (is("Editor A"))
        return beginsAny(n, {"Deck Editor A", "Editor A"});
    if (is("Editor B"))
        return beginsAny(n, {"Deck Editor B", "Editor B"});
    if (is("Editor C"))
        return beginsAny(n, {"Deck Editor C", "Editor C"});
    if (is("Deck Selected"))
        return beginsAny(n, {"Deck Selected", "Selected Deck"});
    if (is("Prelisten"))
        return begins(n, "Prelisten");
    if (is("Decks"))
        return beginsAny(n, {"Deck ", "Selected Deck"});
    if (is("Effects"))
        return begins(n, "Effects:") && !holds(n, "Deck") && !holds(n, "switch");
    if (is("Effects Decks"))
        return begins(n, "Effects:") && holds(n, "Deck") && !holds(n, "switch");
    if (is("Effects Switch"))
        return begins(n, "Effects:") && holds(n, "switch");
    if (is("Lists"))
        return begins(n, "Lists: ");
    if (is("Menus"))
        return begins(n, "__");
    if (is("Samples"))
        return begins(n, "Samples");
    if (is("Transition"))
        return begins(n, "Transition: ");
    if (is("Leds Decks"))
        return begins(n, "Led: Deck");
    if (is("Leds Effects"))
        return begins(n, "Led: Effect");
    if (is("Leds Sampler"))
        return begins(n, "Led: Sampler");
    if (is("Leds Other"))
        return begins(n, "Led:") && !beginsAny(n, {"Led: Effect", "Led: Sampler", "Led: Deck"});
    if (is("Other"))
        return !beginsAny(n, {"Lists: ", "Transition: ", "Effects:", "Led: ", "Controller Several", "Samples",
                              "Editor ", "Deck ", "Selected Deck", "__"});
    return true;
}

// "#.#": at most one decimal, no zero before the point, the point always.
QString oneDecimal(double value) { return platform::Format(value, QStringLiteral("#.#")); }

QString displayName(const QString& n, const MidiProperty& p)
{
    QString d = n;
    const Ref<KeyShortcutContainer>& key = p.key;
    if (begins(n, "Effects:") && !begins(n, "Effects: Enable") && p.ind[1] < 50) {
        d = n + QStringLiteral("|") + effm::cleanparamn(effm::paramName(p.ind[1], p.ind[3]));
    } else if (key && beginsAny(n, {"Transition: Preset ", "Transition: Default Preset "})) {
        const std::int64_t t = key->ind[0];
        if (t >= 0 && t < MoreGlobals::fadtemlist.size() && MoreGlobals::fadtemlist[t])
            d = n + QStringLiteral(": ") + MoreGlobals::fadtemlist[t]->name;
    }
    if (key) {
        for (std::size_t i = 0; i < key->fvaltypestr.size(); ++i) {
            const QString& unit = key->fvaltypestr[i];
            if (unit.isEmpty())
                continue;
            d += QLatin1Char(' ') + oneDecimal(key->fval[i]) + QLatin1Char(' ');
            if (unit != QStringLiteral("(0-100)"))
                d += unit;
        }
    }
    return d;
}

QString typeText(const MidiProperty& p)
{
    QString text = p.TypeString() + QLatin1Char(' ') + p.severalstring();
    if (p.key && p.key->repeat >= 1)
        text += QStringLiteral(" (rep)");
    return text;
}

} // namespace

Ref<MidiProperty> MidiWin::rowProperty(std::int64_t row) const
{
    if (row < 0 || row >= List->ListCount() || row >= ProgrammerRow.size() || !Globals::MIDIDict)
        return nullptr;
    return Globals::MIDIDict->Value(platform::Variant(ProgrammerRow[row][3])).ObjectValue<MidiProperty>();
}

void MidiWin::LoadList()
{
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
        for (qsizetype i = 0; i < dict->Count(); ++i)
            props.append(dict->Value(dict->Key(i)).ObjectValue<MidiProperty>());
        QSet<qsizetype> sameSet;
        if (same) {
            for (qsizetype a = 0; a < props.size(); ++a) {
                const std::int64_t index = props[a] ? props[a]->ControlIndex() : 0;
                if (index == 0)
                    continue;
                for (qsizetype b = 0; b < props.size(); ++b) {
                    if (b != a && props[b] && props[b]->ControlIndex() == index) {
                        sameSet.insert(a);
                        sameSet.insert(b);
                        break;
                    }
                }
            }
        }
        QStringList words;
        const QString search = filtfie->Text();
        if (!search.isEmpty() && search != QStringLiteral("Search..."))
            words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool common = maingrouppop->listn() != 0;
        for (qsizetype i = 0; i < props.size(); ++i) {
            const Ref<MidiProperty>& p = props[i];
            if (!p || p->group == -100)
                continue;
            const QString name = dict->Key(i).StringValue();
            if (same ? !sameSet.contains(i) : used ? p->ControlIndex() == 0 : !inCategory(f, name))
                continue;
            if (std::any_of(words.begin(), words.end(),
                            [&](const QString& w) { return !name.contains(w, Qt::CaseInsensitive); }))
                continue;
            const Ref<KeyShortcutContainer>& key = p->key;
            if (common && ((key && key->ismenuitem) || !(p->maingroup == 1 || (key && key->maingroup == 1))))
                continue;
            if (key && key->grouping == 9 && holds(name, "TRP:") && (holds(name, " Get ") || holds(name, " Set ")))
                continue;
            if (n >= ProgrammerRow.size())
                ProgrammerRow.append({});
            ProgrammerRow[n] = {displayName(name, *p), p->ControlIndex() != 0 ? p->Controlindexstr() : QString(),
                                typeText(*p), name};
            ++n;
        }
    }
    List->AddRows(n);
    if (selected < n)
        List->listn(false, selected);
    List->ScrollPosition(true, scroll);
    BlockSetting = false;
}

QString MidiWin::ListCellText(std::int64_t row, std::int64_t column) const
{
    if (row < 0 || row >= ProgrammerRow.size() || column < 0 || column > 2)
        return {};
    const QString& text = ProgrammerRow[row][column];
    return column == 0 ? keybmod::wordtitlecase(text) : text;
}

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
    midiWinWrite(*this);
    Open(-1);
}

void MidiWin::maingrouppop_Changed()
{
    if (Main && Main->LockDrawing)
        return;
    Globals::Prefs->SetInt(QStringLiteral("midiwin maingroup last"), maingrouppop->listn());
    LoadList();
}

void MidiWin::tip1_Action()
{
    midiWinWrite(*this);
    Open(SetupPopup->listn());
}
