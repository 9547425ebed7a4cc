// Draws the data that comes with the program: the library masks (black-and-white
// JPEG pictures, white where the words go) and the palette files (GIF pictures
// of colour swatches whose colour map is the palette).
// Usage: quillmark_make_resources <resources folder> [--png]
//   --png also writes each mask as PNG beside it, for looking at them.

#include "mask_shapes.h"
#include "palettes.h"
#include "platform/gif_palette.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

namespace {

constexpr int kMaskWidth = 725;
constexpr int kMaskHeight = 513;
constexpr int kMaskJpegQuality = 95;

QImage drawMask(const QPainterPath& path)
{
    QImage image(kMaskWidth, kMaskHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::white);
    return image;
}

bool writeImage(const QImage& image, const QString& path, const char* format, int quality)
{
    QSaveFile file(path);
    QImageWriter writer(&file, format);
    if (quality > 0)
        writer.setQuality(quality);
    if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
        std::fprintf(stderr, "error: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// A white picture with one black-outlined square of each colour; index 0 is
// white, 1 black, then the palette's colours.
QImage swatches(const PaletteSet& set, std::vector<QRgb>* map)
{
    const int n = int(set.colours.size());
    *map = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (QRgb c : set.colours)
        map->push_back(c | 0xFF000000u);
    QImage picture(28 * n + 4, 32, QImage::Format_Indexed8);
    picture.setColorTable(QList<QRgb>(map->begin(), map->end()));
    picture.fill(0);
    for (int i = 0; i < n; ++i)
        for (int y = 4; y < 28; ++y)
            for (int x = 28 * i + 4; x < 28 * i + 28; ++x) {
                const bool outline = y == 4 || y == 27 || x == 28 * i + 4 || x == 28 * i + 27;
                picture.setPixel(x, y, outline ? 1u : uint(2 + i));
            }
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quillmark_make_resources <resources folder> [--png]\n");
        return 2;
    }
    const QString root = args[1];
    const bool png = args.contains(QStringLiteral("--png"));
    const QString masks = root + QStringLiteral("/masks");
    const QString colours = root + QStringLiteral("/colours");
    if (!QDir().mkpath(masks) || !QDir().mkpath(colours)) {
        std::fprintf(stderr, "error: cannot make the folders under %s\n", qPrintable(root));
        return 1;
    }
    for (const MaskShape& shape : maskShapes()) {
        const QImage image = drawMask(shape.path);
        const QString base = masks + QStringLiteral("/m_") + shape.name;
        if (!writeImage(image, base + QStringLiteral(".jpg"), "jpeg", kMaskJpegQuality))
            return 1;
        if (png && !writeImage(image, base + QStringLiteral(".png"), "png", 0))
            return 1;
    }
    for (const PaletteSet& set : paletteSets()) {
        std::vector<QRgb> map;
        const QImage picture = swatches(set, &map);
        QString error;
        if (!qm::writeGif(colours + u'/' + set.name + QStringLiteral(".gif"), picture, map, &error)) {
            std::fprintf(stderr, "error: %s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
