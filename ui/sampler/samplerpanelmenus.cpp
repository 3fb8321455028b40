// The sampler panel's menus (the panel menu of the Edit switch and a slot's
// shortcut menu), the renaming of a slot, the last-used sampler and the
// drags and drops of playlist entries onto its slot columns.
#include "base/common/numbertext.h"
#include "base/dialogs/messageboxes.h"
#include "base/settings/prefmo.h"
#include "input/vocabulary/sampslots.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "ui/dialogs/shortcuts/shortwin.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/panelhost.h"
#include "ui/sampler/samplerclass.h"

using platform::Ref;
using platform::TextEquals;
using platform::Variant;

namespace {

// MenuSelectionev tells the two menus apart by these names, so a menu must carry its name before
// it is shown.
const QString kPanelMenu = QStringLiteral("rmen");
const QString kShortcutMenu = QStringLiteral("edit short");

// The first playlist entry the drag carries, or none.
Ref<plit> firstEntry(const Ref<InternalDragItem>& item)
{
    // Both the count and the list are checked, because front() on an empty list is undefined.
    if (!item || item->Count() <= 0 || item->plit.empty())
        return nullptr;
    return item->plit.front();
}

} // namespace

// Maps a pointer position to one of five columns, each 169 wide and starting at 181, or -1 at or
// left of 181. A shared border belongs to the left column: 350 gives 0 and 351 gives 1. The last
// column has no right limit, so x = 2000 still gives 4.
std::int64_t SamplerDisplayClass::ColumnAt(std::int64_t x)
{
    if (x <= 181)
        return -1;
    for (std::int64_t p = 0; p < 5; ++p) {
        const std::int64_t c = 181 + 169 * p;
        if (c <= x && (p == 4 || x <= c + 169))
            return p;
    }
    return -1;
}

void SamplerDisplayClass::showMemoryMenu(const Ref<sc>& control)
{
    auto menu = platform::New<DMenu>();
    // These texts are also the keys that MenuSelectionev compares, so a changed wording must be
    // changed there as well.
    for (const char* text : {"Import 5...", "Import 40...", "-", "Export 5...", "Export 40...", "-", "Clear 5",
                             "Clear 40", "-"})
        menu->AddItem(QLatin1String(text), QString());
    // Only the action that fits the present load state is offered.
    menu->AddItem(sampler()->mLoaded ? QStringLiteral("Unload from Memory") : QStringLiteral("Load to Memory"),
                  QString());
    menu->AddItem(QStringLiteral("Memory..."), QString());
    menu->name = kPanelMenu;
    // The choice comes back to this panel's MenuSelectionev.
    menu->returnto(platform::Self<sc>(this));
    panelhost::NeedCanvas().ShowMenu(menu, control);
}

void SamplerDisplayClass::showShortcutMenu(std::int64_t position, const Ref<sc>& control)
{
    auto menu = platform::New<DMenu>();
    menu->AddItem(QStringLiteral("Edit shortcut..."), QString());
    menu->returnto(platform::Self<sc>(this));
    menu->name = kShortcutMenu;
    // The menu carries the slot's position, since the handler receives nothing but the menu
    // itself.
    menu->extra = Variant(position);
    panelhost::NeedCanvas().ShowMenu(menu, control);
}

void SamplerDisplayClass::renameSlot(std::int64_t position)
{
    const Ref<namewinSkinLarge> window = namewinSkinLarge::instance();
    window->Construct(nullptr);
    const QString current = sampler()->Name(position);
    window->NameField->Text(current);
    window->NameField->SelStart(true, 0);
    // The whole name is selected, so typing replaces it.
    window->NameField->SelLength(true, current.size());
    // actionc accepts the answer only under this tag, compared without regard to case.
    window->action = QStringLiteral("Samples");
    // The position is kept in the panel because the answer arrives later in actionc with a tag and
    // a text but no position.
    namind = position;
    window->returnTo = platform::Self<sc>(this);
    window->Show();
}

