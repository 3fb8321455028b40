#include "ui/dialogs/editfieldwin.h"

#include "base/common/numbertext.h"
#include "base/settings/prefs.h"
#include "base/settings/prefvalue.h"
#include "model/lists/columns.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <cmath>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<editfieldwin>& sharedFieldEditor()
{
    static SharedDialog<editfieldwin> holder;
    return holder;
}

constexpr std::size_t tagRows = 20;
constexpr std::size_t numberRows = 4;
const char* const numberNames[numberRows] = {"Track", "N Tracks", "BPM", "Year"};
constexpr int yearPool = 22;

// The tag key of a tag row: the keys 0 to 24 without the path keys 9 to 13.
int tagKeyOf(std::size_t row) { return row <= 8 ? int(row) : int(row) + 5; }

QString tagValue(const Song& song, std::size_t row)
{
    return row == 0 ? song.titlevalue : dcst::get(tagKeyOf(row), song);
}

QString numberValue(const Song& song, std::size_t row)
{
    switch (row) {
    case 0: return QString::number(song.track);
    case 1: return QString::number(song.trackco);
    case 2: return Globals::FormatBPM(song.bpm, 0);
    default: return QString::number(song.year);
    }
}

// The whole number a text begins with, truncated toward zero; 0 for none.
std::int64_t leadingInteger(const QString& text) { return std::int64_t(std::trunc(platform::Val(text))); }

void saveNumber(Song& song, std::size_t row, const QString& text)
{
    switch (row) {
    case 0: song.track = leadingInteger(text); break;
    case 1: song.trackco = leadingInteger(text); break;
    case 2: song.bpm = Globals::FormatBPMFromString(text); break;
    default:
        // An emptied year clears the "Year" text as well, rather than
        // widening 0 into a year that was never there.
        if (text.trimmed().isEmpty()) {
            song.year = 0;
            song.dictn[yearPool] = dcst::set(yearPool, QString());
        } else {
            song.year = leadingInteger(text);
            song.years(song.year);
        }
    }
}

// One value for all songs: the last song's own text when all agree
// (letter case aside), else the mark.
template <class Value>
QString combined(const std::vector<Ref<Song>>& songs, const QString& mark, Value value)
{
    QString candidate;
    bool first = true;
    for (const Ref<Song>& song : songs) {
        const QString v = value(*song);
        if (!first && !platform::TextEquals(v, candidate))
            return mark;
        candidate = v;
        first = false;
    }
    return candidate;
}

void setFieldPref(const QString& key, std::int64_t value)
{
    if (Globals::Prefs)
        Globals::Prefs->SetInt(key, value);
}

Ref<hookedPopup> lineSelector(std::int64_t width, int index)
{
    auto popup = New<hookedPopup>();
    popup->s_name = QStringLiteral("selector");
    popup->wid = width;
    popup->hei = 20;
    popup->index = index;
    return popup;
}

Ref<hookedField> lineField(std::int64_t width, int index)
{
    auto field = New<hookedField>(width, 20);
    field->s_name = QStringLiteral("NameField");
    field->index = index;
    field->InitialSelStartValue = -1;
    return field;
}

Ref<dialogbutton> fieldButton(const QString& name, const QString& caption, std::int64_t width)
{
    auto button = New<dialogbutton>(caption, 0);
    button->s_name = name;
    button->wid = width;
    button->hei = 22;
    return button;
}

} // namespace

Ref<editfieldwin> editfieldwin::instance() { return sharedFieldEditor().instance(); }

bool editfieldwin::exists() { return sharedFieldEditor().exists(); }

