// The control that holds controls: an ordered list of children that it
// places, opens, draws into its own buffer and tears down with itself. It
// is the holder (scParent) of its children; the panels of the windows are
// its subclasses.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sc.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class giffext;

class scContainer : public sc, public scParent {
public:
    scContainer();
    ~scContainer() override;

    // ---- The holder's side (scParent) --------------------------------
    void ButtonPressed(const QString& name) override;
    void ClearOtherFocus(const platform::Ref<sc>& control) override;
    bool CommandClick() const override { return sc::CommandClick(); }
    bool ControlGrophics(const platform::Ref<sc>& control, const platform::Ref<GrophicsCustom>& context) override;
    platform::Ref<GrophicsCustom> ControlGrophics(const platform::Ref<sc>& control,
                                                  const platform::Ref<scContainer>& container) override;
    platform::Ref<GrophicsCustom> ControlGrophicsNS(const platform::Ref<sc>& control,
                                                    const platform::Ref<scContainer>& container) override;
    bool Drawable(const platform::Ref<sc>& control) override;
    void DrawBackground(const platform::Ref<sc>& control, const platform::Ref<GrophicsCustom>& context) override;
    bool DrawControl(const platform::Ref<sc>& control) override;
    platform::Ref<GrophicsCustom> GetArea(std::int64_t left, std::int64_t top, std::int64_t width,
                                          std::int64_t height) override;
    void MouseCursor(const QString& controlName, platform::cursor::Shape cursor) override;
    using sc::MouseCursor;
    std::int64_t RealLeft() override;
    std::int64_t RealTop() override;
    bool RightClick() const override { return sc::RightClick(); }
    void SetFocusUp(const platform::Ref<sc>& control) override;
    using sc::SetFocusUp;
    bool ShiftClick() const override { return sc::ShiftClick(); }
    void StartDrag(const platform::Ref<InternalDragItem>& item, std::int64_t x, std::int64_t y) override
    {
        sc::StartDrag(item, x, y);
    }
    QWidget* windowm() override;

    // ---- The control's operation it replaces -------------------------
    void Reopen() override;

