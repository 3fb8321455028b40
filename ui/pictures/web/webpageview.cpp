/*
 * Holds one factory for the whole program; make gives null while none is installed, so callers
 * must test its result.
 */
#include "ui/pictures/web/webpageview.h"

namespace {

webpageview::Factory installedWebPageViewFactory = nullptr;

} // namespace

void webpageview::install(Factory factory) { installedWebPageViewFactory = factory; }

bool webpageview::available() { return installedWebPageViewFactory != nullptr; }

std::unique_ptr<webpageview> webpageview::make(QWidget* parent)
{
    return installedWebPageViewFactory ? installedWebPageViewFactory(parent) : nullptr;
}
