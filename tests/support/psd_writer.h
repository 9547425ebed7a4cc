#pragma once

// A small writer of layered Photoshop files for the tests, so that every case
// the reader must handle (and refuse) can be made in a few lines.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

namespace qm::test {

struct TestPsdLayer {
    QImage image;             // the layer's own pixels (any format; grey files take the red channel)
    QPoint offset;            // where its top left lies on the canvas
    bool transparency = true; // write a transparency channel (-1)
    int opacity = 255;
    bool groupMarker = false; // a folder's end marker: no pixels, an "lsct" block
};

enum class TestPsdPacking { Raw = 0, Rle = 1, Zip = 2, ZipPredicted = 3 };

struct TestPsdOptions {
    int version = 1; // 2 is a large document (PSB)
    int depth = 8;   // 8 or 16 are written as such; any other only in the header
    int mode = 3;    // 3 RGB, 1 greyscale; any other only in the header
    TestPsdPacking packing = TestPsdPacking::Rle;
    bool inLr16Block = false; // the layer info in an "Lr16" block, as 16-bit files keep it
};

// The bytes of a PSD file of `canvas` with `layers` (bottom first) and a blank merged picture.
QByteArray writeTestPsd(QSize canvas, const std::vector<TestPsdLayer>& layers, const TestPsdOptions& options = {});

} // namespace qm::test
