/*
 * Turns a skin index into colours: the four stored colours of a table row become a full palette,
 * with the other shades computed from them, and ApplySkin gives that palette to the application.
 * The functions that take an index look it up through skinAt, so they treat a bad index alike.
 */
#include "app/window/skins.h"

#include <QApplication>
#include <QStyleFactory>

#include <array>

namespace qm {

namespace {

// Colours are 0xRRGGBB without an alpha byte; QColor(QRgb) ignores alpha and makes them opaque.
struct Skin {
    const char* name;
    QRgb window;    // window and button face
    QRgb base;      // edit fields and lists
    QRgb text;      // text on window and base
    QRgb highlight; // selection and accents
};

// Light skins first, the dark ones keep light text.
constexpr std::array<Skin, 13> kSkins{{
    {"Snow Leopard", 0xe8e8e8, 0xffffff, 0x1e1e1e, 0x3875d7},
    {"iMetal", 0xd4d6d9, 0xf7f7f7, 0x202020, 0x5a7fa8},
    {"iMetal dark", 0x3b3d40, 0x2a2b2d, 0xe6e6e6, 0x6f9fd8},
    {"Smart style", 0xeef1f5, 0xffffff, 0x1d2733, 0x2f80c2},
    {"Gamestyle", 0x2b2f36, 0x1f2227, 0xf0e6d2, 0xd08a2c},
    {"IPX", 0xdfe6ee, 0xffffff, 0x14202c, 0x1c6fb5},
    {"Optima", 0xf2efe8, 0xffffff, 0x2a2620, 0x8a6d3b},
    {"FineVector", 0xe9eef0, 0xffffff, 0x1f2a2e, 0x22897a},
    {"VisionEx", 0xdde3ea, 0xf8fafc, 0x1b2430, 0x4a6fa5},
    {"Bionix", 0xe3ecdf, 0xfbfdf9, 0x1f2b1b, 0x4d8b3a},
    {"Cooller", 0xe0eaf2, 0xfafcfe, 0x17232e, 0x2a8ec7},
    {"2010 Black", 0x2d2d30, 0x1e1e1e, 0xf1f1f1, 0x3e8ed0},
    {"Mercury", 0xe4e5e7, 0xfdfdfd, 0x222326, 0x7a8596},
}};

const Skin& skinAt(int index)
{
    // Both ends are checked: -1 and 13 give row 0, "Snow Leopard".
    if (index < 0 || index >= static_cast<int>(kSkins.size()))
        index = 0;
    return kSkins[static_cast<size_t>(index)];
}

} // namespace

QStringList SkinNames()
{
    // Keeps the table's order, so a position in this list is the index the other functions take.
    QStringList names;
    for (const Skin& s : kSkins)
        names.append(QString::fromLatin1(s.name));
    return names;
}

QColor SkinButtonFace(int index)
{
    return QColor(skinAt(index).window);
}

QPalette SkinPalette(int index)
{
    const Skin& s = skinAt(index);
    const QColor window(s.window);
    const QColor text(s.text);
    // Lightness is the mean of the largest and smallest channel: "iMetal dark", 0x3b3d40, gives
    // (64 + 59) / 2, about 61, so dark; "iMetal", 0xd4d6d9, gives about 214, so light.
    const bool dark = window.lightness() < 128;
    QPalette p(window);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, QColor(s.base));
    p.setColor(QPalette::AlternateBase, dark ? window.lighter(115) : window.lighter(104));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ToolTipBase, QColor(s.base));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dark ? text.darker(160) : text.lighter(250));
    p.setColor(QPalette::Highlight, QColor(s.highlight));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(s.highlight));
    p.setColor(QPalette::Light, window.lighter(dark ? 140 : 115));
    p.setColor(QPalette::Midlight, window.lighter(dark ? 120 : 107));
    p.setColor(QPalette::Mid, window.darker(dark ? 115 : 125));
    p.setColor(QPalette::Dark, window.darker(dark ? 140 : 160));
    p.setColor(QPalette::Shadow, window.darker(dark ? 200 : 250));
    // Disabled text moves toward the background: on a light skin 0x1e1e1e has the value 30, which
    // lighter(300) triples to 90.
    const QColor disabled = dark ? text.darker(180) : text.lighter(300);
    // Must follow the calls above, because setColor without a group sets the disabled group as
    // well.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

void ApplySkin(int index)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // Set after the style, since changing the style may reset the palette.
    QApplication::setPalette(SkinPalette(index));
}

} // namespace qm
