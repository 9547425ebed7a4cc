#pragma once

// A row of picture thumbnails over a ThumbnailList model, with the scroll bar
// that moves it (a Slider model: its position is the scroll offset in pixels).
// A thumbnail's picture is read when it first comes into view. A click selects
// a thumbnail through the model, as the program's handlers expect.

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QScrollBar;

namespace qm {

class ControlBinder;
class Slider;
class ThumbnailList;

class ThumbnailStrip : public QWidget {
    Q_OBJECT
public:
    // `selection` frames the selected thumbnail; `frame` is its width in pixels.
    ThumbnailStrip(ThumbnailList& model, ControlBinder& binder, QWidget* parent, QColor selection, int frame = 4);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The largest scroll offset: the last thumbnail at the right edge.
    int maximumScrollOffset() const;
    // Where thumbnail k is drawn at the current scroll offset.
    QRect thumbnailRect(int k) const;
    // How many thumbnail pictures have been read so far (they are read lazily).
    int loadedCount() const { return static_cast<int>(m_pictures.size()); }
    // A text shown while the list is empty.
    void setEmptyText(const QString& text);
    QLabel* emptyLabel() const { return m_empty; }

signals:
    // The room or the files changed: the scroll range needs adjusting.
    void laidOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int cellWidth() const;
    // The model's scroll offset, within the room the thumbnails need.
    int offset() const;
    const QPixmap& pictureOf(const QString& file);
    void modelChanged();

    ThumbnailList& m_model;
    QColor m_selection;
    int m_frame;
    QStringList m_files; // the files last shown, to tell a replaced file from a new list
    QHash<QString, QPixmap> m_pictures;
    QLabel* m_empty = nullptr;
};

// The strip and its scroll bar, one above the other. AdjustThumbScroll: the
// bar's range follows the strip's room and files.
class ThumbnailBrowser : public QWidget {
    Q_OBJECT
public:
    ThumbnailBrowser(ThumbnailList& list, Slider& bar, ControlBinder& binder, QWidget* parent, QColor selection);
    ThumbnailStrip* strip() const { return m_strip; }
    QScrollBar* scrollBar() const { return m_bar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adjustThumbScroll();

    Slider& m_model;
    ThumbnailStrip* m_strip;
    QScrollBar* m_bar;
};

} // namespace qm
