/*
 * Keeps one QPrinter and reports its page layout in whole points. The layout is read anew on each
 * call, so changes made by a dialog show at once.
 */
#include "ui/lists/printing/printersetup.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace {

std::int64_t points(double value) { return std::int64_t(std::lround(value)); }

} // namespace

PrinterSetup::PrinterSetup() : printer_(std::make_shared<QPrinter>(QPrinter::ScreenResolution))
{
    printer_->setResolution(72);
    // Puts the origin at the paper's corner, so drawing code has to add the margins itself.
    printer_->setFullPage(true);
}

PrinterSetup::~PrinterSetup() = default;

// A left margin of 36 points gives -36 here and 36 from PageLeft.
std::int64_t PrinterSetup::Left() const { return -PageLeft(); }
std::int64_t PrinterSetup::Top() const { return -PageTop(); }

std::int64_t PrinterSetup::PageLeft() const
{
    return points(printer_->pageLayout().margins(QPageLayout::Point).left());
}

std::int64_t PrinterSetup::PageTop() const
{
    return points(printer_->pageLayout().margins(QPageLayout::Point).top());
}

std::int64_t PrinterSetup::PageWidth() const
{
    // The full rectangle includes the margins.
    return points(printer_->pageLayout().fullRect(QPageLayout::Point).width());
}

std::int64_t PrinterSetup::PageHeight() const
{
    return points(printer_->pageLayout().fullRect(QPageLayout::Point).height());
}
