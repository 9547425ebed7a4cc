#pragma once

// Helpers for looking into written vector files and comparing their renderings
// with the picture.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include "support/external_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qm::test {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline std::int32_t le32(const QByteArray& b, qsizetype offset)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(b[offset + i]);
    return static_cast<std::int32_t>(v);
}

// Runs a tool and returns its standard output; empty when it fails (a missing
// tool fails the test and says which package brings it).
inline QString run(const QString& program, const QStringList& args)
{
    const ToolRun r = RunTool(program, args);
    return r.exitCode == 0 ? QString::fromUtf8(r.out) : QString();
}

// The strings of the text records (EMR_EXTTEXTOUTW) of a metafile, in order.
inline QStringList emfTexts(const QByteArray& emf)
{
    QStringList texts;
    for (qsizetype offset = 0; offset + 8 <= emf.size();) {
        const std::int32_t type = le32(emf, offset), size = le32(emf, offset + 4);
        if (type == 84 && offset + 52 <= emf.size()) { // the string's length and offset follow the reference point
            const std::int32_t chars = le32(emf, offset + 44), at = le32(emf, offset + 48);
            texts << QString::fromUtf16(reinterpret_cast<const char16_t*>(emf.constData() + offset + at), chars);
        }
        if (size < 8)
            break;
        offset += size;
    }
    return texts;
}

// A text record of a metafile with the face name of the font last created
// before it (EMR_EXTCREATEFONTINDIRECTW) and the text alignment in force
// (EMR_SETTEXTALIGN; 0 is top left).
struct EmfText {
    QString face;
    QString text;
    std::int32_t align = 0;
};

inline std::vector<EmfText> emfFacedTexts(const QByteArray& emf)
{
    std::vector<EmfText> texts;
    QString face;
    std::int32_t align = 0;
    for (qsizetype offset = 0; offset + 8 <= emf.size();) {
        const std::int32_t type = le32(emf, offset), size = le32(emf, offset + 4);
        if (type == 82 && offset + 104 <= emf.size()) // the face name: 32 UTF-16 units at 28 into the LOGFONTW
            face = QString::fromUtf16(reinterpret_cast<const char16_t*>(emf.constData() + offset + 40), 32)
                       .section(QChar(0), 0, 0);
        if (type == 22 && offset + 12 <= emf.size())
            align = le32(emf, offset + 8);
        if (type == 84 && offset + 52 <= emf.size()) {
            const std::int32_t chars = le32(emf, offset + 44), at = le32(emf, offset + 48);
            texts.push_back(
                {face, QString::fromUtf16(reinterpret_cast<const char16_t*>(emf.constData() + offset + at), chars),
                 align});
        }
        if (size < 8)
            break;
        offset += size;
    }
    return texts;
}

// Grey means of `block` × `block` squares over the common area of two pictures.
inline std::vector<double> blockMeans(const QImage& picture, QSize area, int block)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<double> means;
    for (int by = 0; by + block <= area.height(); by += block)
        for (int bx = 0; bx + block <= area.width(); bx += block) {
            double sum = 0;
            for (int y = by; y < by + block; ++y)
                for (int x = bx; x < bx + block; ++x)
                    sum += grey.constScanLine(y)[x];
            means.push_back(sum / (block * block));
        }
    return means;
}

struct BlockDifference {
    double mean = 0;
    double max = 0;
};

inline BlockDifference compareBlocks(const QImage& a, const QImage& b, int block = 16)
{
    const QSize area = a.size().boundedTo(b.size());
    const std::vector<double> ma = blockMeans(a, area, block), mb = blockMeans(b, area, block);
    BlockDifference d;
    for (std::size_t i = 0; i < ma.size(); ++i) {
        const double diff = std::abs(ma[i] - mb[i]);
        d.mean += diff / static_cast<double>(ma.size());
        d.max = std::max(d.max, diff);
    }
    return d;
}

} // namespace qm::test
