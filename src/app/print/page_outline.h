#pragma once

// The preview of the print options dialog: an outline of the paper (a 274 x 274
// area with the portrait or the landscape sheet drawn as a frame, with marks
// where the sheets of a poster meet) and, on the sheet, the picture where it
// will be printed.

#include "core/output/print_layout.h"

#include <QImage>
#include <QWidget>

namespace qm {

class PageOutline : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 274;         // the outline area
    static constexpr int kPreviewLong = 260;  // the sheet's long side in the preview
    static constexpr int kPreviewShort = 184; // round(260 / sqrt(2))

    explicit PageOutline(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void setOptions(const PrintOptions& options);

    // The preview area of the sheet in outline coordinates: 260 x 184 at
    // (12, 50) for landscape paper, 184 x 260 at (50, 12) for portrait.
    QRect previewArea() const;
    // Where the picture is drawn in the preview area (outline coordinates);
    // empty without a picture.
    QRect pictureRect() const;
    // The marks where the sheets of an n x n poster meet, as short lines in
    // outline coordinates (n - 1 on every side of the shown frame).
    std::vector<QLine> sheetMarks() const;

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QImage m_shown; // the picture at its preview size, made when either changes
    PrintOptions m_options;
};

} // namespace qm
