// A tab view control: a strip of tabs, each showing one playlist view.
#pragma once

#include "platform/ref.h"
#include "model/lists/plitlivie.h"
#include "ui/kit/controls/sc.h"

#include <QList>

#include <cstdint>

class GrophicsCustom;
class Pocture;
class plitli;
class songListsc;

class ptabviesc : public sc {
public:
    void ADd(const platform::Ref<plitlivie>& view) { tcon.append(view); }
    // Readies the strip: without a tab, the view its list shows becomes the
    // first tab; a current tab outside the tabs becomes the first one.
    void init();
    void Removeall() { tcon.clear(); }
    // The last index of tcon, -1 without tabs.
    std::int64_t ub() const { return tcon.size() - 1; }

    // The song list the tabs load their playlist views into.
    platform::Ref<songListsc> lister;
    // One playlist view per tab, in tab order.
    QList<platform::Ref<plitlivie>> tcon;
    // The tab pieces and buttons drawn from the skin, kept between paints;
    // none makes the tabs draw them again.
    platform::Ref<Pocture> StoredLeft;
    platform::Ref<Pocture> StoredMiddle;
    platform::Ref<Pocture> StoredRight;
    platform::Ref<Pocture> ClearButton;
    platform::Ref<Pocture> PlusButton;

    // ---- Drawing (ui/library/libtabsdrawing.cpp) --------------------------
    // Draws on every pass: the labels depend on the views' names.
    bool ContentChanged() override { return true; }
    // The labels at full length, shortened until the tabs fit, then drawn.
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // One tab-body piece, 16 wide and hei high: 0 the left, 2 the right,
    // any other part the middle.
    platform::Ref<Pocture> Create(std::int64_t part);
    void CreateClearButton();
    // Lays the tabs out; mode 0 also draws them and answers 0, mode 1 answers
    // -1 as soon as the tabs so far no longer fit, any other mode the spare
    // width (possibly negative).
    std::int64_t Drawer(const platform::Ref<GrophicsCustom>& g, std::int64_t mode);
    // Mode 1 rebuilds the labels from the views; any other mode cuts one
    // character off the widest label longer than 4 characters (1), or
    // answers 0 when none can be cut.
    std::int64_t ReduceStrLen(std::int64_t mode);
    // The labels as drawn and their measured widths, one per tab.
    QList<QString> natem;
    QList<std::int64_t> nateml;
    // The layout of the last drawing: per tab its left edge (-1000 when not
    // drawn), width (-1) and clear button's left edge from the tab's (-1000).
    QList<std::int64_t> TabLeft;
    QList<std::int64_t> TabWidth;
    QList<std::int64_t> TabClearLeft;
    double last_scaling = 0;
    platform::Ref<GrophicsCustom> dg1;

    // ---- Presses and drags (ui/library/libtabspresses.cpp) ----------------
    // A press on a tab's clear button closes it, on a tab makes it current,
    // on the plus button adds a tab; a secondary press goes to
    // showcontextualmenu first.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    // A drag held over a tab makes it current.
    bool DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    // Empties the cached pieces so the next drawing builds them from the skin.
    void Open() override;
    // The tab under x as last drawn; -1 over the plus button; else 0.
    std::int64_t xtotabindex(std::int64_t x) const;
    // The secondary press at x, y in the strip; true when it is taken.
    virtual bool showcontextualmenu(std::int64_t x, std::int64_t y);

    // ---- Switching and closing tabs (ui/library/libtabs.cpp) --------------
    // The current tab; -1 without tabs.
    std::int64_t Currenttab = -1;
    // Makes the tab current: unless noSave, and when OKToSave agrees, a copy
    // of the view shown now is stored into the tab left first; then, unless
    // noLoad, the tab's view is loaded. An index outside the tabs changes
    // nothing.
    virtual void ChangeTab(std::int64_t index, bool noSave, bool noLoad);
    // A tab change as the keys ask it: with a step, the tab that many places
    // from the current one, staying on the first or the last; with step 0,
    // tab index, or the last tab when there are fewer. Through ChangeTab.
    void SimulateChangeTab(std::int64_t index, std::int64_t step);
    // Closes tab index (the current tab for -1), never the only one; the
    // tab current before stays current, with the list's state stored in it.
    // Mode 0 loads it; mode 1 keeps a copy of the closed tab in lastdeleted
    // and loads nothing.
    virtual void DeleteTab(std::int64_t index, std::int64_t mode);
    // Removes every tab but the current one.
    virtual void RemoveOthers();
    // The events of the strip's owner: the view shown now (to be stored),
    // whether to store it, and the loading of a tab's view.
    virtual platform::Ref<plitlivie> CurrentView() { return nullptr; }
    virtual bool OKToSave() { return false; }
    virtual void Loadtcon(const platform::Ref<plitlivie>&) {}

    // ---- Tabs by playlist (ui/library/libtabsplaylists.cpp) ---------------
    // Makes the tab that holds this very view current; a view no tab holds
    // changes nothing.
    void CurTab(const platform::Ref<plitlivie>& view);
    // The index of the first tab showing the playlist, -1 when none does.
    std::int64_t HasPlaylist(const platform::Ref<plitli>& playlist) const;
    // Makes the first tab showing the playlist current, without loading it.
    void setindextoplaylist(const platform::Ref<plitli>& playlist);
    // Switches to the tab that shows the view's playlist; without one, a
    // copy of the view becomes a new tab after the current one (the view
    // shown now is stored into the tab left first) and is loaded.
    void AddPlaylistToNewTab(const platform::Ref<plitlivie>& view);

    // ---- Tabs of the library search (ui/library/libtabssearch.cpp) -------
    // The view of the tab closed last; ClearSet(0) forgets it.
    platform::Ref<plitlivie> lastdeleted;
    // Stores a copy of the view shown now into the current tab (when there
    // is a current tab).
    void SaveNow();
    // Mode 1: when a tab holds a view equal to this one (search text too),
    // the nearest such tab to the current one becomes current, the first of
    // two at the same distance; otherwise the view goes in as a new tab after
    // the current one and becomes current. Nothing is loaded or redrawn.
    // Mode 0 (the plus button) opens a copy of the current tab's stored view
    // after it and loads it. Other modes change nothing; nothing at all
    // unless OKToSave agrees.
    void AddTab(std::int64_t mode, const platform::Ref<plitlivie>& view);
    // With 0 the last closed tab is forgotten.
    void ClearSet(std::int64_t flag);
    // A search on the view is being cleared: when another tab (not the
    // current one, not this very view) shows the same playlist with no
    // search, the current tab is closed (kept as lastdeleted) and that tab
    // is marked current without loading it; true then, else false.
    bool DeleteTab_clearedsearch(const platform::Ref<plitlivie>& view);
};
