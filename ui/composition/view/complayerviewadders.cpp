// The editor view's construction: its effects panel, its whole control
// surface in drawing order with default places (placement records may move
// any control by name), its five lists in three columns right of the
// fields, its key functions, and then its key list and folders.
#include "ui/composition/view/complayerview.h"

#include "base/globals/globalsettings.h"
#include "composition/clext.h"
#include "model/effects/efftypes.h"
#include "platform/numbers.h"
#include "ui/composition/cltimeline.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/values/displays/digiteditsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/vumetersc.h"
#include "ui/kit/widgets/displays/bpmdisplayscra.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// The name is the button's identity for the rest of the view, while the caption is only its first
// text: "PL Mode" starts out reading "PL Off". The last constructor argument is 1 for "Rec" alone
// and 0 for the others, so renaming that button in the table below would also change how it is
// made.
Ref<fourmodebuttonRA> clvButton(const char* name, const char* caption, bool dynamic)
{
    const QString n = QString::fromLatin1(name);
    auto b = New<fourmodebuttonRA>(QString::fromLatin1(caption), n, dynamic, n == QLatin1String("Rec") ? 1 : 0);
    return b;
}

// A value field 47 x 16 in the icon colour, labelled left below it.
Ref<digiteditsc> clvField(const char* name, const char* label, std::int64_t digits, std::int64_t decimals,
                          double step)
{
    auto f = New<digiteditsc>();
    f->Constructor();
    f->s_name = QString::fromLatin1(name);
    f->wid = 47;
    f->hei = 16;
    f->iconcolorb = true;
    f->labelforbk = QString::fromLatin1(label);
    f->labelforbk_align = 0;
    f->numzeros_set(digits);
    // A count field passes 0 decimals and skips this call, so it keeps whatever the field's own
    // Constructor set.
    if (decimals > 0)
        f->numdecimals_set(decimals);
    f->precision = step;
    return f;
}

// The read-only counterpart of clvField, with the same 47 x 16 size and colour but no digits, step
// or label alignment. An empty label is allowed; the two song displays of the top row use one.
Ref<DigitDisplayscRA> clvDisplay(const char* name, const char* label)
{
    auto d = New<DigitDisplayscRA>();
    d->Constructor();
    d->s_name = QString::fromLatin1(name);
    d->wid = 47;
    d->hei = 16;
    d->iconcolorb = true;
    d->labelforbk = QString::fromLatin1(label);
    return d;
}

Ref<knob28RA> clvKnob(const char* name, const char* letter, bool middle)
{
    auto k = New<knob28RA>();
    k->Constructor(QString::fromLatin1(name), QString::fromLatin1(letter), middle);
    return k;
}

// Gives 0 for an empty list. adders adds the results up into the column positions, and
// arrangeDefault calls it again to work one of them back out, so button widths must not change
// between the two.
std::int64_t clvWidest(const std::vector<Ref<fourmodebuttonRA>>& buttons)
{
    std::int64_t widest = 0;
    for (const Ref<fourmodebuttonRA>& b : buttons)
        widest = std::max(widest, b->wid);
    return widest;
}

} // namespace

// clp must be set before this call, because the effects panel takes it here and adders uses it to
// find the document's lists. Size and index come before Construct() for the same reason: adders
// divides wid and hei among the lists and puts ind into two list names.
void complayerview::Constructor(std::int64_t index)
{
    scContainer::Constructor();
    usescontrollabels = 1;
    usescontrollabels_customrefresh = 1;
    hei = 230;
    wid = 1024;
    // Keeping ind within 0 to 2 also keeps the letter valid, since it is added to 'A': 2 gives
    // "Comp C" and "Editor C", and 7 falls back to 0 and "A".
    ind = index >= 0 && index <= 2 ? index : 0;
    const QString letter(QChar(u'A' + char16_t(ind)));
    s_name = QStringLiteral("Comp ") + letter;
    keyboard_name = QStringLiteral("Editor ") + letter;
    AccepMouseWheel = true;
    eff = New<transEffDisp>(clp);
    eff->Constructor();
    eff->Construct();
    Construct();
    KeybList();
    // The folders come last because adders may replace foldlist with the document's own list, and
    // its drawn list has to exist before it is filled and updated.
    updFolders();
    foldlist->Update(0);
}