editfieldwin::editfieldwin()
    : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal), Timer1(New<platform::Timer>())
{
    window()->setWindowTitle(QStringLiteral("Edit Field"));
    Main->acceptfocus = true;
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    for (std::size_t i = 0; i < selector.size(); ++i) {
        selector[i] = lineSelector(200, int(i));
        selector[i]->changed = [this, i](std::int64_t row) { selectorChanged(i, row); };
        NameField[i] = lineField(480, int(i));
        NameField[i]->changed = [this, i] {
            const std::int64_t row = selector[i]->listn();
            if (row >= 0 && row < std::int64_t(tagRows))
                data[std::size_t(row)] = NameField[i]->Text();
        };
        NameField[i]->onReturn = [this] { Close(true); };
        NameField[i]->onEscape = [this] { Close(false); };
    }
    for (std::size_t j = 0; j < fselector.size(); ++j) {
        fselector[j] = lineSelector(150, int(j));
        fselector[j]->changed = [this, j](std::int64_t row) { fselectorChanged(j, row); };
        ffield[j] = lineField(150, int(j));
        ffield[j]->s_name = QStringLiteral("ffield");
        ffield[j]->changed = [this, j] {
            const std::int64_t row = fselector[j]->listn();
            if (row >= 0 && row < std::int64_t(numberRows))
                fdata[std::size_t(row)] = ffield[j]->Text();
        };
        ffield[j]->onReturn = [this] { Close(true); };
        ffield[j]->onEscape = [this] { Close(false); };
    }
    donebutton = fieldButton(QStringLiteral("donebutton"), QStringLiteral("OK"), 106);
    donebutton->clicked = [this](dialogbutton&) { Close(true); };
    cancelbutton = fieldButton(QStringLiteral("cancelbutton"), QStringLiteral("Cancel"), 106);
    cancelbutton->clicked = [this](dialogbutton&) { Close(false); };
    prevbutton = fieldButton(QStringLiteral("prevbutton"), QStringLiteral("Prev"), 42);
    prevbutton->clicked = [this](dialogbutton&) { Step(-1); };
    nextbutton = fieldButton(QStringLiteral("nextbutton"), QStringLiteral("Next"), 42);
    nextbutton->clicked = [this](dialogbutton&) { Step(1); };
    Timer1->SetPeriod(222);
    Timer1->SetActionHandler([this](platform::Timer&) {
        for (const Ref<hookedField>& field : NameField)
            field->Update();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);
}

editfieldwin::~editfieldwin() { Timer1->SetMode(platform::TimerMode::Off); }

void editfieldwin::Construct(const std::vector<Ref<plit>>& entries)
{
    Bar->wid = Width();
    s.clear();
    for (const Ref<plit>& entry : entries)
        if (entry && entry->Song())
            s.push_back(entry->Song());
    windowmod::SetWindowCloseToCursor(*window());
    key.clear();
    for (std::size_t row = 0; row < tagRows; ++row) {
        const QString name = columns_t::asString(tagKeyOf(row));
        key << name;
        for (const Ref<hookedPopup>& popup : selector)
            popup->AddRow(name, false);
    }
    for (const Ref<hookedPopup>& popup : fselector)
        for (const char* name : numberNames)
            popup->AddRow(QString::fromLatin1(name), false);
    fillValues();
    datao = data;
    ConstructCanvas();
    chooseLines();
    NameField[0]->SetFocusUp();
    Main->DrawAll(nullptr, false, 0);
}

void editfieldwin::fillValues()
{
    for (std::size_t row = 0; row < tagRows; ++row)
        data[row] = combined(s, differsMark, [row](const Song& song) { return tagValue(song, row); });
    for (std::size_t row = 0; row < fdata.size(); ++row)
        fdata[row] = row < numberRows
                         ? combined(s, diffMark, [row](const Song& song) { return numberValue(song, row); })
                         : QString();
    fdatao = fdata;
}

void editfieldwin::chooseLines()
{
    for (std::size_t j = 0; j < fselector.size(); ++j) {
        fselector[j]->directlistn = true;
        fselector[j]->listn(
            Globals::PrefInt(QStringLiteral("field edit selector f") + QString::number(j), std::int64_t(j)));
    }
    for (std::size_t i = 0; i < selector.size(); ++i) {
        selector[i]->directlistn = true;
        selector[i]->listn(
            Globals::PrefInt(QStringLiteral("field edit selector") + QString::number(i), std::int64_t(i) + 1));
    }
}

bool editfieldwin::adders()
{
    const auto add = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        Main->adder(0, control, left, top, false, false);
    };
    add(Bar, 0, 0);
    for (std::size_t i = 0; i < selector.size(); ++i) {
        add(selector[i], 10, 25 + 50 * std::int64_t(i));
        add(NameField[i], 10, 49 + 50 * std::int64_t(i));
    }
    for (std::size_t j = 0; j < fselector.size(); ++j) {
        add(fselector[j], 10 + 155 * std::int64_t(j), 225);
        add(ffield[j], 10 + 155 * std::int64_t(j), 249);
    }
    const std::int64_t doneLeft = Width() - donebutton->wid - 4;
    const std::int64_t doneTop = Height() - donebutton->hei - 4;
    add(donebutton, doneLeft, doneTop);
    add(cancelbutton, doneLeft - cancelbutton->wid - 8, Height() - cancelbutton->hei - 4);
    // Stepping through the list is for one entry only.
    if (s.size() > 1)
        return false;
    add(prevbutton, 10, doneTop);
    add(nextbutton, prevbutton->lef + prevbutton->wid + 4, doneTop);
    return false;
}

