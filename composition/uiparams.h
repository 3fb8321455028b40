// Generic parameter lists of the composition editor's panels: a multi-list
// holds the pages of one mode, a page holds its items, an item holds one
// slider position or check-box state with its label and range. Slider
// positions are kept normalised (0 for minf, 1 for maxf). The model knows
// nothing of the panel that shows it.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class UIParamItem : public platform::Object {
public:
    // 0 slider (valf), 1 check box (vali).
    std::int64_t type = 0;
    QString label;
    double valf = 0;
    std::int64_t vali = 0;
    // A right-click makes the check box exclusive across the pages.
    bool rightclickalter = false;
    double minf = 0;
    double maxf = 1;
    bool disabled = false;
    std::int64_t grouping = 0;

    // A copy of everything but rightclickalter, which the copy leaves off.
    platform::Ref<UIParamItem> Duplicate() const;
    // The real value of the position, minf + (maxf - minf) x valf.
    double val01out() const { return minf + (maxf - minf) * valf; }
    // Stores the position of a real value; neither map clamps.
    void valfin(double x) { valf = (x - minf) / (maxf - minf); }
};

class UIParamList : public platform::Object {
public:
    QString label;
    std::vector<platform::Ref<UIParamItem>> item;
    // Pages of one multi-list with the same non-empty key form a group.
    QString id_add;

    std::int64_t Count() const { return std::int64_t(item.size()); }
    void add(const platform::Ref<UIParamItem>& entry) { item.push_back(entry); }
    platform::Ref<UIParamList> Duplicate() const;
    // Takes valf and vali of the source's items at the positions both
    // pages have; nothing else changes.
    void pastefrom(const UIParamList& source);
};

class UIparamMultiList : public platform::Object {
public:
    QString label;
    std::vector<platform::Ref<UIParamList>> list;
    // The current page.
    std::int64_t listn = 0;
    // The controls a panel built for the current page, element i for item
    // i; empty while nothing is shown. The panel owns them.
    std::vector<platform::Ref<platform::Object>> viewitem;
    // Bottom edge of the grid last built.
    std::int64_t viewHeight = 0;
    // The page clipboard.
    platform::Ref<UIParamList> copied;
    // Caption width of every slider of the grid; 0 keeps the slider's own.
    std::int64_t sliderlabelwidth = 0;

    void add(const platform::Ref<UIParamList>& page) { list.push_back(page); }
    std::int64_t Count() const { return std::int64_t(list.size()); }
    // The page at listn, or nothing without pages.
    platform::Ref<UIParamList> CurrentSubParams() const;
    platform::Ref<UIParamList> subparams() const { return CurrentSubParams(); }
    // Label, pages and listn; no controls, clipboard or caption width.
    platform::Ref<UIparamMultiList> Duplicate() const;
    void Copy();
    void Paste();
    // Switches off the exclusive check boxes at position n of every page.
    void ClearIntValuesRightclick(const platform::Ref<UIParamList>& page, std::int64_t n);
    // Copies the current page's values to every page of its group.
    void copymultiplerightclick();
};

// Puts a Duplicate of each multi-list of from at the same index of into,
// which grows where from has more; a missing list stays missing.
void duplicateMultiLists(const std::vector<platform::Ref<UIparamMultiList>>& from,
                         std::vector<platform::Ref<UIparamMultiList>>& into);
