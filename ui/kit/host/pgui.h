// The host canvas of a window: one per window that shows drawn controls. It
// owns the window's controls (registry, groups, teardown), draws them
// through their buffers into one composition picture and the canvas's back
// buffer, shows one overlay above them, serves the redraws held back by the
// refresh-rate limit, and receives the input of the canvas layers below it.
// It is the holder (scParent) of the controls placed on it.
//
// The window supplies behaviour by handling the events of the last block.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/host/mousedcanvas.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class DMenu;
class DisplayInfoContainer;
class Grophicsbufferclass;
class effe;
class genbutsc;
class pguitimer;
class refreshrateitem;
class scContainer;
class songListsc;
class uimousealt;
class windowm;

class pgui : public MousedCanvas, public scParent {
public:
    pgui();
    ~pgui() override;

    // ---- Handlers of the canvas layers' events -------------------------
    bool Event_DMouseDown(std::int64_t x, std::int64_t y) override;
    void Event_DMouseDrag(std::int64_t x, std::int64_t y, bool item) override;
    void Event_DMouseDragRepeat(std::int64_t x, std::int64_t y) override;
    void Event_DMouseMove(std::int64_t x, std::int64_t y) override;
    void Event_DMouseUp(std::int64_t x, std::int64_t y, bool item) override;
    void Event_DUseDragItem(const platform::Ref<InternalDragItem>& item) override;
    void Event_DropsObj(const platform::Ref<platform::DragItem>& item, std::int64_t action) override;
    bool Event_dragsOver(std::int64_t x, std::int64_t y, const platform::Ref<platform::DragItem>& item,
                         std::int64_t action) override;
    void Event_DmouseWheel(std::int64_t x, std::int64_t y, std::int64_t vertical, std::int64_t horizontal) override;
    void Event_fullredraw() override;
    void Event_drawalle(const platform::Ref<platform::Graphics>& g) override;
    bool Event_KeyDown(const QString& key) override;
    void Event_enablemenuitems() override;

