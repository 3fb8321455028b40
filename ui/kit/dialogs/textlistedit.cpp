/*
 * Edits rowsA, with rowsB as a companion list, in one shared window. These two lists hold the
 * data: Renamed and Deletebtn change them and then call LoadPresetList, which rebuilds the visible
 * rows. Construct sets up the columns and background and loads whatever the lists hold, so they
 * should be filled before it runs. Closer delivers the result to returnto or to a grouping type in
 * prefmo, whereas a close by the platform delivers nothing. Either way the shared reference is
 * cleared, and the next instance() call starts with a new editor.
 */
#include "ui/kit/dialogs/textlistedit.h"

#include "base/settings/prefmo.h"
#include "model/songs/notes.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/dialogs/textlisteditparts.h"
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/windows/dwindowbar.h"
#include "base/values/columnstore.h"

#include <algorithm>
#include <numeric>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

Ref<textListEdit>& sharedTextListEdit()
{
    // This reference keeps the editor alive between calls; Closer and onClosing clear it.
    static Ref<textListEdit> editor;
    return editor;
}

} // namespace

textListEdit::textListEdit() { layout(); }

textListEdit::~textListEdit()
{
    // Teardown works on the canvas, whose widget belongs to the frame, so it runs only while the
    // frame is there and before the reset below.
    if (win)
        teardown();
    win.reset();
}

Ref<textListEdit> textListEdit::instance()
{
    if (!sharedTextListEdit()) {
        sharedTextListEdit() = New<textListEdit>();
        // The links back to the editor are set here and not in layout, because layout runs inside
        // the constructor, before the shared reference exists.
        sharedTextListEdit()->ListView->editor = sharedTextListEdit();
        sharedTextListEdit()->List->editor = sharedTextListEdit();
        // Opening the window loads the still empty lists.
        sharedTextListEdit()->LoadPresetList();
    }
    return sharedTextListEdit();
}

bool textListEdit::exists() { return bool(sharedTextListEdit()); }

windowm* textListEdit::window() const { return win.get(); }

std::int64_t textListEdit::current() const
{
    // Gives -1 for a missing list, for no selection and for a row past the end: with three rows,
    // cur 2 is accepted and cur 3 gives -1. Callers test for a negative value before they index
    // rowsA.
    return List && List->cur >= 0 && List->cur < rowsA.size() ? List->cur : -1;
}

void textListEdit::layout()
{
    win = std::make_unique<dialogparts::Frame>(2);
    win->setFixedSize(windowWidth, windowHeight);
    win->setWindowTitle(QStringLiteral("Effect Presets"));
    // The dialog frame without application modality: the name dialog that
    // renames a row opens while the editor is up and must take its input.
    win->setWindowModality(Qt::NonModal);
    // Closed by the platform (the program quitting, say): the edits are
    // dropped and the next opening starts afresh.
    win->onClosing = [this] {
        teardown();
        // Holds the editor while the shared reference, possibly the last one, is cleared, since
        // the release below still needs the object.
        const Ref<textListEdit> self = platform::Self(this);
        if (sharedTextListEdit().get() == this)
            sharedTextListEdit() = nullptr;
        dialogparts::releaseLater(self, win);
    };

    Main = New<dialogparts::Canvas>();
    Main->canvas()->setParent(win.get());
    Main->canvas()->setGeometry(0, 0, windowWidth, windowHeight);
    Main->onAdders = [this] { Main_adders(); };

    ListView = New<textlisteditparts::View>();
    ListView->s_name = QStringLiteral("textlist");
    ListView->wid = 385;
    ListView->hei = 302;
    ListView->ScrollBar->wid = 18;
    ListView->ScrollBar->hei = 302;
    ListView->ScrollBar->Maximum(8);
    ListView->ScrollBar->stepsize = 1;

    List = New<textlisteditparts::List>();
    List->DefaultRowHeight(-1, 16);
    List->DefaultFont = QStringLiteral("Geneva");
    List->requiresselection = 1;
    List->ttmode = 1;

    donebutton = New<dialogparts::Button>(QStringLiteral("Done"), 106, 22);
    donebutton->onUp = [this] { Closer(); };
    Bar = New<DWindowBar>();
    Bar->hei = 16;
    deletebutton = New<dialogparts::Button>(QStringLiteral("Delete"), 106, 22);
    deletebutton->onUp = [this] { Deletebtn(); };
    renamebutton = New<dialogparts::Button>(QStringLiteral("Rename"), 106, 22);
    renamebutton->onUp = [this] { Renamebtn(); };

    win->show();
}

void textListEdit::Main_adders()
{
    const std::int64_t buttonsTop = windowHeight - donebutton->hei - 16;
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, ListView, 16, 30, false, false);
    // Added at 0, 0 for the moment; Construct calls PlaceBars once the rows are loaded.
    Main->adder(0, ListView->ScrollBar, 0, 0, false, false);
    Main->adder(0, donebutton, windowWidth - donebutton->wid - 16, buttonsTop, false, false);
    Main->adder(0, deletebutton, 16, buttonsTop, false, false);
    // Delete covers 16 to 122, so Rename at 106 + 26 = 132 leaves a gap of 10.
    Main->adder(0, renamebutton, deletebutton->wid + 26, buttonsTop, false, false);
}

