/*
 * Builds a layered PSD in memory by appending big-endian fields to byte arrays. writeTestPsd
 * writes the header, then the layer section, then a zero-filled merged picture. layerInfo
 * describes each layer in a record and gathers the pixel bytes apart, calling channelData for each
 * channel, which takes the samples from channelSamples and packs them as the options ask. Parts
 * whose length stands in front of them are built in an array of their own first, so that the
 * length is known when it is written.
 */
#include "support/psd_writer.h"

#include <QtEndian>

namespace qm::test {

namespace {

// Keeps the low 16 bits, so -1 comes out as FF FF, which layerInfo uses for the transparency
// channel.
void put16(QByteArray& out, int value)
{
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}

// Writes the low 32 bits, high byte first. A negative layer offset comes out in two's complement:
// -5 gives FF FF FF FB.
void put32(QByteArray& out, qint64 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

// PackBits: runs of three or more equal bytes are repeated, the rest copied.
QByteArray packBits(const QByteArray& row)
{
    QByteArray out;
    qsizetype i = 0;
    while (i < row.size()) {
        qsizetype run = 1;
        while (i + run < row.size() && run < 128 && row[i + run] == row[i])
            ++run;
        // A run of n bytes gets the header 257 - n: three bytes give 254, the longest run of 128
        // gives 129. A pair is left to the literal branch, where it costs no more.
        if (run >= 3) {
            out.append(char(257 - run));
            out.append(row[i]);
            i += run;
            continue;
        }
        qsizetype literal = 0;
        while (i + literal < row.size() && literal < 128) {
            const qsizetype at = i + literal;
            // Ends the literal where a run of three starts, so that the outer loop can pack it.
            // This cannot happen at the first byte, since the run test above has just failed
            // there; literal is therefore at least 1 and the loop moves on. The row A A A B packs
            // to FE A 00 B.
            if (at + 2 < row.size() && row[at] == row[at + 1] && row[at] == row[at + 2])
                break;
            ++literal;
        }
        out.append(char(literal - 1));
        out.append(row.mid(i, literal));
        i += literal;
    }
    return out;
}

QByteArray zlibStream(const QByteArray& bytes)
{
    return qCompress(bytes, 9).mid(4); // Qt puts the expected size in front of the zlib stream
}

// The samples of one channel, row by row, big-endian for 16 bits.
QByteArray channelSamples(const QImage& image, int channel, int depth)
{
    // Gives straight, not premultiplied, colour in a known channel order, whatever format the
    // test's picture has.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            const int v = channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : channel == 2 ? qBlue(p) : qAlpha(p);
            // Times 257 repeats the byte in both halves and so spreads 0..255 over the full
            // 0..65535: 128 becomes 0x8080, 255 becomes 0xFFFF.
            if (depth == 16)
                put16(out, v * 257);
            else
                out.append(char(v));
        }
    return out;
}

// Replaces each sample by its difference from its left neighbour, modulo the sample's range; the
// first of each row stays, so every row decodes by itself. At 8 bits 10, 13, 12 becomes 10, 3,
// 255. The differences are taken from the untouched input, not from the output being written. Row
// offsets rely on channelSamples writing depth / 8 bytes a sample, as it does for 8 and 16.
QByteArray predicted(const QByteArray& samples, int width, int height, int depth)
{
    QByteArray out = samples;
    const int bytes = depth / 8;
    for (int y = 0; y < height; ++y) {
        const qsizetype row = qsizetype(y) * width * bytes;
        for (int x = width - 1; x > 0; --x) {
            if (bytes == 1) {
                out[row + x] = char(quint8(samples[row + x]) - quint8(samples[row + x - 1]));
            } else {
                // At 16 bits the whole value is subtracted, not byte by byte: 0x0100 after 0x00FF
                // gives 00 01, the borrow between the bytes included.
                const int v = (quint8(samples[row + 2 * x]) << 8) | quint8(samples[row + 2 * x + 1]);
                const int u = (quint8(samples[row + 2 * x - 2]) << 8) | quint8(samples[row + 2 * x - 1]);
                const int d = (v - u) & 0xFFFF;
                out[row + 2 * x] = char(d >> 8);
                out[row + 2 * x + 1] = char(d & 0xFF);
            }
        }
    }
    return out;
}

QByteArray channelData(const QImage& image, int channel, const TestPsdOptions& o)
{
    const QByteArray samples = channelSamples(image, channel, o.depth);
    QByteArray out;
    // The enum's numbers go into the file as the packing code, so they must not be renumbered.
    put16(out, int(o.packing));
    switch (o.packing) {
    case TestPsdPacking::Raw:
        out.append(samples);
        break;
    case TestPsdPacking::Rle: {
        const qsizetype rowBytes = qsizetype(image.width()) * (o.depth / 8);
        // The packed sizes of all rows come before the first row's bytes, so the rows are packed
        // and kept until the table is written.
        QList<QByteArray> rows;
        for (int y = 0; y < image.height(); ++y)
            rows.append(packBits(samples.mid(y * rowBytes, rowBytes)));
        for (const QByteArray& r : rows)
            put16(out, int(r.size()));
        for (const QByteArray& r : rows)
            out.append(r);
        break;
    }
    case TestPsdPacking::Zip:
        out.append(zlibStream(samples));
        break;
    case TestPsdPacking::ZipPredicted:
        out.append(zlibStream(predicted(samples, image.width(), image.height(), o.depth)));
        break;
    }
    return out;
}

QByteArray layerInfo(const std::vector<TestPsdLayer>& layers, const TestPsdOptions& o)
{
    QByteArray records;
    QByteArray data;
    const bool grey = o.mode == 1;
    for (const TestPsdLayer& layer : layers) {
        // A folder marker gets a null rectangle, and so four zeros, whatever its offset and image
        // hold.
        const QRect rect = layer.groupMarker ? QRect() : QRect(layer.offset, layer.image.size());
        put32(records, rect.isNull() ? 0 : rect.top());
        put32(records, rect.isNull() ? 0 : rect.left());
        // Bottom and right are exclusive, hence the sum and not QRect::bottom(), which is one
        // less: top 5 and height 10 write 15.
        put32(records, rect.isNull() ? 0 : rect.top() + rect.height());
        put32(records, rect.isNull() ? 0 : rect.left() + rect.width());
        std::vector<int> channels = grey ? std::vector<int>{0} : std::vector<int>{0, 1, 2};
        // Channel -1 goes first; the pixel data below follows the same order as the ids in the
        // record.
        if (layer.transparency)
            channels.insert(channels.begin(), -1);
        put16(records, int(channels.size()));
        const QImage pixels = layer.groupMarker ? QImage() : layer.image;
        for (const int c : channels) {
            const QByteArray bytes = channelData(pixels, c < 0 ? 3 : c, o);
            put16(records, c & 0xFFFF);
            // The length counts the two-byte packing code too: a raw 8-bit layer of 4 x 3 gives
            // 14. A folder marker has no rows, so its raw and Rle channels hold the code alone, 2
            // bytes each.
            put32(records, bytes.size());
            data.append(bytes);
        }
        records.append("8BIMnorm", 8);
        records.append(char(layer.opacity));
        records.append(char(0)); // clipping
        records.append(char(0)); // flags
        records.append(char(0));
        // Gathered apart because its length goes in front: 12 bytes for an ordinary layer, 28 with
        // the folder block.
        QByteArray extra;
        put32(extra, 0); // no layer mask
        put32(extra, 0); // no blending ranges
        extra.append(char(3));
        extra.append("Ebn", 3); // name, padded to 4 bytes with its length byte
        if (layer.groupMarker) {
            extra.append("8BIMlsct", 8);
            put32(extra, 4);
            put32(extra, 3);
        }
        put32(records, extra.size());
        records.append(extra);
    }
    QByteArray out;
    // All records stand before all pixel data, which is why the loop filled two arrays side by
    // side.
    put16(out, int(layers.size()));
    out.append(records);
    out.append(data);
    // Pads to an even size; the length that writeTestPsd puts in front includes this byte.
    if (out.size() % 2)
        out.append(char(0));
    return out;
}

} // namespace

QByteArray writeTestPsd(QSize canvas, const std::vector<TestPsdLayer>& layers, const TestPsdOptions& o)
{
    QByteArray out("8BPS", 4);
    put16(out, o.version);
    out.append(QByteArray(6, '\0'));
    const int mergedChannels = o.mode == 1 ? 1 : 3;
    put16(out, mergedChannels);
    // Height comes before width here.
    put32(out, canvas.height());
    put32(out, canvas.width());
    put16(out, o.depth);
    put16(out, o.mode);
    put32(out, 0); // colour mode data
    put32(out, 0); // image resources

    QByteArray section;
    // Without layers the info is empty and its length is written as 0, with no layer count.
    const QByteArray info = layers.empty() ? QByteArray() : layerInfo(layers, o);
    if (o.inLr16Block) {
        put32(section, 0); // no layer info in its own place
        put32(section, 0); // no global layer mask
        section.append("8BIMLr16", 8);
        put32(section, info.size());
        section.append(info);
    } else {
        put32(section, info.size());
        section.append(info);
        put32(section, 0); // no global layer mask
    }
    put32(out, section.size());
    out.append(section);

    // The merged picture, blank and raw.
    put16(out, 0);
    // A 4 x 3 RGB canvas at 16 bits takes 4 * 3 * 3 * 2 = 72 bytes. The lower bound of 1 keeps a
    // depth under 8 from giving no bytes at all.
    out.append(
        QByteArray(qsizetype(canvas.width()) * canvas.height() * mergedChannels * std::max(1, o.depth / 8), '\0'));
    return out;
}

} // namespace qm::test
