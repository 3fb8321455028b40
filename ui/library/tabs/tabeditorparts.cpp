/*
 * Makes new captions and configures list hosts and lists that the caller already holds. A host
 * goes through setUpHost first; setUpList later constructs it, hands it the list and only then
 * gives that list its column, row height and font.
 */
#include "ui/library/tabs/tabeditorparts.h"

#include "base/common/dictvalues.h"
#include "base/values/columnstore.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"

namespace tabeditorparts {

platform::Ref<labelsc> caption(const QString& text, std::int64_t width)
{
    auto label = platform::New<labelsc>();
    label->wid = width;
    label->hei = 22;
    label->TextValue = text;
    label->TextFontValue = QStringLiteral("System");
    label->TextSize = 11;
    label->IconColorb = true;
    return label;
}

void setUpHost(plistertsyd& view, const QString& name)
{
    view.s_name = name;
    view.HScrollBar = nullptr;
    view.UseHorizontalScrollbar = false;
    view.AccepMouseWheel = true;
    view.s_AcceptFocus = true;
}

// Expects a host that setUpHost has configured but that has not been constructed yet, since
// Construct is called here.
void setUpList(plistertsyd& view, plister& list, std::int64_t rowHeight, std::int64_t textSize)
{
    view.Construct();
    view.SetItem(platform::Self(&list));
    list.UpdateColumns(Globals::SingleColumnStore(QString(), 800), 0);
    list.DefaultRowHeight(rowHeight, rowHeight);
    list.DefaultTextSize = textSize;
    list.DefaultFont = QStringLiteral("System");
}

} // namespace tabeditorparts
