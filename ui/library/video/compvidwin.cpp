#include "ui/library/video/compvidwin.h"

#include "base/settings/prefmo.h"
#include "model/lists/plit.h"

#include <QPainter>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// The height of the controls strip below the picture.
constexpr int controlsHeight = 24;

} // namespace

compvidwin::compvidwin() : platform::Window(0)
{
    setWindowTitle(QStringLiteral("Video"));
    resize(480, 270 + controlsHeight);
    mp = platform::New<movp>();
    QObject::connect(&frames_, &QTimer::timeout, this, [this] { step(); });
}

void compvidwin::Construct(std::int64_t mode)
{
    cont = platform::New<movcont>();
    if (mode != 1) {
        // The movie's rate, in hundredths: 100 plays at its own speed.
        rate_ = new QSlider(Qt::Horizontal, this);
        rate_->setObjectName(QStringLiteral("rate"));
        rate_->setRange(50, 200);
        rate_->setValue(100);
        QObject::connect(rate_, &QSlider::valueChanged, this, [this](int value) { mp->updRate(value / 100.0); });
    }
    resizeEvent(nullptr);
}

void compvidwin::initwh()
{
    if (!prefmo::setpguiPosIs(0))
        return;
    setGeometry(int(prefmo::interfaceltwh[0]), int(prefmo::interfaceltwh[1]), int(prefmo::interfaceltwh[2]),
                int(prefmo::interfaceltwh[3]));
}

void compvidwin::OpenNotComp(const platform::Ref<platform::Movie>& movie, const platform::Ref<plit>& shown)
{
    mp->Stop();
    mp->SetMovie(movie);
    entry = shown;
    if (movie) {
        mp->title = movie->Path().section(QLatin1Char('/'), -1);
        setWindowTitle(mp->title);
        frames_.setInterval(std::max(1, int(std::lround(1000.0 / movie->FrameRate()))));
        frames_.start();
    } else {
        frames_.stop();
    }
    update();
}

QRect compvidwin::pictureRect() const
{
    const QRect area(0, 0, width(), height() - (rate_ ? controlsHeight : 0));
    if (!mp->Movie || area.isEmpty())
        return {};
    QSize size(mp->Movie->Width(), mp->Movie->Height());
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(area.center());
    return placed;
}

void compvidwin::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect target = pictureRect();
    if (!target.isEmpty() && !mp->frame.isNull())
        painter.drawImage(target, mp->frame);
}

void compvidwin::resizeEvent(QResizeEvent* event)
{
    if (rate_)
        rate_->setGeometry(8, height() - controlsHeight, width() - 16, controlsHeight);
    if (event)
        platform::Window::resizeEvent(event);
}

void compvidwin::step()
{
    if (!mp->Movie) {
        frames_.stop();
        return;
    }
    if (!mp->playing)
        return;
    QImage next = mp->Movie->NextFrame();
    if (next.isNull()) {
        // The end: the movie stands, ready to play again from its start.
        mp->Stop();
        mp->Movie->Rewind();
        mp->position = 0;
        return;
    }
    mp->frame = std::move(next);
    mp->position += 1.0 / mp->Movie->FrameRate();
    update();
}
