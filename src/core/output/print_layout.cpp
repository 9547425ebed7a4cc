/*
 * Computes where a picture lies on the paper, builds the white page image and cuts it into tiles.
 * The plan ties the steps together: its picture size and offset place the resized copy on a page
 * of its page size, and its page count drives the cutting.
 */
#include "core/output/print_layout.h"

#include "platform/resampling.h"
#include "platform/rounding.h"

#include <QPainter>

#include <algorithm>

namespace qm {

PrintPlan PlanPrint(QSize picture, QSize printable, const PrintOptions& options)
{
    // The lower bound of 1 on all four sizes keeps the divisions below away from zero.
    const double W = std::max(picture.width(), 1);
    const double H = std::max(picture.height(), 1);
    const double PW = std::max(printable.width(), 1);
    const double PH = std::max(printable.height(), 1);
    PrintPlan plan;
    // The fit factor is a single-precision number; the sizes below are worked
    // from that rounded value, as the page image must match it.
    plan.fit = static_cast<float>(PW / W > PH / H ? PH / H : PW / W);
    const double k = plan.fit;
    plan.scale = std::min(options.scale, 1.0);
    const double z = plan.scale;
    int ox = 0;
    int oy = 0;
    // A 400 x 200 picture on 3000 x 2000 has k = 7.5 and spare room below, so oy = (266.67 - 200)
    // / 2, rounded to 33. With z = 0.5 the lines after this add 100 and 50, giving the offset
    // (100, 83).
    if (options.center) {
        if (PH / PW > H / W)
            oy = roundEven((PH / k - H) / 2);
        else
            ox = roundEven((PW / k - W) / 2);
    }
    ox += roundEven((1 - z) * W / 2);
    oy += roundEven((1 - z) * H / 2);
    plan.offset = QPoint(ox, oy);
    plan.pictureSize = QSize(roundEven(W * z), roundEven(H * z));
    plan.pageSize = QSize(roundEven(PW / k), roundEven(PH / k));
    plan.pages = std::max(options.pages, 1);
    const double n = plan.pages;
    plan.tileSize = QSize(roundEven(plan.pageSize.width() / n), roundEven(plan.pageSize.height() / n));
    return plan;
}

QImage FastResize24(const QImage& picture, int width, int height)
{
    if (picture.isNull() || width < 1 || height < 1)
        return {};
    // Transparent parts print as the white of the paper.
    QImage opaque(picture.size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the fill is needed before drawing over it.
    opaque.fill(Qt::white);
    {
        // The inner block ends the painter before the image is resized or converted.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, picture);
    }
    if (opaque.size() != QSize(width, height))
        ResizeBitmapSmooth(opaque, width, height, static_cast<int>(SmoothKernel::Linear));
    return opaque.convertToFormat(QImage::Format_RGB32);
}

QImage MakePageImage(const QImage& picture, const PrintPlan& plan)
{
    QImage page(plan.pageSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    page.fill(Qt::white);
    const QImage resized = FastResize24(picture, plan.pictureSize.width(), plan.pictureSize.height());
    // A picture scaled down to less than one pixel gives a null copy, and the page then stays
    // white.
    if (!resized.isNull()) {
        QPainter painter(&page);
        painter.drawImage(plan.offset, resized);
    }
    return page;
}

std::vector<QImage> CutSheets(const QImage& page, int pages)
{
    const int n = std::max(pages, 1);
    const double U = page.width();
    const double V = page.height();
    const QSize tileSize(std::max(roundEven(U / n), 1), std::max(roundEven(V / n), 1));
    std::vector<QImage> tiles;
    tiles.reserve(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) {
            // Edges are rounded from the full size, not summed from tile widths, so neighbours
            // meet without gap or overlap: 100 pixels in 3 columns has edges 0, 33, 67, 100, and
            // the middle part of 34 is squeezed to the tile width of 33.
            const QPoint from(roundEven(U * (c - 1) / n), roundEven(V * (r - 1) / n));
            const QPoint to(roundEven(U * c / n), roundEven(V * r / n));
            QImage part = page.copy(QRect(from, QSize(to.x() - from.x(), to.y() - from.y())));
            if (part.size() != tileSize)
                part = part.scaled(tileSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            tiles.push_back(part);
        }
    return tiles;
}

} // namespace qm
