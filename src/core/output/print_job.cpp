/*
 * Turns a picture into printed sheets: PlanPrint works out the sizes, MakePageImage and CutSheets
 * produce the tiles, and one painter draws them sheet by sheet. The orientation must be set first,
 * because the plan rests on the device's width and height.
 */
#include "core/output/print_job.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace qm {

void SetPrintOrientation(QPagedPaintDevice& device, const PrintOptions& options)
{
    device.setPageOrientation(options.orientation == PaperOrientation::Landscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
}

// `error` must point to a string, as it is written without a check; it is set only when the result
// is false.
bool PrintBmp(QPagedPaintDevice& device, const QImage& picture, const PrintOptions& options, QString* error)
{
    if (picture.isNull()) {
        *error = QStringLiteral("there is no picture to print");
        return false;
    }
    const QSize printable(device.width(), device.height());
    if (printable.isEmpty()) {
        *error = QStringLiteral("the printer reports no printable area");
        return false;
    }
    const PrintPlan plan = PlanPrint(picture.size(), printable, options);
    const std::vector<QImage> tiles = CutSheets(MakePageImage(picture, plan), plan.pages);
    QPainter painter;
    if (!painter.begin(&device)) {
        *error = QStringLiteral("the printer could not start the print job");
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // newPage is called between sheets only, since begin already opens the first: 2 x 2 tiles need
    // three calls.
    for (size_t i = 0; i < tiles.size(); ++i) {
        const QImage& tile = tiles[i];
        // The largest copy of the tile that fits the sheet, in its middle.
        const QSize fitted = tile.size().scaled(printable, Qt::KeepAspectRatio);
        // On a 3000 x 2000 sheet a 100 x 100 tile grows to 2000 x 2000 and starts at (500, 0).
        const QRect target(QPoint((printable.width() - fitted.width()) / 2, (printable.height() - fitted.height()) / 2),
                           fitted);
        painter.drawImage(target, tile);
        // `i` counts from 0 and the sheet that failed is the next one, hence i + 2 in the message.
        if (i + 1 < tiles.size() && !device.newPage()) {
            painter.end();
            *error = QStringLiteral("the printer could not start sheet %1").arg(i + 2);
            return false;
        }
    }
    if (!painter.end()) {
        *error = QStringLiteral("the print job could not be finished");
        return false;
    }
    return true;
}

} // namespace qm
