/*
 * Creates, edits and saves the user's own set of colours. PersonalColours holds them from index 1
 * up to the position of CustomBar, and the cells of CustomImg24 show them in that order. Changes
 * stay in this array until ApplyCustomColors copies them into the palette table. Saving draws a
 * small indexed picture whose colour table carries the set, so that GIFPalette can read it back
 * like other palettes.
 */
#include "core/colour/personal_colours.h"

#include "core/colour/colour_preview.h"
#include "core/engine/redraw.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/gif_palette.h"
#include "platform/rounding.h"

#include <QFileInfo>

#include <algorithm>

namespace qm {

namespace {

// Pure white is the palette's own white entry, so a personal colour never is.
constexpr std::uint32_t kWhite = 0xFFFFFFu;
constexpr std::uint32_t kAlmostWhite = 0xFEFEFEu;

int cellWidth(const Quillmark& q)
{
    // The position is the divisor, so the bar must stand at 1 or more. Painting and hit testing
    // share this width and must keep doing so.
    return roundEven(q.CustomImg24.designWidth() / double(q.CustomBar.position()));
}

void paintCell(Quillmark& q, int i)
{
    QImage image = q.CustomImg24.image();
    // The existing image is painted over so that the other cells survive; one of the wrong size is
    // replaced by a blank one.
    if (image.size() != QSize(q.CustomImg24.designWidth(), q.CustomImg24.designHeight()))
        image = BlankPreview(q.CustomImg24.designWidth(), q.CustomImg24.designHeight());
    const int n = q.CustomBar.position();
    const int cw = cellWidth(q);
    // The last cell absorbs the rounding: seven cells on 200 pixels are 29 wide, and the seventh
    // runs from 174 to 200 instead of 203.
    const int right = i == n ? image.width() : cw * i;
    FillPatch(image, cw * (i - 1), 0, right, image.height(), q.PersonalColours[std::size_t(i)]);
    q.CustomImg24.setImage(image);
}

// The palette picture: white, with a black-outlined square per personal colour.
QImage palettePicture(const Quillmark& q, std::vector<QRgb>* colours)
{
    const int n = q.CustomBar.position();
    *colours = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    // White and black come first, so personal colour i has table index i + 1. fillPaletteTable
    // skips those two when it reads a palette.
    for (int i = 1; i <= n; ++i) {
        const std::uint32_t c = q.PersonalColours[std::size_t(i)];
        colours->push_back(qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    }
    // Each square is 24 pixels with gaps of 4 around it: three colours give a width of 88, with
    // squares at 4, 32 and 60.
    QImage picture(28 * n + 4, 32, QImage::Format_Indexed8);
    picture.setColorTable(QList<QRgb>(colours->begin(), colours->end()));
    picture.fill(0);
    for (int i = 0; i < n; ++i) {
        const int left = 28 * i + 4;
        for (int y = 4; y < 28; ++y)
            for (int x = left; x < left + 24; ++x) {
                const bool outline = y == 4 || y == 27 || x == left || x == left + 23;
                // Here i starts at 0, so square 0 takes table entry 2, which is
                // PersonalColours[1].
                picture.setPixel(x, y, outline ? 1u : uint(2 + i));
            }
    }
    return picture;
}

} // namespace

void ShowCustomColourCount(Quillmark& q)
{
    q.Label14.setText(QStringLiteral("%1: %2").arg(q.lang.interface(189)).arg(q.CustomBar.position()));
}

void CreateCustomColors(Quillmark& q, Control* sender)
{
    (void)sender;
    // With CBDual on, ChooseWordColour would take the colours by word source, so it is cleared
    // before the redraw below.
    q.CBDual.setChecked(false);
    const int n = q.CustomBar.position();
    ShowCustomColourCount(q);
    // A new count changes the cell width, so the old cells cannot be kept.
    q.CustomImg24.setImage(BlankPreview(q.CustomImg24.designWidth(), q.CustomImg24.designHeight()));
    for (int i = 1; i <= n; ++i) {
        // Separate statements fix the order of the draws; inside one expression C++ would leave it
        // open.
        const int red = q.Random(255);
        const int green = q.Random(255);
        const int blue = q.Random(255);
        q.PersonalColours[std::size_t(i)] =
            std::uint32_t(red) | (std::uint32_t(green) << 8) | (std::uint32_t(blue) << 16);
        paintCell(q, i);
    }
    if (q.CustomBox2.checked())
        RedrawTagloom(q, nullptr);
}

void ModifyColors(Quillmark& q, int x)
{
    const int n = q.CustomBar.position();
    const int cw = cellWidth(q);
    int cell = 0;
    // Both comparisons are strict: with cells 29 wide, x = 29 hits nothing and x = 30 hits cell 2.
    // Cells count from 1, which leaves 0 for no hit.
    for (int i = 1; i <= n; ++i)
        if (cw * (i - 1) < x && x < cw * i)
            cell = i;
    if (cell == 0)
        return;
    const auto chosen = q.host().colourDialog(q.PersonalColours[std::size_t(cell)]);
    if (!chosen)
        return;
    const std::uint32_t c = *chosen & 0xFFFFFFu;
    q.PersonalColours[std::size_t(cell)] = c == kWhite ? kAlmostWhite : c;
    paintCell(q, cell);
}

bool SaveCustomPalette(Quillmark& q)
{
    const auto answer =
        q.host().inputDialog(q.lang.interface(184), q.lang.interface(185), QStringLiteral("MyColourSet"));
    if (!answer)
        return false;
    const QString name = answer->trimmed();
    // The name becomes part of a path, so separators and a leading dot, which covers "..", are
    // refused.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) {
        MessageDlg(q, QStringLiteral("\"%1\" cannot be the name of a palette file.").arg(name), MessageKind::Error,
                   MessageButtons::Ok);
        return false;
    }
    const QString path = ProgramFolders::join(q.folders.ColoursFolder, name + QStringLiteral(".gif"));
    if (QFileInfo::exists(path)) {
        const QString text = q.lang.interface(186) + QStringLiteral(" \"") + name + QStringLiteral("\" ") +
                             q.lang.interface(187) + u'\r' + q.lang.interface(188);
        if (MessageDlg(q, text, MessageKind::Confirmation, MessageButtons::YesNo) != PressedButton::Yes)
            return false;
    }
    std::vector<QRgb> colours;
    const QImage picture = palettePicture(q, &colours);
    QString error;
    if (!writeGif(path, picture, colours, &error)) {
        ReportSaveFailure(q, error);
        return false;
    }
    // Replacing a file must not list its name twice.
    if (q.GifColorBox.indexOf(name) < 0)
        q.GifColorBox.addItem(name);
    return true;
}

} // namespace qm