    // ---- Operations, in slot order -----------------------------------
    virtual std::int64_t AddEffects(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int64_t e);
    virtual std::int64_t AddEffectUnit(const platform::Ref<effe>& unit, std::int64_t a, std::int64_t b,
                                       const platform::Ref<effe>& other);
    // Registers and places a control (left and top negative: that many
    // pixels right of or below the last control; top -408: the running
    // vertical position).
    virtual void adder(std::int64_t group, const platform::Ref<sc>& control, std::int64_t left, std::int64_t top,
                       bool sameRow, bool noOpen);
    virtual void adder(const platform::Ref<sc>& control);
    virtual void adderLT(const platform::Ref<sc>& control, std::int64_t& left, std::int64_t top, std::int64_t gap);
    virtual void AddItem(const platform::Ref<sc>& control, std::int64_t kind, std::int64_t x, std::int64_t y);
    // The standard dialog buttons, 86 x 20, in a row in the bottom-right
    // corner, the first label rightmost; three buttons sit 5 pixels from the
    // edges and apart, two sit 10.
    virtual void AddThreeButtons(const QString& first, const QString& second, const QString& third);
    virtual void AddTwoButtons(const QString& first, const QString& second);
    // A window bar 16 high across the canvas's current width, at the top.
    virtual void AddWindBar();
    virtual void bdhue(std::int64_t startColumn);
    void ButtonPressed(const QString& name) override;
    virtual void CallFilePrint();
    virtual void CallFileSaveSelectedPlaylistToItunes(std::int64_t n);
    // A main-menu choice from outside the canvas: MainMenuSelection(menu, "").
    virtual void CallMainMenuSelection(const platform::Ref<DMenu>& menu);
    // A main-menu item reached by its shortcut, "title: item": with the main
    // window in front FlashMenu(title) and MainMenuSelection(none, item);
    // with another program window in front only its select-all.
    virtual void CallShortcutMainMenuSelection(const QString& shortcut);
    virtual void CheckWidthHeight();
    void ClearOtherFocus(const platform::Ref<sc>& control) override;
    bool CommandClick() const override;
    virtual void Construct();
    virtual std::int64_t ControlCount() const;
    bool ControlGrophics(const platform::Ref<sc>& control, const platform::Ref<GrophicsCustom>& context) override;
    platform::Ref<GrophicsCustom> ControlGrophics(const platform::Ref<sc>& control,
                                                  const platform::Ref<scContainer>& container) override;
    virtual void Destruct(std::int64_t mode);
    // Makes or remakes the composition picture when the canvas size changed;
    // its graphics.
    virtual platform::Ref<::Grophics> dg();
    virtual void DirtAll();
    virtual void DisplayBox(const QString& text, std::int64_t textSize, std::int64_t ticks);
    // Shows the text in the information box, at the text size, for the
    // ticks, attached to the control (or to none), in the display mode.
    virtual void DisplayBoxnm(const QString& text, std::int64_t textSize, std::int64_t ticks,
                              const platform::Ref<sc>& control, std::int64_t mode);
    virtual void DisplayBoxUpd();
    virtual void DMouseDownReturn(bool taken);
    virtual void DmouseUpReturn();
    bool Drawable(const platform::Ref<sc>& control) override;
    // The full redraw; screen mode 0 copies to the canvas and repaints it,
    // 1 copies only (the platform is painting), 2 composes into the target
    // only.
    virtual void DrawAll(const platform::Ref<::Grophics>& target, bool flag, std::int64_t screenMode);
    virtual void DrawAllControls(const platform::Ref<::Grophics>& target, std::int64_t group, bool flag);
    virtual void DrawAreatt(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);
    virtual bool DrawArea(const platform::Ref<::Grophics>& graphics, const platform::Ref<sc>& control);
    void DrawBackground(const platform::Ref<sc>& control, const platform::Ref<GrophicsCustom>& context) override;
    bool DrawControl(const platform::Ref<sc>& control) override;
    // Copies the picture into the back buffer; in screen mode 0 also asks
    // the platform to repaint that rectangle. -10000: the picture's size.
    virtual void drawToScreen(std::int64_t screenMode, const platform::Ref<Pocture>& picture, std::int64_t x,
                              std::int64_t y, std::int64_t width, std::int64_t height, std::int64_t sourceX,
                              std::int64_t sourceY, std::int64_t sourceWidth, std::int64_t sourceHeight);
    virtual void effectdisptoremoveclear();
    virtual void fieldTimer();
    platform::Ref<GrophicsCustom> GetArea(std::int64_t left, std::int64_t top, std::int64_t width,
                                          std::int64_t height) override;
    virtual bool HandleTab(bool backwards);
    // Moves the open menu's highlight: key 0 follows the pointer at (x, y)
    // (drawing coordinates), 1 and -1 step down and up; mode -100 is a move
    // with no button down. Redraws what changed.
    virtual void menuaccess(std::int64_t x, std::int64_t y, std::int64_t key, std::int64_t mode);
    // Redraws the open menu when its highlight, its submenu's highlight or
    // its scroll position changed.
    virtual void menuaccessdisp();
    virtual void menuEditSelectAll();
    virtual std::int64_t Mode() const { return Modeval; }
    virtual void Mode(std::int64_t value);
    void MouseCursor(const QString& controlName, platform::cursor::Shape cursor) override;
    virtual void OverDraw(std::int64_t x, std::int64_t y, bool hidden, bool always, bool noScreen);
    virtual void OverDrawSc(std::int64_t x, std::int64_t y, bool hidden, bool always, bool noScreen);
    virtual void OverlayModeStart(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y,
                                  std::int64_t group);
    virtual void OverlayModeStop();
    virtual void OverStart(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, bool keep,
                           bool always, std::int64_t shown);
    virtual void OverStartsc(const platform::Ref<Pocture>& picture, std::int64_t x, std::int64_t y, bool keep,
                             bool always, std::int64_t shown);
    virtual void OverStartWaitingStart();
    virtual void OverStop(bool noScreen);
    std::int64_t RealLeft() override { return 0; }
    std::int64_t RealTop() override { return 0; }
    virtual void RedrawControl(const platform::Ref<sc>& control);
    virtual void reducewhtoFit();
    virtual void RefreshAll();
    virtual void RefreshScreen() {}
    // Withdraws the effect displays at the start of a layout pass: their
    // controls leave the registries and the focus, and their units are
    // parked (mode 0) or their displays released (mode 1).
    virtual void RemoveEffects(std::int64_t mode);
    // Removes the effect controls (effectTag 1) from the list.
    virtual void RemoveEffects_Arr(std::vector<platform::Ref<sc>>& list);
    virtual void Removefocus();
    virtual bool Removefocus(std::int64_t mode);
    virtual void ReOpen();
    bool RightClick() const override { return LastWasRightClick; }
    // Makes the control (or none) the drop target, (x, y) relative to it:
    // the previous target gets its exit, a new one its enter, the same one
    // a drag-over.
    virtual void SetCurrentDragTarget(const platform::Ref<sc>& control, std::int64_t x, std::int64_t y);
    virtual void SetFocusedControl(const platform::Ref<sc>& control);
    void SetFocusUp(const platform::Ref<sc>& control) override;
    // Makes the canvas height plus 27 tall; that height.
    virtual std::int64_t SetHeight(std::int64_t height);
    bool ShiftClick() const override { return LastModifierkey == 2; }
    // Clears both drawing locks and redraws everything.
    virtual void Show();
    // Opens the menu with its top-left corner at (x, y) (host coordinates),
    // closing an open one silently first; none only closes. At most one menu
    // is open; it is the overlay picture.
    virtual void ShowMenu(const platform::Ref<DMenu>& menu, std::int64_t x, std::int64_t y);
    // Opens the menu at the control: a pop-up list's top-left corner, or the
    // last pointer position inside any other control.
    virtual void ShowMenu(const platform::Ref<DMenu>& menu, const platform::Ref<sc>& control);
    // Sizes the canvas and places its window from the stored interface
    // position, once.
    virtual void Smsc_initgen();
    // Takes the window's interface shift and redraws.
    virtual void Smsc_upd();
    void StartDrag(const platform::Ref<InternalDragItem>& item, std::int64_t x, std::int64_t y) override;
    // Closes the open menu and delivers its choice; replacing (another menu
    // opens) delivers nothing and raises nothing, cancelled delivers nothing
    // but still raises MainMenuClosed for a main menu.
    virtual void StopMenu(bool replacing, bool cancelled);
    virtual void SwapOverPocture(const platform::Ref<Pocture>& picture);
    // The periodic work, every 100 ms from the timer with 0 and 0.
    virtual void Timer(std::int64_t kind, std::int64_t amount);
    virtual std::int64_t totalHeight();
    virtual void unlock();
    QWidget* windowm() override;
    virtual void SetHeightBy(std::int64_t amount);
    // Presses the visible top-level button at the index, counted from the
    // left.
    virtual void pressBtn(std::int64_t index);
    // Registers a control whose redraw the refresh-rate limit held back, once.
    virtual void refreshrateItemAdd(const platform::Ref<sc>& control);
    // Serves the held-back redraws, the oldest first.
    virtual void RefreshRatetimer();
    // One part of the alternative pointer position, through the host's
    // uimousealt holder.
    virtual void uimousealtaccess(std::int64_t index, std::int64_t value);
    // The window as the program's window base; nothing when it is none.
    virtual ::windowm* windowmm();
    virtual void Uidevice_Controls_visible_false();
    virtual void GrophicsUpdated();
    virtual void RemovescItem(const platform::Ref<sc>& control);
    virtual void RemovescItem_arr(const platform::Ref<sc>& control, std::vector<platform::Ref<sc>>& list);
    virtual void setMainSCContainer(const platform::Ref<scContainer>& container);
    virtual void Currentgroup(std::int64_t value);
    virtual std::int64_t Currentgroup() const { return CurrentGroupv; }
    virtual void setMainSCContainer_finish();
    virtual void skinChangedUpdateSome();
    virtual void DestructCleanOnly(std::int64_t mode = 0);
    virtual void menupaste();
    virtual void menucopy();
    virtual platform::Ref<sc> focusedcontrol() const { return FocusedControlp; }
    virtual void focusedcontrol(const platform::Ref<sc>& control) { FocusedControlp = control; }
    virtual void guizoom2_apply();
    virtual void Untitled() {}
    virtual void adderTags(std::int64_t group, const platform::Ref<sc>& control, std::int64_t left, std::int64_t top,
                           const QString& title);
    virtual bool OverDraw_drawcontrol(const platform::Ref<::Grophics>& g, const platform::Ref<sc>& control);
    platform::Ref<GrophicsCustom> ControlGrophicsNS(const platform::Ref<sc>& control,
                                                    const platform::Ref<scContainer>& container) override;
    virtual std::int64_t CurrentgroupB() const;
    virtual void clearInvisiblePictures() {}

