#pragma once

// Reading the layers of a layered Photoshop file (PSD): the layer records and
// their channel data, raw, PackBits (RLE) or zip-compressed, 8 or 16 bits per
// channel, RGB or greyscale, with or without transparency. Large documents
// (PSB), other colour modes and other depths are refused with the reason.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace qm {

// Why a file could not be read as layers; the caller turns it into a message
// in the user's language.
enum class PsdProblem {
    None,
    Unreadable,    // the file cannot be opened or read
    NotPsd,        // no Photoshop signature
    LargeDocument, // a PSB (large document format) file
    ColourMode,    // bitmap, indexed, CMYK, Lab, duotone or multichannel
    Depth,         // 1 or 32 bits per channel
    TooLarge,      // above the picture size limits
    NoLayers,      // a flat file: only the merged picture, no layer records
    Damaged,       // cut short or inconsistent
};

struct PsdLayers {
    QSize canvas;               // the document's size in pixels
    int layerCount = 0;         // the picture layers of the file (group markers not counted)
    std::vector<QImage> layers; // the top layers asked for, bottom first (see decodePsdLayers)
    PsdProblem problem = PsdProblem::None;
    QString error; // the reason in English, naming the file; empty on success

    bool ok() const { return problem == PsdProblem::None; }
};

// Decodes the top `keepTop` picture layers of a PSD file (all when the file
// has fewer). Each comes as a canvas-sized Format_ARGB32 image (not
// premultiplied): the layer's pixels at its offset, its opacity applied to its
// transparency, and transparent black wherever the layer has no pixels. Layer
// masks and blend modes are not applied; group markers are skipped.
// `maxPixels` caps the canvas and every layer (the picture limit by default).
// Never throws; a refused or damaged file gives the problem and its reason.
PsdLayers decodePsdLayers(const QByteArray& bytes, const QString& name, int keepTop,
                          std::int64_t maxPixels = 100'000'000);

// The same from a file; files above 1 GiB are refused as too large.
PsdLayers readPsdLayers(const QString& path, int keepTop);

} // namespace qm
