/*
 * Shows effect presets and tempo-mode presets as one run of rows and maps the selected row back to
 * an index in the right global list. LoadPresetList() rebuilds the row texts and the boundary
 * between the two parts, and Selected() does the reverse mapping for Delete(), Rename() and
 * Renamed(). Because the mapping depends on row order, each change to a preset list is followed by
 * a reload. Renaming takes two steps: Rename() opens the name window, and the answer returns
 * through the global callback that Construct() installs.
 */
#include "ui/effects/effectpresetwin.h"

#include "base/values/columnstore.h"
#include "input/keytests.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetlist.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/lists/rowbackground.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

// The one holder behind instance() and exists(), created at first use.
SharedDialog<EffectPresetWin>& sharedPresetWin()
{
    static SharedDialog<EffectPresetWin> holder;
    return holder;
}

// The two-column list of the window: row backgrounds of the small lists,
// the texts of the window's rows, one selected row at most.
class presetList : public plister {
public:
    // The back pointer is not counted: the window owns this list through List, and a counted
    // reference would keep both alive in a cycle.
    explicit presetList(EffectPresetWin& window) : window_(&window) {}

    bool CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool, std::int64_t x,
                             std::int64_t y, std::int64_t width, std::int64_t height) override
    {
        // The lower bound keeps a negative row from matching the negative value listn() has when
        // nothing is selected.
        rowbackground::Paint(g, row >= 0 && row == listn(), imageModul::ListColor_Back(), x, y, width, height);
        return true;
    }
    bool CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column, std::int64_t textX,
                       std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t, std::int64_t,
                       std::int64_t) override
    {
        // The texts are read from the window at paint time, so ListRow and ListRowB have to stay
        // in step with the row count. The check below skips a row past their end.
        const QStringList& texts = column == 0 ? window_->ListRow : window_->ListRowB;
        if (column > 1 || row < 0 || row >= texts.size())
            return true;
        g->ForeColor(row == listn() ? Colormods::selectedtextcolor : Colormods::gettextcolor);
        g->DrawStrTC(texts[row], 0, x + textX, y + textY);
        return true;
    }
    bool GetRowSelection(std::int64_t row) override { return row == listn(); }

private:
    EffectPresetWin* window_;
};

} // namespace

Ref<EffectPresetWin> EffectPresetWin::instance() { return sharedPresetWin().instance(); }

bool EffectPresetWin::exists() { return sharedPresetWin().exists(); }

// List has to exist before the closing LoadPresetList() call, which fills it. The canvas and the
// list host are left to Construct().
EffectPresetWin::EffectPresetWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Effect Presets"));
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    ListView = New<plistertsyd>();
    ListView->s_name = QStringLiteral("ListView");
    ListView->wid = 385;
    ListView->hei = 302;
    ListView->HScrollBar = nullptr;
    ListView->UseHorizontalScrollbar = false;
    ListView->AccepMouseWheel = true;
    ListView->s_AcceptFocus = true;
    List = New<presetList>(*this);
    donebutton = New<dialogbutton>(QStringLiteral("Done"), 0);
    donebutton->s_name = QStringLiteral("donebutton");
    donebutton->clicked = [this](dialogbutton&) { CloseWindow(); };
    deletebutton = New<dialogbutton>(QStringLiteral("Delete"), 1);
    deletebutton->s_name = QStringLiteral("deletebutton");
    deletebutton->clicked = [this](dialogbutton&) { Delete(); };
    renamebutton = New<dialogbutton>(QStringLiteral("Rename"), 2);
    renamebutton->s_name = QStringLiteral("renamebutton");
    renamebutton->clicked = [this](dialogbutton&) { Rename(); };
    LoadPresetList();
}

EffectPresetWin::~EffectPresetWin() = default;

void EffectPresetWin::Construct()
{
    // The name window's confirmed answer comes back to the open window.
    const platform::WeakRef<EffectPresetWin> weak = platform::Self(this);
    // The callback is global and can outlast this window, so it holds a weak reference and ignores
    // an answer that arrives after closing. Each Construct() call replaces the previous callback.
    Globals::effectPresetRenamed = [weak](const QString& name) {
        if (const Ref<EffectPresetWin> w = weak.Get(); w && !w->IsClosed())
            w->Renamed(name);
    };
    // The host, the columns and the canvas are built once; a later call goes straight to
    // reloading, which picks up presets added in the meantime.
    if (!constructed_) {
        constructed_ = true;
        ListView->Construct();
        ListView->SetItem(List);
        auto columns = New<ColumnStore>();
        columns->Add(New<ColumnStoreItem>(QString(), 200));
        columns->Add(New<ColumnStoreItem>(QString(), 800));
        List->UpdateColumns(columns, 0);
        List->DefaultRowHeight(18, 18);
        List->DefaultTextSize = 11;
        List->DefaultFont = QStringLiteral("System");
        Bar->wid = Width();
        ConstructCanvas();
    }
    LoadPresetList();
    ListView->UpdateScrollBarXY();
    Main->DrawAll(nullptr, false, 0);
}