// Works in two passes. The steps here create the controls in drawing order and give many of them
// only a provisional place, such as the origin, (20, 90) or (40, 40); arrangeDefault then moves
// those once everything exists. The running column decides the real left edges: first button
// column, second button column, fields, lists.
bool complayerview::adders()
{
    const auto add = [this](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        adder(0, control, left, top, false);
    };
    std::int64_t row = 3;
    std::int64_t column = 0;

    // 1. The title.
    title = New<labelscRA>();
    title->Constructor();
    title->s_name = QStringLiteral("title");
    title->wid = 180;
    title->hei = 20;
    title->TextSize = 11;
    title->hasProgress = 1;
    title->DefaultColor = true;
    title->addBK = true;
    add(title, 3, row);
    // With the title at top 3 and 20 high, this gives 26, the top line that arrangeDefault also
    // uses for its buttons, fields, knobs and meter.
    row = title->topp + 20 + 3;

    // 2. The part buttons, added in step 10.
    for (const auto& [name, caption] : {std::pair{"Add Cont", "Add Cont"}, std::pair{"Add Par", "Add Part"},
                                        std::pair{"Add Track", "Add Track..."}, std::pair{"Add Fold", "Add Folder"}})
        partButtons.push_back(clvButton(name, caption, false));

    // 3. The timeline.
    timelinec = New<cltimeline>();
    timelinec->Constructor();
    timelinec->s_name = QStringLiteral("timeline");
    timelinec->wid = 100;
    timelinec->hei = 19;
    add(timelinec, 0, 0);

    // 4. The first button column.
    struct Made {
        const char* name;
        const char* caption;
        bool dynamic;
        Ref<fourmodebuttonRA>* kept;
    };
    // The last entry of each row is the address of the member that keeps the button, or null when
    // it is reached only through buttonsA. The order of the rows is the drawing order, and also
    // the order in which arrangeDefault lays the leftover buttons along the extra controls area.
    const Made columnA[] = {
        {"Cue Pa", "Cue Pa", false, &cueb},        {"Rec", "Rec Start", true, &recbtn},
        {"PL Mode", "PL Off", true, &plbutton},    {"Set Len", "Set Len", false, nullptr},
        {"Play Pa", "Play Pa", false, &playb},     {"Hide Pla", "Hide Pla", false, nullptr},
        {"Vocoder", "Vocoder", false, &vocoderb},  {"Analyzer", "Analyzer", false, &analyzerb},
        {"Arrange", "Arrange", false, nullptr},    {"Beat", "Beat", false, nullptr},
        {"Render", "Render", false, &renderb},     {"Samples", "Samples", false, &onesampleb},
        {"Multi", "Multi", false, nullptr},        {"Wave Points", "Wave Points", false, nullptr},
        {"Debug", "Debug", false, nullptr},        {"Repeat", "Rep Off", true, &repeatButton},
        {"-- FX", "-- FX", false, nullptr},        {"Rate 1 Len", "Rate 1 Len", false, nullptr},
        {"Grid", "Grid Off", true, nullptr},       {"Grid Snap", "Grid Snap", false, nullptr},
        {"Test Len", "Test Len", false, nullptr},  {"OneFolder", "All", true, nullptr},
        {"FX w Rep", "FX Repeats", false, nullptr}, {"Lock FXP", "Lock FXP", false, nullptr},
        {"Test Fade", "Test Fade", false, nullptr}, {"M-Limit", "M-Limit", false, nullptr},
        {"UI Effi", "UI Effi", false, nullptr},    {"Txt", "Txt", false, nullptr},
        {"Video", "Video", false, &vidb},
    };
    for (const Made& m : columnA) {
        buttonsA.push_back(clvButton(m.name, m.caption, m.dynamic));
        if (m.kept)
            *m.kept = buttonsA.back();
    }
    // Possible only after the loop, which is what fills vidb through its table row.
    vidb->s_AcceptDragAndDrop = true;

    // 5. The level meter.
    vu = New<vumetersc>();
    vu->Constructor(QStringLiteral("cl vu"));
    vu->hasBorder = true;
    add(vu, 0, 0);

    // 6, 7. The layer buttons and the second column.
    for (const char* name : {"Solo", "Mute", "Mono"})
        layerButtons.push_back(clvButton(name, name, false));
    // "BK File" has to stay the last row: the document's extension receives buttonsB.back() below
    // as its background-file button, so a row appended after it would be handed over instead.
    const Made columnB[] = {
        {"Show FX", "Effects", false, nullptr}, {"Set", "Set", false, &effb},
        {"Cue Length", "Cue Len", false, nullptr}, {"Cue Len Test", "Cue Len Test", false, nullptr},
        {"Sync", "Sync Off", true, &syncb},     {"BK File", "BK File", false, nullptr},
    };
    for (const Made& m : columnB) {
        buttonsB.push_back(clvButton(m.name, m.caption, m.dynamic));
        if (m.kept)
            *m.kept = buttonsB.back();
    }
    // The view can be built without a document, so each use of clp here is guarded. clextp is not
    // checked and must exist whenever clp does.
    if (clp)
        clp->clextp->bkfile_button = buttonsB.back();

    // 8. The key functions.
    for (const char* name : {"Rec Output", "Prev Track", "Next Track", "Part: Count 1", "Part: Count 2",
                             "Part: Count 4", "Part: Count 8", "Part: Count Plus", "Part: Count Minus",
                             "Tempo Modifiers", "Effect Edit Add Height", "Hide Main", "Hide Deck", "Effects: Main",
                             "Effects: Part", "Effects: Layer", "Effects: File", "Save A Copy"})
        keybFunctions.append(QString::fromLatin1(name));
    // Must run before the loop, which builds one "Add Effect: " key function from each effect
    // name.
    effm::efNamesSet();
    for (std::int64_t k = 0; k < effm::count; ++k)
        keybFunctions.append(QStringLiteral("Add Effect: ") + effm::AvailableName(k));
    for (const char* name : {"Effect: On/Off", "Effect: Prev", "Effect: Next", "Effect: Prev Param",
                             "Effect: Next Param"})
        keybFunctions.append(QString::fromLatin1(name));

    // 9, 10. The first column, the part and layer buttons at the origin.
    for (const Ref<fourmodebuttonRA>& b : buttonsA)
        add(b, 0, 0);
    const std::int64_t widthA = clvWidest(buttonsA);
    for (const Ref<sc>& b : partButtons)
        add(b, 0, 0);
    for (const Ref<sc>& b : layerButtons)
        add(b, 0, 0);

    // 11. The second column, below the title.
    column = widthA + 3;
    // Rows are 23 apart, so with row at 26 the six buttons stand at 26, 49, 72, 95, 118 and 141.
    // arrangeDefault does not move this column, which makes these its final default places.
    for (std::size_t i = 0; i < buttonsB.size(); ++i)
        add(buttonsB[i], column, row + 23 * std::int64_t(i));
    // From here column is widthA + 3 + the widest button of the second column + 3. arrangeDefault
    // relies on exactly this sum to recover widthA from fieldLeft.
    column += clvWidest(buttonsB) + 3;
    const std::int64_t fieldLeft = column;

    // 12. The value fields and displays.
    const auto inColumn = [&](const Ref<sc>& control, bool here) {
        // These places are provisional: arrangeDefault finds every field added through this lambda
        // by name and moves it into its own two columns. A field with here false is parked at (20,
        // 90) but still uses up a row of 18.
        add(control, here ? column : 20, here ? row : 90);
        row += 18;
    };
    lenp = clvField("len", "Len", 2, 2, 0.025);
    lenp->additionalInfo_enabled[0] = 1;
    lenp->additionalInfo_enabled[1] = 2;
    inColumn(lenp, true);
    lenfxp = clvField("len FX", "FX LFO X", 2, 2, 0.025);
    lenfxp->additionalInfo_enabled[0] = 1;
    lenfxp->additionalInfo_enabled[1] = 2;
    inColumn(lenfxp, false);
    lenprevp = clvField("len prev", "Prev Len", 2, 2, 0.025);
    lenprevp->additionalInfo_enabled[0] = 1;
    lenprevp->additionalInfo_enabled[1] = 2;
    inColumn(lenprevp, true);
    for (std::int64_t i = 0; i < 2; ++i) {
        auto set = clvButton(i == 0 ? "Silent A Set" : "Silent B Set", "Set", false);
        // Both buttons read "Set"; the index 0 or 1 matches the index of the silence field each
        // belongs to, A or B.
        set->index_for_events = i;
        add(set, 20, 90);
    }
    // Makes the two silence fields and also the multiple-apply parameter field, which share the
    // fine step of 0.002 against 0.025 for the lengths. The marks start at -1 and the parameter at
    // 0. The parameter field has index 0 just like silence A, so the index alone does not tell
    // them apart; the name does.
    const auto silent = [&](const char* name, const char* label, double blank, std::int64_t index) {
        auto f = clvField(name, label, 3, 2, 0.002);
        f->initial_value = blank;
        f->initial_value_instead_startfrom = 0;
        f->index_for_events = index;
        f->enable_shiftkey_lessprecise = 10;
        inColumn(f, false);
        return f;
    };
    const Ref<digiteditsc> silentA = silent("silent A disp", "Silent In", -1, 0);
    const Ref<digiteditsc> silentB = silent("silent B disp", "Silent Out", -1, 1);
    const Ref<digiteditsc> multi = silent("Multi menu param disp", "Multi Param", 0, 0);
    // The view has no members for these three fields, so later code reaches them through the
    // document's extension or by name among the controls.
    if (clp) {
        clp->clextp->silent_A_disp = silentA;
        clp->clextp->silent_b_disp = silentB;
        clp->clextp->multimenu_paramf1sc = multi;
    }
    posp = clvDisplay("pos", "Pos");
    inColumn(posp, true);
    countp = clvField("count", "Count", 2, 0, 0.025);
    countp->display_notzerobased = 1;
    inColumn(countp, true);
    inColumn(clvField("FX LFO", "FX LFO", 3, 0, 0.05), true);
    inColumn(clvField("fadeinoutmax", "Max Fade", 3, 0, 0.05), true);
    countpos = clvDisplay("count pos", "C Pos");
    add(countpos, 0, 0);
    row += 18;
    bpm = New<bpmdisplayscra>();
    bpm->Constructor();
    bpm->s_name = QStringLiteral("bpm");
    bpm->wid = 47;
    bpm->hei = 16;
    bpm->iconcolorb = true;
    bpm->smaller = true;
    bpm->labelforbk = QStringLiteral("BPM");
    bpm->labelforbk_align = 1;
    // The top row hangs on this place: with the title at 3 and 180 wide, the tempo display stands
    // at 186. arrangeDefault leaves it there and chains the song displays to its right edge.
    add(bpm, title->lef + title->wid + 3, title->topp);
    possongp = clvDisplay("pos song", "");
    add(possongp, 5, title->topp);
    lensongp = clvDisplay("len song", "");
    add(lensongp, possongp->lef + possongp->wid + 5, title->topp);

    // 13, 14. The knobs, added in slot order.
    column += 49 + 49;
    // Slots 0 to 6 already exist as empty entries, so they are assigned by index, in any order.
    // The push_back calls then create slots 7, 8 and 9. The slot number matters later, because
    // arrangeDefault computes each knob's place from it.
    knob[0] = clvKnob("fin", "I", false);
    knob[1] = clvKnob("fout", "O", false);
    knob[2] = clvKnob("gain", "G", false);
    knob[3] = clvKnob("cross", "C", true);
    knob[6] = clvKnob("headphones", "H", false);
    knob[4] = clvKnob("pan", "P", true);
    knob[5] = clvKnob("master", "M", false);
    knob.push_back(clvKnob("Link A", "L", true));
    knob.back()->notbounds01 = true;
    knob.push_back(clvKnob("Silent AB Fade", "", true));
    knob.back()->Middlepointset(false);
    knob.back()->labelforbk = QStringLiteral("Fade");
    knob.back()->labelforbk_align = 1;
    knob.push_back(clvKnob("Beat Level", "B", false));
    for (const Ref<knob28RA>& k : knob)
        if (k)
            add(k, 0, 0);

    // 15, 16. The lists, in three columns from the list area's left edge.
    column += 60 + 47 + 4;
    struct ListMade {
        const char* name;
        bool indexed;
        const char* clname;
        std::int64_t mode;
        const char* host;
        Ref<compLayerList>* list;
        Ref<plistertsyd>* view;
        Ref<plisterScrollBarsc>* scroll;
    };
    // mode is the list number used throughout the view, and the rows are not in that order: the
    // folders, number 4, come third. indexed appends the editor's index to the drawn list's name,
    // so Editor B has "cl part1", while the two storage lists have the same name in every editor.
    const ListMade lists[] = {
        {"cl part", true, "Part", 0, "complayer part list", &partlist, &partlistview, &partlistscroll},
        {"cl file list", true, "Track", 1, "complayer layer list", &filelist, &filelistview, &filelistscroll},
        {"cl fold", true, "Folder", 4, "complayer fold list", &foldlist, &foldlistview, &foldlistscroll},
        {"cl storage", false, "Storage", 2, "complayer storage list", &storageList, &storageListView,
         &storageListScroll},
        {"cl layer", false, "Storage Layer", 3, "complayer storage layer list", &storageLayerList,
         &storageLayerListView, &storageLayerListScroll},
    };
    for (const ListMade& l : lists) {
        // The document's own list object when it has one.
        if (clp && clp->list(l.mode))
            *l.list = clp->list(l.mode);
        const Ref<compLayerList>& model = *l.list;
        // When the list was taken from the document, this names and numbers the document's own
        // object, not a copy belonging to the view.
        model->clname = QString::fromLatin1(l.clname);
        model->mode = l.mode;
        auto drawn = New<compLayerListsc>();
        drawn->Constructor(QString::fromLatin1(l.name) + (l.indexed ? editorindexstr() : QString()));
        drawn->editableScrollSpeed = false;
        // Stored by list number and not by loop position, since listviews is indexed with the
        // numbers 0 to 4 elsewhere.
        listviews[std::size_t(l.mode)] = drawn;
        auto host = New<plistertsyd>();
        host->Constructor(QString::fromLatin1(l.host));
        if (l.mode == 3)
            host->s_name = QStringLiteral("stor1");
        *l.view = host;
        auto scroll = New<plisterScrollBarsc>();
        scroll->Constructor();
        scroll->wid = 18;
        *l.scroll = scroll;
        // The scroll bar and the drawn list are handed over before the host's Construct(), so that
        // it finds both in place.
        host->ScrollBar = scroll;
        host->SetItem(drawn);
        host->Construct();
        // Only a starting size. The folder list takes no part in the three columns on the right;
        // arrangeDefault puts it below the first button column.
        if (l.mode == 4) {
            host->wid = 40;
            host->hei = 40;
        }
        add(host, 0, 0);
        add(scroll, 0, 0);
        model->clp = clp;
        // Binding comes last, when the model already carries its name, number and document.
        drawn->bind(model);
    }
    // The program's list metrics, once its settings are read.
    if (Globals::ListRowHeight > 0)
        for (std::int64_t m : {4, 0, 1, 2, 3})
            listviews[std::size_t(m)]->SizeDefaults();
    const std::int64_t listLeft = column;
    // The 12 is a margin of 2 on the left, two gaps of 4 and a margin of 2 on the right. With
    // listLeft at 345, (1024 - 345 - 12) / 3 is 222.33, cut to 222: the parts start at 347, the
    // tracks at 573 and the storage column at 799, ending at 1021.
    const auto columnWidth = platform::Trunc(double(wid - listLeft - 12) / 3);
    const auto place = [](const Ref<plistertsyd>& host, std::int64_t left, std::int64_t width, std::int64_t height,
                          std::int64_t top) {
        host->ActualLeft(left);
        host->ActualWidth(width);
        host->ActualHeight(height);
        host->ActualTop(top);
    };
    place(partlistview, listLeft + 2, columnWidth, hei - 4, 2);
    place(filelistview, partlistview->ActualLeft() + partlistview->ActualWidth() + 4, columnWidth, hei - 4, 2);
    const std::int64_t storageLeft = filelistview->ActualLeft() + filelistview->ActualWidth() + 4;
    // The storage column is split in two with a gap of 4. For a height of 230 each half is 226 / 2
    // - 2 = 111: the upper list runs from 2 to 113, the lower one from 2 + 115 = 117 to 228, level
    // with the bottom of the full-height lists.
    const auto half = platform::Trunc(double(hei - 4) / 2 - 2);
    place(storageListView, storageLeft, columnWidth, half, 2);
    place(storageLayerListView, storageLeft, columnWidth, half, 2 + platform::Trunc(double(hei - 4) / 2 + 2));
    for (std::int64_t m : {4, 0, 1, 2, 3})
        listviews[std::size_t(m)]->UpdateColumnsT();

    // 17. The document buttons.
    mainfileb = clvButton("Main F", "Main F", false);
    add(mainfileb, 40, 40);
    moreb = clvButton("+", "+", false);
    moreb->wid = 40;
    add(moreb, 40, 40);
    // Has to be the last step, since it reads the widths of the finished controls and looks the
    // fields up by name among those already added.
    arrangeDefault(fieldLeft, listLeft);
    return false;
}

