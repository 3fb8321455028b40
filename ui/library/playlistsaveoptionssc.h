// The title control of the main playlist panel: it names what the main list
// shows ("Default" or the open document's name) and, clicked, offers the
// document commands in its menu. It owns the run's playlist document.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

class DMenu;
class labelscRA;
class playlistSaveOpts;

class playlistSaveOptionssc : public scContainer {
public:
    // 100 x 28, with a title label of 180 x 20 and a document in Default
    // mode.
    void Constructor() override;
    // The label, at the control's origin.
    bool adders() override;

    // The label's text request (1) and its click (8), which shows the menu.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;
    // "Default", "New", "Open...", "Save", "Save As..." of the menu "title".
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // The name window's answer (kind 1, tag "Name") renames the document.
    void actionc(std::int64_t kind, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3) override;
    // The label takes the control's width.
    void resized() override;

    // The menu "title" at the sender.
    void Showtitlemenu(const platform::Ref<sc>& sender);
    // The title shown: "Default", or the document's name.
    QString titleText() const;

    platform::Ref<labelscRA> title;
    platform::Ref<playlistSaveOpts> ps;
};