void textListEdit::Construct()
{
    ListView->SetItem(List);
    auto columns = New<ColumnStore>();
    columns->Add(New<ColumnStoreItem>(QString(), 200));
    columns->Add(New<ColumnStoreItem>(QString(), 800));
    List->UpdateColumns(columns, 0);
    // Row height and font replace the 16 and Geneva from layout, and are set before LoadPresetList
    // adds the rows.
    List->DefaultRowHeight(-1, 18);
    List->DefaultTextSize = 11;
    List->DefaultFont = QStringLiteral("System");
    Main->bd = imageModul::CreateDialogTilePocture(windowWidth, windowHeight);
    Main->Construct();
    Bar->wid = windowWidth;
    LoadPresetList();
    ListView->PlaceBars();
    // Set again after PlaceBars, so the draw below uses 18 whatever width the placing left.
    ListView->ScrollBar->wid = 18;
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

// Rebuilds the list from nothing, so it can follow any change to rowsA or rowsB. The copies are
// filled before AddRows, so that each new row has its text ready.
void textListEdit::LoadPresetList()
{
    List->DeleteAllRows(true);
    ListRow.clear();
    ListRowB.clear();
    for (qsizetype i = 0; i < rowsA.size(); ++i) {
        ListRow.append(rowsA[i]);
        // rowsB may be shorter than rowsA: with three names and two companions, ListRow gets three
        // entries and ListRowB two.
        if (i < rowsB.size())
            ListRowB.append(rowsB[i]);
    }
    List->AddRows(rowsA.size());
    List->Draw(-1);
}

// Only opens the name dialog; the list changes when Renamed is called with the new name.
void textListEdit::Renamebtn()
{
    const std::int64_t row = current();
    if (row < 0)
        return;
    const QString name = rowsA[row];
    const Ref<namewinSkinLarge> dialog = namewinSkinLarge::instance();
    dialog->Construct(ListView);
    dialog->NameField->Text(name);
    // Selects the whole name, from 0 over its full length, so that typing replaces it.
    dialog->NameField->SelStart(false, 0);
    dialog->NameField->SelLength(false, name.size());
    dialog->Show();
}

void textListEdit::Renamed(const QString& name)
{
    // The row is looked up again, not remembered from Renamebtn; if none is selected by now, the
    // new name is dropped.
    const std::int64_t row = current();
    if (row < 0)
        return;
    rowsA[row] = name;
    if (rowsB.size() == rowsA.size()) {
        // Sorts row numbers instead of the names, so that one order can be applied to both lists.
        // Names c, a, b with companions 3, 1, 2 give the order 1, 2, 0, and so a, b, c with 1, 2,
        // 3. Equal names keep their order, and QString's comparison goes by character code, which
        // puts Zoo before apple.
        std::vector<qsizetype> order(rowsA.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](qsizetype a, qsizetype b) { return rowsA[a] < rowsA[b]; });
        QStringList a, b;
        for (const qsizetype i : order) {
            a.append(rowsA[i]);
            b.append(rowsB[i]);
        }
        rowsA = a;
        rowsB = b;
    } else {
        std::stable_sort(rowsA.begin(), rowsA.end());
    }
    LoadPresetList();
}

void textListEdit::Deletebtn()
{
    const std::int64_t row = current();
    if (row < 0)
        return;
    rowsA.removeAt(row);
    LoadPresetList();
}

void textListEdit::Closer()
{
    if (!win)
        return;
    // A returnto receiver comes first and gets both lists with the id. Otherwise the id gtype
    // needs an idint inside the table: with three grouping types 0 to 2 are taken. In any other
    // case the edited rows are not stored anywhere.
    if (returnto) {
        returnto->editedTextRows(rowsA, rowsB, id);
    } else if (id == QLatin1String("gtype") && idint >= 0 && idint < std::int64_t(prefmo::groupingTypesp.size())) {
        // A reference to the table's own slot, so an object made for an empty slot is stored in
        // the table itself.
        Ref<groupingTypeS>& list = prefmo::groupingTypesp[std::size_t(idint)];
        if (!list)
            list = New<groupingTypeS>();
        // Emptied first, so that removed names disappear and the order becomes that of rowsA.
        list->Clear();
        for (const QString& name : rowsA)
            list->add(name);
    }
    // Clearing the shared reference could otherwise destroy the editor here, before teardown and
    // closeLater have used its members.
    const Ref<textListEdit> self = platform::Self(this);
    if (sharedTextListEdit().get() == this)
        sharedTextListEdit() = nullptr;
    teardown();
    // No canvas is passed, because teardown has already taken it down.
    dialogparts::closeLater(self, win, nullptr);
}

void textListEdit::teardown()
{
    Main->Destruct(0);
    Main->focusedcontrol(nullptr);
    // The list and the scroll bar may outlive the window if something else holds them, so their
    // links to their owners are cut.
    List->owner = nullptr;
    ListView->ScrollBar->Owner = nullptr;
}
