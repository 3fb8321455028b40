// The fade editor's window: its frame, its controls with their design
// sizes, their placement on the host canvas in the canvas's control groups
// (-1 always, 0 the fade and sample controls, 1 the notice shown instead
// while the template holds a whole transition), its composed background,
// opening, Done and closing.
#include "ui/transitions/fadeeditor/fadewin.h"

#include "base/common/module1.h"
#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/skincolors.h"
#include "base/common/dictvalues.h"
#include "platform/clock.h"
#include "model/bridge/amo.h"
#include "model/transitions/fadtemlist.h"
#include "platform/timer.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/transitions/fadeeditor/fadewinparts.h"

using platform::New;
using platform::Ref;
using namespace fadeeditorparts;

namespace {

// Holds the program's one strong reference to the open window. It is returned by reference so that
// instance can fill it and the closing paths can empty it.
Ref<FadeWin>& sharedFadeWin()
{
    static Ref<FadeWin> window;
    return window;
}

Ref<labelsc> caption(const char* text, std::int64_t width)
{
    auto label = New<labelsc>();
    label->wid = width;
    label->hei = 22;
    label->Text(QString::fromLatin1(text));
    return label;
}

// A tinted panel of the background: the text colour through the light mask
// on the main colour, shaped by its own mask when it has one.
Ref<Pocture> tintedPanel(std::int64_t width, std::int64_t height, const char* lightMask, const char* shapeMask)
{
    const Ref<Pocture> panel = Globals::DNewPocture(width, height);
    Globals::FillEntire(panel->Grophics(), MoreGlobals::ListColors[0]);
    const Ref<Pocture> light = Globals::DNewPocture(width, height);
    Globals::FillEntire(light->Grophics(), MoreGlobals::ListColors[1]);
    light->mask()->Grophics()->DrawPicture(imageModul::giffe(QString::fromLatin1(lightMask)), 0, 0, -10000, -10000,
                                           0, 0, -10000, -10000);
    panel->Grophics()->DrawPicture(light, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
    // Passing nullptr leaves the panel's mask untouched, which is how the plain rectangular panels
    // are made.
    if (shapeMask)
        panel->mask()->Grophics()->DrawPicture(imageModul::giffe(QString::fromLatin1(shapeMask)), 0, 0, -10000,
                                               -10000, 0, 0, -10000, -10000);
    return panel;
}

} // namespace

FadeWin::FadeWin()
{
    // Layout has to come first: CreateControls builds the host canvas inside the frame that Layout
    // makes.
    Layout();
    CreateControls();
}

FadeWin::~FadeWin()
{
    // Done and onClosing run teardown themselves; this covers a window destroyed while it still
    // holds its frame. The frame then goes while the controls its handlers use still exist.
    if (win)
        teardown();
    win.reset();
}

Ref<FadeWin> FadeWin::instance()
{
    if (!sharedFadeWin()) {
        sharedFadeWin() = New<FadeWin>();
        const Ref<FadeWin>& w = sharedFadeWin();
        // These links need a reference to the finished object, so they are set here and not in the
        // constructor. A control that calls back into the window needs its own line here.
        w->fadelist->window = w;
        w->fadeouttypepopup->window = w;
        w->fadeintypepopup->window = w;
        w->FadeCanvas->window = w;
        w->samplersource->window = w;
    }
    return sharedFadeWin();
}

bool FadeWin::exists() { return bool(sharedFadeWin()); }

Ref<FadeWin> FadeWin::Open()
{
    // Has to be read before instance(), which creates the window; read afterwards it would always
    // be false, and a new window would never be composed or filled. A window that is already open
    // is just brought to the front, with its edits kept.
    const bool fresh = !exists();
    const Ref<FadeWin> w = instance();
    if (fresh)
        w->Construct();
    w->Show();
    return w;
}

windowm* FadeWin::window() const { return win.get(); }

void FadeWin::Show()
{
    if (!win)
        return;
    win->show();
    win->raise();
    win->activateWindow();
}

void FadeWin::Hide()
{
    if (win)
        win->hide();
}

void FadeWin::Layout()
{
    win = std::make_unique<dialogparts::Frame>(2);
    win->setFixedSize(windowWidth, windowHeight);
    win->setWindowTitle(QStringLiteral("Fade Editor"));
    // Character 13 is the carriage return, so Return stores and closes just as the Done button
    // does.
    win->onKey = [this](const QString& key) {
        if (key.size() == 1 && key[0].unicode() == 13)
            Done();
    };
    // Closed any other way (the program quitting): a running recording and
    // preview stop, nothing is stored and nothing posted.
    win->onClosing = [this] {
        // Stops the timers, recording and preview while the controls are still whole. Nothing is
        // saved on this path, so edits the editor pass hasn't stored yet are dropped.
        teardown();
        // Takes a strong reference before the shared one is cleared. Without it, clearing could
        // destroy the window, and with it the frame and this very handler, while the handler is
        // still running. The comparison keeps a newer window's entry from being cleared by an
        // older one.
        const Ref<FadeWin> self = platform::Self(this);
        if (sharedFadeWin().get() == this)
            sharedFadeWin() = nullptr;
        dialogparts::releaseLater(self, win);
    };
    AddMenuHandlers(*win);
}

// The menu bar's "Select All", "Paste" and "Copy" reach whichever skinned
// window is in front through its base's menu bar event, whose
// _Editselectall_Action, _Editpaste_Action and _Editcopy_Action hand them
// to this window's canvas and so to its focused name or group field: the
// base binds them, nothing more to add here.
void FadeWin::AddMenuHandlers(windowm&) {}

// Makes the controls and wires their events, but gives them no place; positions come from
// Main_adders. The handlers capture this as a plain pointer, so none of them may run after the
// window is gone.
void FadeWin::CreateControls()
{
    FadeCanvas = New<Curve>();
    // 586 is the 554-pixel drawing width plus the 16-pixel margin on both sides, and 122 holds
    // both lanes with the strip between them.
    FadeCanvas->wid = 586;
    FadeCanvas->hei = 122;
    fadelist = New<List>();
    fadelistview = New<plistertsyd>();
    fadelistview->s_name = QStringLiteral("fadelistview");
    fadelistview->AccepMouseWheel = true;
    fadelistview->s_AcceptFocus = true;
    // The scroll bar belongs to the list view; it is only borrowed here to set its width and step
    // and to be placed on the canvas.
    fadelistscrollbar = fadelistview->ScrollBar;
    fadelistscrollbar->wid = 18;
    fadelistscrollbar->stepsize = 1;

    const auto button = [](const char* label, const char* icon, std::int64_t width) {
        auto b = New<dialogparts::Button>(QString::fromLatin1(label), width, 22);
        if (icon)
            b->ikoni = QString::fromLatin1(icon);
        return b;
    };
    plusbutton = button("", "db_plus", 52);
    plusbutton->onUp = [this] { plusbutton_UpActionValid(); };
    minusbutton = button("", "db_minus", 52);
    minusbutton->onUp = [this] { RemoveSelected(); };
    duplbutton = button("Duplicate", nullptr, 110);
    duplbutton->onUp = [this] { duplbutton_UpActionValid(); };
    defbut = button("Defaults", nullptr, 115);
    defbut->onUp = [this] { defbut_UpActionValid(); };
    donebutton = button("Done", nullptr, 142);
    donebutton->onUp = [this] { Done(); };

    const auto field = [](std::int64_t width) { return New<Field>(width, 19); };
    Namefield = field(400);
    grof = field(400);
    // Name and group share one stamp, and each change overwrites it, so typing in either field
    // restarts the wait before the editor pass stores them.
    const auto nameMark = [this](Field&) { namechanged = platform::Ticks(); };
    Namefield->changed = nameMark;
    grof->changed = nameMark;
    fadeoutfield = field(80);
    fadeinfield = field(80);
    crossplayfield = field(80);
    fadeoutfield->changed = [this](Field& f) { lengthfield_TextChanged(f); };
    fadeinfield->changed = [this](Field& f) { lengthfield_TextChanged(f); };
    crossplayfield->changed = [this](Field&) { UpdateFadeView(); };
    fadeouttypepopup = New<TypePopup>(QStringLiteral("fadeouttype"));
    fadeintypepopup = New<TypePopup>(QStringLiteral("fadeintype"));

    // Main_adders picks these captions by index, 0 to 14, so the order is part of the layout.
    // Inserting a caption in the middle shifts the ones after it onto the wrong places; a new one
    // belongs at the end.
    for (const auto& [text, width] : std::initializer_list<std::pair<const char*, std::int64_t>>{
             {"Name", 95}, {"Group", 95}, {"Fade Out", 95}, {"ms", 95}, {"Point 2 Offset", 95}, {"Amount", 58},
             {"Type", 95}, {"Offset", 95}, {"ms", 95}, {"Fade In", 95}, {"ms", 95}, {"Point 2 Offset", 95},
             {"Amount", 58}, {"Type", 95}, {"Play Sample", 95}})
        captions.push_back(caption(text, width));

    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->acceptfocus = true;
    Main->onAdders = [this] { Main_adders(); };
    Main->onKey = [this](const QString& key) { Main_keydown(key); };
    Main->onMenu = [this](const Ref<DMenu>& menu) { Main_MenuSelection(menu); };
    Bar = New<DWindowBar>();
    Bar->hei = 16;

    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(200);
    Timer1->SetActionHandler([this](platform::Timer&) { Timer1_Action(); });
    // Both timers are set to repeat here, before Construct has loaded a template, and go on until
    // teardown switches them off.
    Timer1->SetMode(platform::TimerMode::Multiple);

    samplersource = New<SourceView>();
    samplersource->wid = 586;
    samplersource->hei = 80;
    samplertimeline = New<Timeline>();
    samplertimeline->wid = 586;
    samplertimeline->hei = 27;
    samplertimeline->samplersource = samplersource;
    samplerfilebutton = New<SampleButton>(QStringLiteral("dsamplerfoldericon"), 44, false, false);
    samplerfilebutton->up = [this] { samplerfilebutton_UpActionValid(); };
    // The zoom and preview buttons act on the press, while the file, microphone and clearing
    // buttons wait for the release.
    samplerzoominbutton = New<SampleButton>(QStringLiteral("dzoominicon"), 31, true, false);
    samplerzoominbutton->down = [this] { samplersource->ZoomIn(); };
    samplerzoomoutbutton = New<SampleButton>(QStringLiteral("dzoomouticon"), 31, false, true);
    samplerzoomoutbutton->down = [this] { samplersource->ZoomOut(); };
    samplermicbutton = New<SampleButton>(QStringLiteral("dsamplermicicon"), 44, false, true);
    samplermicbutton->up = [this] { samplermicbutton_UpActionValid(); };
    samplermicbutton->ledHue = 0;
    samplerplaybutton = New<SampleButton>(QStringLiteral("dsamplerheadphoneplayicon"), 44, true, true);
    samplerplaybutton->down = [this] { samplerplaybutton_MouseDown(); };
    samplerplaybutton->ledHue = 0.33;
    Timer2 = New<platform::Timer>();
    Timer2->SetPeriod(200);
    Timer2->SetActionHandler([this](platform::Timer&) { Timer2_Action(); });
    Timer2->SetMode(platform::TimerMode::Multiple);
    samplerxbutton = New<SampleButton>(QStringLiteral("dsamplerxicon"), 44, true, false);
    samplerxbutton->up = [this] { samplerxbutton_UpActionValid(); };

    gainknob = New<Knob>();
    gainknob->physical = [this](double x) { ViewValue(QString::number(std::lround(3 * x * 100)) + "%"); };
    gainknob->action = [](double x) { amo::UpdateTransitionSamplePreviewGain(x * 2); };
    gainknob->resetTo = 0.5;
    offsetknob = New<Knob>();
    // Turning the knob only shows the value, such as 37% for 0.37, and leaves a mark; the work is
    // left to the editor pass, so a fast turn doesn't repeat it for each movement.
    offsetknob->physical = [this](double x) {
        ViewValue(QString::number(std::lround(x * 100)) + "%");
        tempoupdated = true;
    };
    valuefield = New<labelsc>();
    valuefield->wid = 84;
    valuefield->hei = 17;
    // Index 0 belongs to the fade-out and 1 to the fade-in, matching the rows Main_adders puts
    // them in. An amount knob and its offset knob share the same index.
    const auto pointKnob = [this](std::int64_t index) {
        auto knob = New<PointKnob>(index);
        knob->physical = [this](double x) {
            ViewValue(QString::number(std::lround(x * 100)) + "%");
            UpdateFadeView();
        };
        return knob;
    };
    for (std::int64_t i = 0; i < 2; ++i) {
        point2amountknob[std::size_t(i)] = pointKnob(i);
        point2offsetknob[std::size_t(i)] = pointKnob(i);
    }
}

// Places the controls by group at fixed design positions. The panels painted by composeBackground
// repeat some of these coordinates, so a control with a panel has to be moved in both methods.
void FadeWin::Main_adders()
{
    const auto add = [this](std::int64_t group, const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        Main->adder(group, control, left, top, false, false);
    };
    const auto cap = [this](std::size_t i) { return Ref<sc>(captions[i]); };
    add(-1, Bar, 0, 0);
    add(-1, fadelistview, 10, 27);
    add(-1, fadelistscrollbar, 0, 0);
    add(-1, plusbutton, 10, 590);
    add(-1, minusbutton, 70, 590);
    add(-1, duplbutton, 70 + minusbutton->wid + 8, 590);
    add(-1, donebutton, windowWidth - donebutton->wid - 10, 590);
    // Done has to be added before this line, since its left edge is read here: 877 - 142 - 10 puts
    // Done at 725, and 725 - 115 - 10 puts Defaults at 600.
    add(-1, defbut, donebutton->lef - defbut->wid - 10, 590);
    add(0, point2amountknob[0], 749, 86);
    add(0, point2offsetknob[0], 647, 86);
    add(-1, cap(0), 280, 27);
    add(-1, Namefield, 380, 27);
    add(-1, cap(1), 280, 51);
    add(-1, grof, 380, 51);

    // The notice covers the same area as the fade controls, starting at 280, 86, so groups 0 and 1
    // must not be shown together. No member keeps it; it is handed to the canvas alone.
    auto notice = New<labelscMultiLine>();
    notice->Constructor();
    notice->IconColorb = true;
    notice->wid = 550;
    notice->hei = 200;
    notice->TextSize = 14;
    notice->TextFont(QStringLiteral("System"));
    notice->ssname(QStringLiteral("fxeditnotice"));
    notice->Text(Module1::gettextfile_text(QStringLiteral("transition_editor_presets")));
    add(1, notice, 280, 86);

    add(0, cap(2), 280, 86);
    add(0, fadeoutfield, 380, 86);
    add(0, cap(3), 472, 86);
    add(0, cap(4), 547, 86);
    add(0, cap(5), 689, 86);
    add(0, cap(6), 280, 110);
    add(0, fadeouttypepopup, 380, 110);
    add(0, cap(7), 280, 142);
    add(0, crossplayfield, 380, 142);
    add(0, cap(8), 472, 142);
    add(0, cap(9), 280, 184);
    add(0, fadeinfield, 380, 184);
    add(0, cap(10), 472, 184);
    add(0, cap(11), 547, 184);
    add(0, cap(12), 689, 184);
    add(0, point2amountknob[1], 749, 184);
    add(0, point2offsetknob[1], 647, 184);
    add(0, cap(13), 280, 208);
    add(0, fadeintypepopup, 380, 208);
    add(0, FadeCanvas, 280, 248);
    add(0, cap(14), 280, 390);
    add(0, offsetknob, 770, 384);
    add(0, gainknob, 840, 384);
    add(0, valuefield, 630, 390);
    add(0, samplersource, 280, 422);
    add(0, samplertimeline, 280, 506);
    // The buttons of a cluster touch, each left edge being the previous one plus its width: 280 +
    // 31 gives 311, and 358 + 44 gives 402. Changing a width in CreateControls means shifting its
    // neighbours here.
    add(0, samplerzoominbutton, 280, 544);
    add(0, samplerzoomoutbutton, 311, 544);
    add(0, samplerxbutton, 358, 544);
    add(0, samplerfilebutton, 402, 544);
    add(0, samplermicbutton, 446, 544);
    add(0, samplerplaybutton, 502, 544);
}

// Paints the skin picture and the tinted panels into a single picture. The list colours are baked
// in at this moment, so a later colour change shows only after composing again.
void FadeWin::composeBackground()
{
    const Ref<Pocture> background = Globals::DNewPocture(windowWidth, windowHeight);
    background->Grophics()->DrawPicture(imageModul::giffe(QStringLiteral("nvtranseditor")), 0, 0, -10000, -10000, 0,
                                        0, -10000, -10000);
    struct Panel {
        std::int64_t width, height, x, y;
        const char* light;
        const char* shape;
    };
    // The panels sit under the source view, the timeline, the value field and the curve display.
    // The value field's panel starts 6 pixels left of its label and 4 above it, which leaves the
    // text a border.
    for (const Panel& p : {Panel{586, 69, 280, 422, "csamplersourcedisplaylightmask", nullptr},
                           Panel{586, 27, 280, 506, "csamplertimelinelightmask", nullptr},
                           Panel{90, 25, 624, 386, "ctransitionsamplerknobdisplaylightmask",
                                 "ctransitionsamplerknobdisplaymask"},
                           Panel{586, 122, 280, 248, "ctransitionfadeviewlightmask", nullptr}})
        background->Grophics()->DrawPicture(tintedPanel(p.width, p.height, p.light, p.shape), p.x, p.y, -10000,
                                            -10000, 0, 0, -10000, -10000);
    Main->bd = background;
}

// Prepares a new window once, before it is first shown: background and wave pictures, then the
// canvas, the list, the popups and at last the templates.
void FadeWin::Construct()
{
    composeBackground();
    samplersource->CreateWavePocture();
    samplertimeline->CreateWavePocture();
    Main->Construct();
    fadelistview->SetItem(fadelist);
    fadelist->UpdateColumns(Globals::SingleColumnStore(QString(), 800), 0);
    fadelist->DefaultRowHeight(18, 18);
    fadelist->DefaultTextSize = 11;
    fadelist->DefaultFont = QStringLiteral("System");
    // Size and top are set before PlaceBars, so that the bars are placed for the final dimensions.
    // The list ends at 27 + 535 = 562, above the button row at 590.
    fadelistview->ActualWidth(254);
    fadelistview->ActualHeight(535);
    fadelistview->ActualTop(27);
    // Both popups get the same rows in the same order, and they get them before LoadFades, so the
    // rows exist when a template's curve types are loaded.
    fadelistview->PlaceBars();
    for (const Ref<TypePopup>& popup : {fadeintypepopup, fadeouttypepopup})
        for (const char* row : {"Volume", "Lowpass Filter", "Highpass Filter"})
            popup->AddRow(QString::fromLatin1(row), true);
    Bar->wid = windowWidth;
    LoadFades(true);
    Main->ConstantKeyInput = fadelistview;
    Main->canvas()->setFocus();
    // The drawing locks are lifted last, after LoadFades, so DrawAll paints the window with its
    // templates already loaded.
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

void FadeWin::Main_keydown(const QString& key)
{
    if (key.size() == 1 && (key[0].unicode() == 3 || key[0].unicode() == 13))
        Done();
}

// Stores the edits, then closes. A window without a frame is already closed, and the call does
// nothing.
void FadeWin::Done()
{
    if (!win)
        return;
    // Must come before the sort: EditFade is a position in the list, and once the list is
    // reordered it could point at another template, which would then receive this one's values.
    SaveFade(false);
    MoreGlobals::SortFades();
    samplersource->Savesample();
    Windows().PostAction(ActionContainer(QStringLiteral("fadeedit done")));
    // Keeps the object alive to the end of the method once the shared reference is cleared. The
    // frame is closed later because this usually runs inside an event of the frame or one of its
    // controls.
    const Ref<FadeWin> self = platform::Self(this);
    if (sharedFadeWin().get() == this)
        sharedFadeWin() = nullptr;
    teardown();
    dialogparts::closeLater(self, win, nullptr);
}

// Stops all activity and unlinks the controls without storing anything, so a caller that wants the
// edits kept has to save first, as Done does.
void FadeWin::teardown()
{
    // The timers go first, so that no pass can store from controls that are being taken apart.
    Timer1->SetMode(platform::TimerMode::Off);
    Timer2->SetMode(platform::TimerMode::Off);
    if (samplersource->IsRecording)
        samplersource->StopRecording();
    // The engine reads the sample blocks in place, so the preview must be stopped before the
    // current block and the replaced ones are released.
    if (amo::isPlayingTransitionSamplePreview()) {
        amo::StopPlayingTransitionSamplePreview(false);
        samplepreviewdata = nullptr;
        previewreplaced.clear();
    }
    // Undoes the links between list, scroll bar and canvas before Destruct takes the canvas down;
    // the key input cleared here is the one Construct pointed at the list view.
    fadelist->owner = nullptr;
    fadelistscrollbar->Owner = nullptr;
    Main->ConstantKeyInput = nullptr;
    Main->Destruct(0);
    Main->focusedcontrol(nullptr);
}
