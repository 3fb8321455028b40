// The overlay window: a borderless window over the whole current screen that
// lets the pointer through and shows the current overlay, its transparency
// picture as the alpha (black opaque), fitted to the screen or at its own
// size from the top left.
#include "tools/overlaymod.h"

#include "platform/gui/picture.h"
#include "ui/kit/windowmod.h"

#include <QPainter>

namespace overlayMod {

namespace {

// Keeps its own converted copy of the overlay, so a repaint reads nothing from ov.
class overlayWindow : public QWidget {
public:
    overlayWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                               Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        // close() also deletes the window, and overlaywin, a QPointer, then turns null by itself.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    ~overlayWindow() override
    {
        // Clears the flag for a closing that does not come from upd().
        overlaywinopen = 0;
    }

    void show(const platform::Ref<overLayCont>& overlay)
    {
        picture = overlay->p && overlay->p->pv ? overlay->p->pv->image().convertToFormat(QImage::Format_ARGB32)
                                               : QImage();
        if (overlay->ap && overlay->ap->pv && !picture.isNull()) {
            // The alpha must have the picture's size, so the transparency picture is stretched to
            // it, proportions aside.
            const QImage alpha = overlay->ap->pv->image().convertToFormat(QImage::Format_Grayscale8).scaled(
                picture.size());
            QImage inverted = alpha;
            // Qt takes 255 as opaque: black (0) inverts to 255 and covers, white (255) to 0 and
            // vanishes.
            inverted.invertPixels();
            picture.setAlphaChannel(inverted);
        }
        fitted = overlay->scale == 1;
        const windowmod::Screen screen = windowmod::CurrentScreen();
        setGeometry(screen.left, screen.top, screen.width, screen.height);
        QWidget::show();
        // A window already on screen needs this to paint the new picture.
        update();
    }

    QImage picture;
    bool fitted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Source mode writes the transparent pixels over the old ones; blended with SourceOver
        // they would change nothing.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (fitted)
            painter.drawImage(rect(), picture);
        else
            painter.drawImage(0, 0, picture);
    }
};

} // namespace

void upd()
{
    const std::int64_t index = ind();
    // -1, an index past the end and an empty entry alike close the window.
    if (index < 0 || index >= ov.size() || !ov[qsizetype(index)]) {
        if (overlaywin)
            overlaywin->close();
        overlaywin = nullptr;
        overlaywinopen = 0;
        return;
    }
    auto* window = qobject_cast<QWidget*>(overlaywin.data());
    overlayWindow* shown = dynamic_cast<overlayWindow*>(window);
    // A null or deleted window fails the cast, and a new one is made.
    if (!shown) {
        shown = new overlayWindow;
        overlaywin = shown;
    }
    overlaywinopen = 1;
    shown->show(ov[qsizetype(index)]);
}

} // namespace overlayMod