// Adds up the bytes of all 40 slots of each existing sampler, up to ten, and shows the total in a
// message. Samplers that were not created are skipped.
void SamplerDisplayClass::memoryReport()
{
    double total = 0;
    for (std::int64_t i = 0; i < prefmo::numSamplers && i < 10; ++i)
        if (const Ref<SamplerClass>& s = sampmo::Main[std::size_t(i)])
            for (std::int64_t j = 0; j < 40; ++j)
                total += double(s->Item(j)->bytes());
    Globals::MessD(QStringLiteral("All loaded samples (in samplers 1-10) take ") +
                       Globals::FormatSize(std::int64_t(total)) + QStringLiteral(" memory"),
                   0);
}

// Handles the choices of both menus. The panel menu is matched by item text, the shortcut menu by
// its single item's index 0. Without a menu or a sampler no action runs.
void SamplerDisplayClass::MenuSelectionev(const Ref<DMenu>& menu)
{
    const Ref<SamplerClass> s = sampler();
    if (menu && s && TextEquals(menu->name, kPanelMenu)) {
        const QString text = menu->selectedtext();
        const auto is = [&text](const char* item) { return TextEquals(text, QLatin1String(item)); };
        if (is("Import 5..."))
            s->importData(5);
        else if (is("Import 40..."))
            s->importData(40);
        else if (is("Export 5..."))
            s->exportData(5);
        else if (is("Export 40..."))
            s->exportData(40);
        else if (is("Clear 5"))
            s->MClear(5);
        else if (is("Clear 40"))
            s->MClear(40);
        else if (is("Unload from Memory"))
            s->MUnload();
        else if (is("Load to Memory"))
            s->MLoad();
        else if (is("Memory..."))
            memoryReport();
    } else if (menu && s && TextEquals(menu->name, kShortcutMenu) && menu->SelectedItem() == 0) {
        // The slot's play entry as the shortcut registry names it.
        const std::int64_t position = menu->extra.IntegerValue();
        const Ref<shortwin> window = shortwin::open();
        // The entry's name is built from the sampler number counted from 1 and the slot's bank
        // name, so the panel with ind 0 yields "Samples 1: Play " and then the text for that slot.
        // The position is turned into a slot with bns first.
        window->SelNam(QStringLiteral("Samples %1: Play ").arg(ind + 1) + sampmo::sampBankAlpha(s->bns(position)));
    }
    // Redraws after every choice, since loading, clearing or importing can change what several
    // controls show.
    DrawAllControls2();
}

void SamplerDisplayClass::actionc(std::int64_t kind, const Variant& tag, const Variant& text, const Variant&)
{
    // Answers of another kind or with another tag are ignored.
    if (kind != 1 || !TextEquals(tag.StringValue(), QStringLiteral("samples")))
        return;
    if (const Ref<SamplerClass> s = sampler())
        s->Name(namind, text.StringValue());
}

bool SamplerDisplayClass::mousedownpre(std::int64_t, std::int64_t)
{
    // Notes this panel's sampler as the last one used.
    sampmo::lastsampler = sampler();
    return false;
}

// The drop itself brings no coordinates, so the last x of the drag is kept for DropObject.
void SamplerDisplayClass::DragEnterc(std::int64_t x, std::int64_t, const Ref<InternalDragItem>&) { drx1 = x; }

bool SamplerDisplayClass::DragOverc(std::int64_t x, std::int64_t, const Ref<InternalDragItem>& item)
{
    drx1 = x;
    const std::int64_t p = ColumnAt(x);
    // Dragging an entry over a column already selects that slot, before any drop. pressselect
    // ignores this while the editor's source is busy.
    if (p >= 0 && firstEntry(item))
        pressselect(p, 0);
    return false;
}

void SamplerDisplayClass::DropObject(const Ref<InternalDragItem>& item)
{
    // A drop left of the columns, or one without an entry, loads nothing.
    const std::int64_t p = ColumnAt(drx1);
    if (const Ref<plit> entry = firstEntry(item); p >= 0 && entry)
        LoadFile(p, entry, nullptr);
}