void complayerview::arrangeDefault(std::int64_t fieldLeft, std::int64_t listLeft)
{
    // The view's own arrangement of the controls the surface leaves at the
    // origin or at a shared place, and of its fields, whose labels need
    // more than the surface's rows of 18; the placement records of a skin
    // may move any of them again. Six buttons of the first column stand
    // below the title, the folders below them; the rest of the
    // column, the part and layer buttons and the silence "Set" buttons run
    // along the extra controls area; the fields stand in two columns, the
    // knobs in two more between the fields and the lists, the meter before
    // the lists; the top row holds the song displays, the timeline stands below
    // the first column and the document buttons join the extra controls.
    const auto at = [](const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        control->lef = left;
        control->topp = top;
    };
    // The running position shared by all flow calls below, so the order of those calls is the
    // order on screen. 233 lies 3 below the normal height of 230, which puts the flowed controls
    // in the area the extra controls open up.
    std::int64_t x = 0;
    std::int64_t y = 233;
    // Places controls left to right with gaps of 2 and wraps before one would cross the right
    // edge. With a width of 1024, a button 50 wide at x 980 would end at 1030, so it goes to x 0
    // one row of 23 lower; one ending exactly at 1024 stays.
    const auto flow = [&](const Ref<sc>& control) {
        if (x + control->wid > wid) {
            x = 0;
            y += 23;
        }
        at(control, x, y);
        x += control->wid + 2;
    };
    // Undoes the sum made in adders. With widest buttons of 70 and 60, fieldLeft is 70 + 3 + 60 +
    // 3 = 136, and 136 - 6 - 60 gives 70 again. A change to the gaps there must be repeated here.
    const std::int64_t widthA = fieldLeft - 6 - clvWidest(buttonsB);
    // Below the title: the transport, record, render and panel buttons.
    const std::vector<Ref<fourmodebuttonRA>> shown{cueb, playb, recbtn, renderb, vocoderb, analyzerb};
    // Six rows of 23 from 26 put the last button at 141 and end the block at 164, where the folder
    // list starts. A seventh button here would cover the folders.
    for (std::size_t i = 0; i < shown.size(); ++i)
        at(shown[i], 0, 26 + 23 * std::int64_t(i));
    for (const Ref<fourmodebuttonRA>& b : buttonsA)
        if (std::find(shown.begin(), shown.end(), b) == shown.end())
            flow(b);
    for (const Ref<sc>& b : partButtons)
        flow(b);
    for (const Ref<sc>& b : layerButtons)
        flow(b);
    // The folders below the first column's buttons.
    foldlistview->ActualLeft(0);
    foldlistview->ActualTop(164);
    foldlistview->ActualWidth(widthA);
    // The list ends at 164 + 44 = 208, just above the timeline, which stands at 210 and with its
    // height of 19 ends inside the view's 230.
    foldlistview->ActualHeight(44);
    // The fields in two columns of rows 30 apart, with room for their labels.
    const char* first[] = {"len", "len prev", "pos", "count", "FX LFO", "fadeinoutmax"};
    const char* second[] = {"len FX", "silent A disp", "silent B disp", "Multi menu param disp", "count pos"};
    // Matching is by name, so a field renamed in adders without a change to these tables silently
    // keeps its provisional place. The two silence "Set" buttons join the flow here, after the
    // layer buttons and before "Main F".
    for (const Ref<sc>& child : Controls) {
        const QString& n = child->s_name;
        for (std::size_t i = 0; i < std::size(first); ++i)
            if (n == QLatin1String(first[i]))
                at(child, fieldLeft, 26 + 30 * std::int64_t(i));
        for (std::size_t i = 0; i < std::size(second); ++i)
            if (n == QLatin1String(second[i]))
                at(child, fieldLeft + 49, 26 + 30 * std::int64_t(i));
        if (n == QLatin1String("Silent A Set") || n == QLatin1String("Silent B Set"))
            flow(child);
    }
    // Five knobs to a column, with columns 32 and rows 38 apart. Slot 7, "Link A", gets column 1
    // and row 2: left fieldLeft + 132, top 26 + 76 = 102. An empty slot leaves its place blank and
    // does not shift the others.
    for (std::size_t i = 0; i < knob.size(); ++i)
        if (knob[i])
            at(knob[i], fieldLeft + 100 + 32 * std::int64_t(i / 5), 26 + 38 * std::int64_t(i % 5));
    at(vu, listLeft - 14, 26);
    // Each control of the top row is placed from the right edge of the one before it, so the order
    // counts: tempo display, song position, song length, then "+".
    at(possongp, bpm->lef + bpm->wid + 4, title->topp);
    at(lensongp, possongp->lef + possongp->wid + 4, title->topp);
    at(timelinec, 0, 210);
    flow(mainfileb);
    // "+" shows and hides the extra controls, so it stays in the top row.
    at(moreb, lensongp->lef + lensongp->wid + 4, title->topp);
}
