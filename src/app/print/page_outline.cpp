#include "app/print/page_outline.h"

#include "platform/rounding.h"

#include <QPainter>

namespace qm {

namespace {

// The frames of the two sheets in the outline: the portrait sheet from
// (42, 5) to (274 - 42, 274 - 5), the landscape one from (5, 42) to (274 - 5, 274 - 42).
QRect portraitFrame()
{
    return QRect(QPoint(42, 5), QPoint(PageOutline::kSide - 42, PageOutline::kSide - 5));
}

QRect landscapeFrame()
{
    return QRect(QPoint(5, 42), QPoint(PageOutline::kSide - 5, PageOutline::kSide - 42));
}

} // namespace

PageOutline::PageOutline(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSide, kSide);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void PageOutline::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_shown = QImage();
    update();
}

void PageOutline::setOptions(const PrintOptions& options)
{
    if (options.scale != m_options.scale || options.orientation != m_options.orientation)
        m_shown = QImage();
    m_options = options;
    update();
}

QRect PageOutline::previewArea() const
{
    return m_options.orientation == PaperOrientation::Landscape ? QRect(12, 50, kPreviewLong, kPreviewShort)
                                                                : QRect(50, 12, kPreviewShort, kPreviewLong);
}

QRect PageOutline::pictureRect() const
{
    if (m_picture.isNull())
        return {};
    // The print's own plan, on a sheet the size of the preview area: what the
    // preview shows is where the picture lands on the paper.
    const QRect area = previewArea();
    const PrintPlan plan = PlanPrint(m_picture.size(), area.size(), m_options);
    const double k = plan.fit;
    return QRect(area.left() + roundEven(plan.offset.x() * k), area.top() + roundEven(plan.offset.y() * k),
                 std::max(1, roundEven(plan.pictureSize.width() * k)),
                 std::max(1, roundEven(plan.pictureSize.height() * k)));
}

std::vector<QLine> PageOutline::sheetMarks() const
{
    std::vector<QLine> marks;
    const int n = std::max(m_options.pages, 1);
    const int W = kSide;
    const int H = kSide;
    for (int a = 1; a < n; ++a) {
        if (m_options.orientation == PaperOrientation::Portrait) {
            const int y = roundEven(a * (H - 12) / double(n)) + 5;
            const int x = roundEven(a * (W - 84) / double(n)) + 42;
            marks.push_back(QLine(37, y, 41, y));
            marks.push_back(QLine(W - 37, y, W - 42, y));
            marks.push_back(QLine(x, 0, x, 4));
            marks.push_back(QLine(x, H, x, H - 5));
        } else {
            const int y = roundEven(a * (H - 84) / double(n)) + 42;
            const int x = roundEven(a * (W - 12) / double(n)) + 5;
            marks.push_back(QLine(0, y, 4, y));
            marks.push_back(QLine(W, y, W - 5, y));
            marks.push_back(QLine(x, 37, x, 42));
            marks.push_back(QLine(x, H - 37, x, H - 42));
        }
    }
    return marks;
}

void PageOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame = m_options.orientation == PaperOrientation::Landscape ? landscapeFrame() : portraitFrame();
    // The sheet: white paper in two blended black frames.
    painter.fillRect(frame, Qt::white);
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawRect(frame);
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawRect(frame.adjusted(-1, -1, 1, 1));
    const QRect target = pictureRect();
    if (!target.isEmpty()) {
        if (m_shown.size() != target.size())
            m_shown = m_picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.setClipRect(previewArea());
        painter.drawImage(target.topLeft(), m_shown);
        painter.setClipping(false);
    }
    // The marks in the skin's highlight colour: its highlight-text colour is
    // white in most skins and would vanish on the button face.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    for (const QLine& mark : sheetMarks())
        painter.drawLine(mark);
}

} // namespace qm
