#pragma once

#include "support/quillmark_fixture.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

#include <set>
#include <vector>

namespace qm::test {

// A started program with helpers to feed it a text and a mask made in code.
class EngineFixture : public QuillmarkFixture {
protected:
    // A text of `distinct` made-up words, word k occurring (distinct + 1 - k) times.
    static QStringList zipfText(int distinct, int offset = 0);
    // A white disc (or ring when inner > 0) on black, w x h pixels.
    static QImage discMask(int w, int h, double outerFraction, double innerFraction = 0);

    void setText(const QStringList& lines);
    // Makes `mask` the editor's mask and selects it.
    void useMask(const QImage& mask);
    // Runs the Start command with the progress window's cancel left alone.
    void start();

    // The canvas pixels the ink of placed word n covers, drawn alone.
    std::vector<int> inkPixels(int n) const;
    // The grid cells (column, row) of straight placed word n's footprint: its
    // trial bitmap drawn again and blurred, each cell block that holds ink,
    // with the bitmap's centre on the word's position rounded to a cell. Cells
    // may lie outside the grid.
    std::vector<QPoint> footprintCells(int n);
};

} // namespace qm::test