bool EffectPresetWin::adders()
{
    const auto add = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        Main->adder(0, control, left, top, false, false);
    };
    add(Bar, 0, 0);
    add(ListView, 16, 30);
    // The scroll bar's position is read just below, so the bars have to be placed first.
    ListView->PlaceBars();
    if (ListView->ScrollBar)
        add(ListView->ScrollBar, ListView->ScrollBar->lef, ListView->ScrollBar->topp);
    const std::int64_t buttonTop = Height() - donebutton->hei - 16;
    add(donebutton, Width() - donebutton->wid - 16, buttonTop);
    add(deletebutton, 16, buttonTop);
    // 26 is the Delete button's left edge of 16 plus a gap of 10.
    add(renamebutton, deletebutton->wid + 26, buttonTop);
    return false;
}

void EffectPresetWin::keydown(const QString& key)
{
    if (Globals::IsEnterOrReturn(key))
        CloseWindow();
}

// Clears the control and the texts together, then refills them in the order the index mapping
// expects: effect presets first, tempo-mode presets after them.
void EffectPresetWin::LoadPresetList()
{
    List->DeleteAllRows(true);
    midcount.clear();
    ListRow.clear();
    ListRowB.clear();
    for (const Ref<effepres>& preset : effm::Presets) {
        ListRow << preset->nname;
        ListRowB << preset->TypeString();
    }
    // Taken before the tempo rows are appended. With three effect presets the boundary is 2 and
    // tempo rows begin at row 3; with none it is -1 and they begin at row 0.
    midcount.push_back(std::int64_t(effm::Presets.size()) - 1);
    for (const Ref<tempoModeSetup>& preset : Module2::tempoModePreset) {
        ListRow << preset->name;
        ListRowB << tempoRowType;
    }
    List->AddRows(ListRow.size());
    List->Draw(-1);
}

// Sections count from 1, since section - 1 picks the boundary. With the boundary at 2, row 5 in
// section 1 gives 5 - (2 + 1) = 2, the third tempo-mode preset. A row before the boundary gives a
// negative result, and at() throws for a section without a boundary.
std::int64_t EffectPresetWin::Curind(std::int64_t row, std::int64_t section) const
{
    return row - (midcount.at(std::size_t(section - 1)) + 1);
}

// Decided by the text in the second column, not by comparing the row with the boundary.
bool EffectPresetWin::tempoRow(std::int64_t row) const
{
    return row >= 0 && row < ListRowB.size() && ListRowB[row] == tempoRowType;
}

std::int64_t EffectPresetWin::tempoIndex(std::int64_t row) const
{
    const std::int64_t index = Curind(row, 1);
    return index >= 0 && index < Module2::tempoModePreset.size() ? index : -1;
}

// The preset lists are global and may have shrunk since the rows were loaded, so the index is
// checked against the present size; callers have to test for -1 before using it.
EffectPresetWin::SelectedPreset EffectPresetWin::Selected() const
{
    const std::int64_t row = List->listn();
    if (row < 0)
        return {};
    if (tempoRow(row))
        return {true, tempoIndex(row)};
    return {false, row < std::int64_t(effm::Presets.size()) ? row : -1};
}

// Removes the preset without asking. The reload then renumbers the rows and moves the boundary,
// without which later rows would map to the wrong preset.
void EffectPresetWin::Delete()
{
    const SelectedPreset chosen = Selected();
    if (chosen.index < 0)
        return;
    if (chosen.tempo)
        Module2::tempoModePreset.removeAt(chosen.index);
    else
        effm::Presets.erase(effm::Presets.begin() + chosen.index);
    LoadPresetList();
}

// Changes nothing itself: it offers the current name in the name window, and a confirmed answer
// arrives later in Renamed().
void EffectPresetWin::Rename()
{
    const SelectedPreset chosen = Selected();
    if (chosen.index < 0)
        return;
    const QString offered = chosen.tempo ? Module2::tempoModePreset[chosen.index]->name
                                         : effm::Presets[std::size_t(chosen.index)]->name(0);
    Globals::AskForName(QStringLiteral("effectpresetrename"), nullptr, offered, nullptr);
}

// The selection is looked up again instead of being remembered from Rename(), so the name goes to
// the row selected when the answer arrives, and is dropped if there is none.
void EffectPresetWin::Renamed(const QString& name)
{
    const SelectedPreset chosen = Selected();
    if (chosen.index < 0)
        return;
    if (chosen.tempo) {
        Module2::tempoModePreset[chosen.index]->name = name;
        Module2::sortTempoModePresets();
    } else {
        effm::Presets[std::size_t(chosen.index)]->nname = name;
        effm::sortpresets();
    }
    // Sorting may have moved the preset to another row, so the texts are rebuilt from the new
    // order.
    LoadPresetList();
}
