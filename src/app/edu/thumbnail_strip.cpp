/*
 * Draws a list of picture files as a scrolling row of thumbnails and pairs it with a scroll bar.
 * The strip reads files, selection and scroll offset from its list model and caches the pictures
 * it has loaded; clicks and arrow keys only call select() on the model. When the list or the
 * strip's size changes it emits laidOut, on which the browser puts the new scroll range into the
 * Slider model, and the binder carries that to the bar. Movements of the bar go to the same Slider
 * model.
 */
#include "app/edu/thumbnail_strip.h"

#include "app/binding/control_binder.h"
#include "core/state/controls.h"
#include "core/state/thumbnail_list.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace qm {

namespace {

// Reads a picture file at about `size`, keeping its proportions; a picture
// that cannot be read gives a null pixmap (drawn as an empty frame).
QPixmap readThumbnail(const QString& file, QSize size)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    // The size is asked for before decoding so that a large photo can be decoded small. If the
    // format cannot tell it, the picture is read in full and scaled below.
    const QSize full = reader.size();
    if (full.isValid())
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    // Scaled again because the reader's size does not count the rotation: for a box of 80 x 60, a
    // photo stored as 4000 x 3000 but turned by 90 degrees is read as 80 x 60, becomes 60 x 80 and
    // is fitted here to 45 x 60.
    return QPixmap::fromImage(image.size() == size ? image
                                                   : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

ThumbnailStrip::ThumbnailStrip(ThumbnailList& model, ControlBinder& binder, QWidget* parent, QColor selection,
                               int frame)
    : QWidget(parent), m_model(model), m_selection(selection), m_frame(frame)
{
    setObjectName(model.name());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    m_empty = new QLabel(this);
    m_empty->setObjectName(model.name() + QStringLiteral("EmptyLbl"));
    m_empty->setWordWrap(true);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setEnabled(false);
    m_empty->hide();
    binder.bindLook(this, model);
    // Runs modelChanged() at once, so m_empty must already exist.
    binder.onChange(model, this, [this] { modelChanged(); });
}

int ThumbnailStrip::cellWidth() const
{
    // The frame width is reserved on both sides: thumbnails of 80 with a frame of 3 take 86 pixels
    // each.
    return m_model.thumbSize().width() + 2 * m_frame;
}

QSize ThumbnailStrip::sizeHint() const
{
    return {2 * cellWidth(), m_model.thumbSize().height() + 2 * m_frame};
}

QSize ThumbnailStrip::minimumSizeHint() const
{
    return {cellWidth(), m_model.thumbSize().height() + 2 * m_frame};
}

void ThumbnailStrip::setEmptyText(const QString& text)
{
    m_empty->setText(text);
    m_empty->setVisible(m_model.count() == 0 && !text.isEmpty());
}

int ThumbnailStrip::offset() const
{
    // The model's offset may be too large after the strip was widened or the list shortened; it is
    // limited here for drawing and clicks without changing the model.
    return std::min(m_model.scrollOffset(), maximumScrollOffset());
}

int ThumbnailStrip::maximumScrollOffset() const
{
    // Ten cells of 86 in a strip 300 wide give 860 - 300 = 560; when all fit, the result is 0.
    return std::max(0, m_model.count() * cellWidth() - width());
}

QRect ThumbnailStrip::thumbnailRect(int k) const
{
    const int top = (height() - m_model.thumbSize().height()) / 2;
    // In widget coordinates: cell 2 at offset 50 starts at 2 * 86 + 3 - 50 = 125.
    return {k * cellWidth() + m_frame - offset(), top, m_model.thumbSize().width(), m_model.thumbSize().height()};
}

const QPixmap& ThumbnailStrip::pictureOf(const QString& file)
{
    // A null pixmap is cached too, so an unreadable file is not tried again at each repaint. The
    // reference points into the cache; use it before the cache changes.
    auto it = m_pictures.find(file);
    if (it == m_pictures.end())
        it = m_pictures.insert(file, readThumbnail(file, m_model.thumbSize()));
    return *it;
}

void ThumbnailStrip::modelChanged()
{
    const QStringList files = m_model.files();
    if (files != m_files) {
        // "Save my shape" appends a file; when it replaced one the list already
        // shows, that picture is read again. Any other change starts afresh.
        const bool appended = files.size() == m_files.size() + 1 && files.mid(0, m_files.size()) == m_files;
        if (appended)
            m_pictures.remove(files.last());
        else
            m_pictures.clear();
        // Stored before laidOut is emitted, so if a receiver's change leads back here the lists
        // already match.
        m_files = files;
        m_empty->setVisible(files.isEmpty() && !m_empty->text().isEmpty());
        emit laidOut();
    }
    // Also needed when the files are the same, since the selection or offset may have changed.
    update();
}

void ThumbnailStrip::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    const int count = m_model.count();
    if (count == 0)
        return;
    // Only the thumbnails in view are drawn, and so read.
    const int first = std::max(0, offset() / cellWidth());
    // With cells of 86, offset 100 and width 300, cells 1 to 4 are drawn; partly visible ones at
    // both ends are included.
    const int last = std::min(count - 1, (offset() + width()) / cellWidth());
    for (int k = first; k <= last; ++k) {
        const QRect cell = thumbnailRect(k);
        const QPixmap& picture = pictureOf(m_model.file(k));
        if (picture.isNull()) {
            painter.setPen(palette().color(QPalette::Mid));
            // drawRect() with a thin pen covers one pixel more to the right and below, hence the
            // -1.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        } else {
            const QSize shown = picture.size();
            painter.drawPixmap(
                QPoint(cell.x() + (cell.width() - shown.width()) / 2, cell.y() + (cell.height() - shown.height()) / 2),
                picture);
        }
        if (k == m_model.selected()) {
            painter.setPen(QPen(m_selection, m_frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            // The pen is centred on its line, so the rectangle is moved outwards by about half the
            // pen width, into the reserved margin. A frame of 3 shifts the edges by -1 and +1, a
            // frame of 4 by -2 and +1.
            const int half = m_frame / 2;
            painter.drawRect(cell.adjusted(-half, -half, half - 1 + m_frame % 2, half - 1 + m_frame % 2));
        }
    }
}

void ThumbnailStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The reverse of thumbnailRect(), with the margins counted as part of the cell: x = 130 at
    // offset 50 gives 180 / 86 = 2. A click past the last cell is ignored.
    const int k = (static_cast<int>(event->position().x()) + offset()) / cellWidth();
    if (k >= 0 && k < m_model.count())
        m_model.select(k);
}

// Other keys, and the arrows at either end of the list, go to the base class so that a parent can
// use them.
void ThumbnailStrip::keyPressEvent(QKeyEvent* event)
{
    const int k = m_model.selected();
    if (event->key() == Qt::Key_Right && k + 1 < m_model.count())
        m_model.select(k + 1);
    else if (event->key() == Qt::Key_Left && k > 0)
        m_model.select(k - 1);
    else
        QWidget::keyPressEvent(event);
}

void ThumbnailStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_empty->setGeometry(rect().adjusted(4, 2, -4, -2));
    // A new width changes the largest offset even though the list is the same.
    emit laidOut();
}

ThumbnailBrowser::ThumbnailBrowser(ThumbnailList& list, Slider& bar, ControlBinder& binder, QWidget* parent,
                                   QColor selection)
    : QWidget(parent), m_model(bar), m_strip(new ThumbnailStrip(list, binder, this, selection)),
      m_bar(new QScrollBar(Qt::Horizontal, this))
{
    m_bar->setObjectName(bar.name());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(m_strip);
    column->addWidget(m_bar);
    binder.bindLook(m_bar, bar);
    binder.onChange(bar, m_bar, [this] {
        // The valueChanged connection below does not look at the binder's flag, so this blocker is
        // what keeps a refresh, or a value clamped by setRange(), from being written back to the
        // model.
        const QSignalBlocker block(m_bar);
        m_bar->setRange(m_model.min(), m_model.max());
        m_bar->setValue(m_model.position());
    });
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int value) { m_model.setPosition(value); });
    // The strip's constructor has already run modelChanged(), so that signal was not heard here;
    // the strip's first resize brings the range up to date.
    connect(m_strip, &ThumbnailStrip::laidOut, this, &ThumbnailBrowser::adjustThumbScroll);
    m_strip->installEventFilter(this);
}

bool ThumbnailBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over the thumbnails moves their scroll bar.
    if (watched == m_strip && event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(m_bar, event);
        // The event ends here, so the strip does not handle the same wheel turn again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ThumbnailBrowser::adjustThumbScroll()
{
    // The bar's range is the strip's scroll range; a page is what the strip shows.
    m_model.setMax(m_strip->maximumScrollOffset());
    // A page is 20 pixels less than the strip, so a little of the old view stays visible: 280 for
    // a width of 300. The max() keeps the step positive in a very narrow strip.
    m_bar->setPageStep(std::max(1, m_strip->width() - 20));
    m_bar->setSingleStep(20);
    m_bar->show();
    m_bar->update();
}

} // namespace qm
