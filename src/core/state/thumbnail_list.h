#pragma once

// A list of picture files shown as a row of thumbnails (the mask and picture
// thumbnails of the educational layout). The model holds the files, the
// selected thumbnail and the horizontal scroll offset; the window draws the
// thumbnails, loading each picture when it first comes into view.

#include "core/state/controls.h"

#include <QSize>

namespace qm {

class ThumbnailList : public Control {
public:
    // `thumbSize`: the size of one thumbnail in design pixels.
    ThumbnailList(ControlRegistry& owner, const char* name, QSize thumbSize);

    const QStringList& files() const { return m_files; }
    int count() const { return static_cast<int>(m_files.size()); }
    QString file(int k) const { return k >= 0 && k < count() ? m_files[k] : QString(); }
    QSize thumbSize() const { return m_thumbSize; }

    // Replaces the files; no thumbnail is selected and the list scrolls to its start.
    void setFiles(const QStringList& files);
    // Adds a thumbnail at the end.
    void append(const QString& file);

    // The selected thumbnail, from 0; -1 when none.
    int selected() const { return m_selected; }
    // Selects thumbnail k as a click does: runs onSelect. Out of range: nothing.
    void select(int k);

    // The horizontal scroll offset in pixels (0 shows the first thumbnail).
    int scrollOffset() const { return m_scrollOffset; }
    void setScrollOffset(int pixels);

    Handler onSelect;

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "thumbnail list"; }

private:
    QStringList m_files;
    QSize m_thumbSize;
    int m_selected = -1;
    int m_scrollOffset = 0;
};

} // namespace qm