    // ---- Events for the window, in declaration order ------------------
    virtual std::int64_t AddEffectsEvent(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
    {
        return 0;
    }
    virtual std::int64_t AddEffectUnitEvent(const platform::Ref<effe>&, std::int64_t, std::int64_t,
                                            const platform::Ref<effe>&)
    {
        return 0;
    }
    virtual bool adders() { return false; }
    virtual void buttonpressede(const QString&) {}
    virtual void escPressed() {}
    virtual void FlashMenu(const QString&) {}
    virtual void keydown(const QString&) {}
    virtual void keydownp(const QString&) {}
    virtual void MainMenuClosed() {}
    virtual void MainMenuSelection(const platform::Ref<DMenu>&, const QString&) {}
    virtual void MenuSelection(const platform::Ref<DMenu>&, const platform::Ref<DMenu>&) {}
    virtual bool MouseDown(std::int64_t, std::int64_t) { return false; }
    virtual bool mousedownps(std::int64_t, std::int64_t) { return false; }
    virtual void MouseDrag(std::int64_t, std::int64_t) {}
    virtual void MouseMove(std::int64_t, std::int64_t) {}
    virtual void MouseUp(std::int64_t, std::int64_t) {}
    virtual void returnPressed() {}
    virtual bool mousedownfalse(std::int64_t, std::int64_t) { return false; }
    virtual bool mousedown_nocontrolsclicked() { return false; }
    // The in-window menu bar's KeybOpen: opens the main menu next to the
    // named one (direction 1 right, -1 left) in place of the open one;
    // whether a menu bar took the key. None here.
    virtual bool KeybOpenMenuBar(const QString&, std::int64_t) { return false; }

    // ---- Fields, in declaration order --------------------------------
    std::vector<platform::Ref<sc>> AcceptDropControls;
    std::vector<platform::Ref<sc>> allcontrols;
    platform::Ref<Pocture> backgroundPocture;
    platform::Ref<Pocture> bd;
    std::vector<platform::Ref<Pocture>> BdMultiple;
    bool bitdepth32 = false;
    platform::Ref<sc> ConstantKeyInput;
    bool Constructed = false;
    std::vector<platform::Ref<sc>> Controls;
    std::int64_t criticaltype = 0;
    platform::Ref<InternalDragItem> CurrentDragItem;
    platform::Ref<sc> CurrentDragTarget;
    std::int64_t CurrentGroupv = 0;
    QString CurrentHelpTag;
    platform::Ref<DMenu> CurrentMenu;
    platform::Ref<::Grophics> dgv;
    std::vector<platform::Ref<DisplayInfoContainer>> displays;
    platform::Ref<Pocture> doublebuffer2;
    bool drawingall = false;
    std::vector<platform::Ref<effe>> effectdisptoremove;
    std::vector<platform::Ref<effe>> effects;
    bool finderDragDrop = false;
    platform::Ref<sc> FocusedControlp;
    std::vector<platform::Ref<Grophicsbufferclass>> Grophicsbuffer;
    std::int64_t helptagx = 0;
    std::int64_t helptagy = 0;
    std::int64_t imagedrop1 = 0;
    bool isdownb = false;
    std::int64_t lastheight = 0;
    QString lasthelptag;
    std::int64_t lastleftwidth = 0;
    platform::Ref<sc> LastMouseMoveControl;
    std::int64_t lastmousemovex = 0;
    std::int64_t lastmousemovey = 0;
    std::vector<std::int64_t> lastoverstartxy{0, 0};
    std::int64_t lasttophei = 0;
    bool lastwassubmenu = false;
    std::int64_t lastwidth = 0;
    bool LockDrawing = true;
    bool LockDrawingSecond = true;
    bool manualdrawing = false;
    bool menuonly = false;
    std::int64_t menuopenticks = 0;
    std::int64_t menustartitem = -1;
    std::int64_t Modeval = 0;
    QString MouseCursorOwner;
    bool mousedownv = false;
    bool mousedownvp = false;
    bool mousemoveactive = false;
    std::int64_t MouseMoveTicks = 0;
    std::vector<platform::Ref<sc>> MouseWheelControls;
    bool MultipleBD = false;
    bool nodisplay = false;
    bool NoMouseControl = false;
    bool nopaint = false;
    platform::Ref<Pocture> OverBufferSec;
    std::int64_t overdelay = 0;
    std::int64_t overinitialx = 0;
    bool overlastalways = false;
    std::int64_t OverLastHeight = 0;
    bool overlasthidden = false;
    std::int64_t OverLastWidth = 0;
    std::int64_t OverLastX = -1;
    std::int64_t OverLastY = 0;
    std::int64_t overlayindex = 0;
    bool overlayMode = false;
    platform::Ref<Pocture> overlayOriginalBackground;
    std::int64_t overmodeflag = 0;
    platform::Ref<Pocture> OverPocture;
    bool OverRec = false;
    // A start held back while drawing is locked: picture, x, y, keep,
    // always, kind.
    std::vector<platform::Variant> overstartwaitingval = std::vector<platform::Variant>(6);
    std::int64_t positioned = 0;
    std::int64_t pscrollv = 0;
    std::int64_t refreshUIOnMouseUp = 0;
    std::int64_t settop = 0;
    std::int64_t sleeptest1 = 0;
    std::int64_t smsc_ = 0;
    std::int64_t smsc_inited = 0;
    std::int64_t smsc_noinit = 0;
    std::vector<std::int64_t> smsc_origfixedwh{0, 0};
    std::vector<std::int64_t> smsc_origwh{0, 0};
    std::int64_t smsc_x_as_local = 0;
    platform::Ref<songListsc> songlist;
    std::vector<platform::Ref<genbutsc>> twobuttons = std::vector<platform::Ref<genbutsc>>(2);
    bool UsingAlternativePocture = false;
    bool waiting = false;
    std::int64_t uimousevisible = 0;
    platform::cursor::Shape* uimousecurs = nullptr;
    QList<platform::Ref<refreshrateitem>> refreshRateItems;
    platform::Ref<pguitimer> pguitimerp;
    bool mawpgui = false;
    std::int64_t upd1 = 0;
    double resizef = 1.0;
    std::int64_t resizesx = 0;
    std::int64_t resizesy = 0;
    platform::Ref<uimousealt> uimousealtp;
    std::int64_t addHeiPos = 0;
    std::int64_t addheipos_sep = 3;
    platform::Ref<scContainer> mainsccont;
    std::int64_t adder_lasthei = 0;
    std::int64_t adder_lastwid = 0;
    QStringList tagstitles;
    std::vector<platform::Ref<sc>> resizableheightcontrols;
    platform::Ref<Pocture> drawallpv;
    std::int64_t OverPocture_swapped = 0;
    bool withoutresizeelement = false;

    // The information box's text, as kept until the info box draws it.
    QString boxText;
    std::int64_t boxTextSize = 0;
    std::int64_t boxTicks = 0;
    platform::Ref<sc> boxControl;
    std::int64_t boxMode = 0;

private:
    // The internal drag's floating picture and drop target as the pointer
    // moves (pguimouse.cpp).
    void followDragPicture(bool insideSource, std::int64_t x, std::int64_t y);
    void trackDropTarget(std::int64_t x, std::int64_t y, bool repeat);
    bool locked() const { return LockDrawing || LockDrawingSecond; }
    // An arrow, Return or Escape while a menu is open; whether it took the
    // key (pguikeys.cpp).
    bool menuKey(int code);
    bool inGroup(const sc& control) const;
    void stopTimer();
    // Stops the timer and lets go of every registered control (Destruct).
    void forgetControls();
    platform::Ref<pgui> self();
};