    // ---- Handlers of the control's events ----------------------------
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;
    bool ContentChanged() override { return true; }
    void destructor() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& context, bool flag, std::int64_t n) override;
    void Open() override;
    void VisibleChanged() override;
    void clearmemoryusede() override {}
    void skinChangedUpdatee() override;
    void guizoom2_applycontainer() override;
    // Input routing to the children (sccontainerinput.cpp).
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseExit() override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    bool DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragEnter(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;

    // ---- Own operations ----------------------------------------------
    virtual void adder(std::int64_t group, const platform::Ref<sc>& control, std::int64_t left, std::int64_t top,
                       bool noOpen);
    virtual void AdderLT(const platform::Ref<sc>& control, std::int64_t& left, std::int64_t top, std::int64_t gap);
    virtual bool ADderst();
    virtual void AddWidthPlus(std::int64_t amount);
    virtual platform::Ref<giffext> BD() const { return bdval; }
    virtual void BD(const platform::Ref<giffext>& picture);
    virtual QStringList ButtonNames() const;
    virtual void Construct();
    // Moves, resizes, hides and regroups the named children from the
    // placement record of the container's key (class name and extension);
    // nothing when two children share a name.
    virtual void DevPlacementApply();
    // The class name, "_wrapper_" removed.
    virtual QString DevPlacementName() const;
    // Captures the children into the record (mode 1: empties it).
    virtual void writeDevPlacement(std::int64_t mode);
    // 0 valid, 1 a blank child name (mode 11 only), 2 a shared name.
    virtual std::int64_t Devplacementtest_validity(std::int64_t mode) const;
    virtual void updatewidthheightif() { updatewidthheightife(); }
    virtual void DirtAll();
    virtual void DrawAll(const platform::Ref<GrophicsCustom>& context, bool flag);
    virtual void DrawAllControls(std::int64_t group, const platform::Ref<GrophicsCustom>& context, bool flag);
    virtual void DrawAllControls2();
    virtual void DrawArea(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}
    virtual void DrawControls();
    virtual std::int64_t Mode() const { return Modeval; }
    virtual void Mode(std::int64_t value);
    virtual platform::Variant interfaceEventsA(const QString& name, const platform::Variant& value,
                                               std::int64_t kind, const platform::Ref<sc>& control);
    virtual platform::Variant interfaceEventsB(const QString& name, std::int64_t kind);
    virtual void Removeconts();
    virtual void ResizeBD();
    virtual void OKCancel(std::int64_t code) { OKCancele(code); }
    virtual void GrophicsUpdated() {}
    virtual void removescItem(const platform::Ref<sc>& control);
    virtual void removescItem_arr(const platform::Ref<sc>& control, std::vector<platform::Ref<sc>>& array);
    // With usescontrollabels 1: the background becomes a textured picture
    // with the children's captions (unless the subclass paints its own,
    // usescontrollabels_customrefresh 1); then the subclass hears it.
    virtual void usescontrollabels_refresh();
    virtual void DirtAll2();
    virtual bool Dontacceptgroupm(const platform::Ref<sc>& control);
    // Key input addressed by name, "name: rest": when the name is this
    // container's keyboard_name (any case), keyinpute gets the rest.
    virtual void KeyInput(const QString& text);

    // ---- Events for the subclasses, in declaration order --------------
    // (The container takes the control's events of the same names itself, so
    // its own actione, destructor, Open and drag events carry a suffix.)
    virtual void actionc(std::int64_t, const platform::Variant&, const platform::Variant&, const platform::Variant&) {}
    virtual void AddCustomPoctures() {}
    virtual bool adders() { return false; }
    virtual void ConstructEvent() {}
    virtual void destructorc() {}
    // True refuses the child; false without a handler.
    virtual bool DontAcceptGroup(std::int64_t, std::int64_t) { return false; }
    virtual void Openc() {}
    virtual platform::Variant interfacEvents(const QString&, const platform::Variant&, std::int64_t, std::int64_t,
                                             const platform::Ref<sc>&, bool, bool)
    {
        return platform::Variant();
    }
    virtual void OKCancele(std::int64_t) {}
    virtual void drawcontentnotice() {}
    virtual void skinChangedUpdateeee() {}
    // Input that no child took, and the drags over the container as a whole.
    virtual bool mouseDown(std::int64_t, std::int64_t) { return false; }
    virtual bool mousedownpre(std::int64_t, std::int64_t) { return false; }
    // True ends the press that made the double click.
    virtual bool DoubleClicke(std::int64_t, std::int64_t) { return false; }
    virtual void mousedrag(std::int64_t, std::int64_t) {}
    virtual void mousemove(std::int64_t, std::int64_t) {}
    virtual void mouseExit() {}
    virtual bool DragOverc(std::int64_t, std::int64_t, const platform::Ref<InternalDragItem>&) { return false; }
    virtual void DragEnterc(std::int64_t, std::int64_t, const platform::Ref<InternalDragItem>&) {}
    virtual void DragExitc(std::int64_t, std::int64_t, const platform::Ref<InternalDragItem>&) {}
    virtual void keyinpute(const QString&) {}
    virtual void updatewidthheightife() {}
    virtual void usescontrollabels_refreshe() {}

    // ---- Fields, in declaration order --------------------------------
    std::int64_t added1 = 0;
    std::int64_t adderTopp2 = 0;
    std::int64_t AddWidthPlusAmount = 0;
    platform::Ref<giffext> bdval;
    std::vector<platform::Ref<sc>> Controls;
    QString devPlacementNameExt;
    platform::Ref<sc> dragcontrol;
    std::int64_t lastclick = 0;
    std::int64_t lastleftwidth = 0;
    std::int64_t lasttophei = 0;
    std::int64_t Modeval = 0;
    std::int64_t mousedownmode = 0;
    platform::Ref<sc> mousemovecontrol;
    std::vector<platform::Ref<sc>> MouseWheelControls;
    std::int64_t nodevplacement = 0;
    std::int64_t noreopen = 0;
    std::int64_t addheipos = 0;
    std::int64_t addHeiPos_sep = 3;
    std::int64_t lasttopn = 0;
    std::int64_t containerPage = -1;
    platform::Ref<sc> lastadded;
    std::int64_t usescontrollabels = 0;
    bool nodestructforme = false;
    std::int64_t usescontrollabels_customrefresh = 0;
    std::int64_t adder_lasthei = 0;
    std::int64_t adder_lastwid = 0;
    QString keyboard_name;

private:
    bool outside(const sc& child) const;
    // The host canvas that is this container's holder, or nothing.
    platform::Ref<pgui> hostParent() const;
};