void editfieldwin::selectorChanged(std::size_t line, std::int64_t row)
{
    const Ref<hookedField>& field = NameField[line];
    field->Text(row >= 0 && row < std::int64_t(tagRows) ? data[std::size_t(row)] : QString());
    field->SelectAll();
    field->SetFocus();
    setFieldPref(QStringLiteral("field edit selector") + QString::number(line), row);
}

void editfieldwin::fselectorChanged(std::size_t line, std::int64_t row)
{
    const Ref<hookedField>& field = ffield[line];
    field->Text(row >= 0 && row < std::int64_t(numberRows) ? fdata[std::size_t(row)] : QString());
    field->SelectAll();
    field->SetFocus();
    setFieldPref(QStringLiteral("field edit selector f") + QString::number(line), row);
}

void editfieldwin::Save()
{
    for (const Ref<Song>& song : s) {
        for (std::size_t row = 0; row < tagRows; ++row) {
            if (data[row] == differsMark || platform::TextEquals(data[row], datao[row]))
                continue;
            const std::int64_t column = columns_t::asIndex(key.value(qsizetype(row)));
            if (column == 0)
                song->titlevalue = data[row];
            else
                song->dictn[std::size_t(column)] = dcst::set(int(column), data[row]);
        }
        for (std::size_t row = 0; row < numberRows; ++row) {
            if (fdata[row] == diffMark || platform::TextEquals(fdata[row], fdatao[row]))
                continue;
            saveNumber(*song, row, fdata[row]);
        }
    }
    if (mawra::tlist)
        mawra::tlist->Load(-1);
    for (const Ref<songListsc>& shown : {mawra::sublist, mawra::drawerlist, mawra::requestsbox})
        if (shown)
            shown->InvalidateCell(-1, -1);
}

void editfieldwin::Close(bool save)
{
    if (IsClosed())
        return;
    const Ref<editfieldwin> keep = platform::Self(this);
    if (save)
        Save();
    Timer1->SetMode(platform::TimerMode::Off);
    CloseWindow();
}

void editfieldwin::Step(std::int64_t direction)
{
    if (s.size() > 1 || !list)
        return;
    Save();
    const std::int64_t row = list->listn();
    const std::int64_t last = list->ListCount() - 1;
    std::int64_t next = row + direction;
    if (direction > 0 && row == last)
        next = 0;
    else if (direction < 0 && row == 0)
        next = last;
    if (next < 0 || next > last)
        return;
    list->listn(true, next);
    load(list->plit(next));
}

void editfieldwin::load(const Ref<plit>& entry)
{
    if (!entry || !entry->Song())
        return;
    s = {entry->Song()};
    fillValues();
    datao = data;
    chooseLines();
}
