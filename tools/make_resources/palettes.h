#pragma once

#include <QRgb>
#include <QString>

#include <vector>

// The palettes that come with the program: a name and its colours.
struct PaletteSet {
    QString name;
    std::vector<QRgb> colours;
};

std::vector<PaletteSet> paletteSets();
