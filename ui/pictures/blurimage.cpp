/*
 * Blurs a picture with a Gaussian applied in two one-dimensional passes, which gives the effect of
 * a square kernel for far less work. blurimage handles the missing picture and the plain copy, and
 * blurredImage does the rest: it unpacks the pixels into floats, runs blurPass along x and then
 * along y with one kernel, and packs them again. The values stay floats between the passes, so
 * they are rounded only once.
 */
#include "ui/pictures/blurimage.h"

#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

using platform::Ref;

namespace {

// sigma must be above 0, as it is a divisor; blurimage sees to that. The kernel reaches three
// deviations to each side: sigma 2 gives a reach of 6 and 13 weights, with the centre at index 6.
std::vector<float> blurKernel(double sigma)
{
    const int reach = std::max(1, int(std::ceil(3.0 * sigma)));
    std::vector<float> weights(size_t(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double w = std::exp(-double(i * i) / (2.0 * sigma * sigma));
        weights[size_t(i + reach)] = float(w);
        sum += w;
    }
    // Scaled to a sum of 1, so that an evenly coloured area keeps its brightness.
    for (float& w : weights)
        w = float(w / sum);
    return weights;
}

// One pass over channels laid out as `channels` floats per pixel, along x
// (stepX 1) or y.
void blurPass(std::vector<float>& data, int width, int height, int channels, const std::vector<float>& kernel,
              bool alongX)
{
    const int reach = int(kernel.size() / 2);
    // Results collect here and are copied back after the whole line is done, because later pixels
    // still need the unblurred values of their neighbours.
    std::vector<float> line(size_t(std::max(width, height)) * size_t(channels));
    const int lines = alongX ? height : width;
    const int length = alongX ? width : height;
    for (int k = 0; k < lines; ++k) {
        // Turns a position along the current line into the offset of that pixel's first channel,
        // so the same loops serve rows and columns.
        const auto at = [&](int i) {
            const int x = alongX ? i : k, y = alongX ? k : i;
            return (size_t(y) * size_t(width) + size_t(x)) * size_t(channels);
        };
        for (int i = 0; i < length; ++i) {
            for (int c = 0; c < channels; ++c) {
                float sum = 0;
                // The clamp repeats the edge pixel: at i = 0 with a reach of 6, the seven steps
                // from -6 to 0 all read pixel 0.
                for (int j = -reach; j <= reach; ++j)
                    sum += kernel[size_t(j + reach)] * data[at(std::clamp(i + j, 0, length - 1)) + size_t(c)];
                line[size_t(i) * size_t(channels) + size_t(c)] = sum;
            }
        }
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < channels; ++c)
                data[at(i) + size_t(c)] = line[size_t(i) * size_t(channels) + size_t(c)];
    }
}

QImage blurredImage(const QImage& source, double sigma)
{
    // Grey images, such as masks, stay at one channel; everything else becomes four bytes per
    // pixel. The byte order does not matter, since each channel is treated alike.
    const bool grey = source.format() == QImage::Format_Grayscale8;
    QImage work = grey ? source : source.convertToFormat(QImage::Format_ARGB32);
    const int width = work.width(), height = work.height(), channels = grey ? 1 : 4;
    std::vector<float> data(size_t(width) * size_t(height) * size_t(channels));
    for (int y = 0; y < height; ++y) {
        // Rows are fetched one by one because QImage may pad them, while the float buffer is
        // packed without gaps.
        const uchar* row = work.constScanLine(y);
        for (int i = 0; i < width * channels; ++i)
            data[size_t(y) * size_t(width * channels) + size_t(i)] = float(row[i]);
    }
    const std::vector<float> kernel = blurKernel(sigma);
    blurPass(data, width, height, channels, kernel, true);
    blurPass(data, width, height, channels, kernel, false);
    for (int y = 0; y < height; ++y) {
        uchar* row = work.scanLine(y);
        for (int i = 0; i < width * channels; ++i)
            row[i] = uchar(std::clamp(std::lround(data[size_t(y) * size_t(width * channels) + size_t(i)]), 0L, 255L));
    }
    return grey ? work : work.convertToFormat(source.format());
}

} // namespace

namespace Module1 {

Ref<Pocture> blurimage(const Ref<Pocture>& picture, double radius, std::int64_t /*unused*/)
{
    if (!picture || !picture->pv)
        return nullptr;
    const QImage& source = picture->pv->image();
    const QImage result = radius > 0 ? blurredImage(source, radius) : source.copy();
    // The 32-bit image made here is replaced by the result, so the new picture ends up with the
    // source's format.
    auto blurred = platform::New<Pocture>(source.width(), source.height(), 32);
    blurred->pv->ModifiableImage() = result;
    return blurred;
}

} // namespace Module1
