/*
 * Turns a fixed table of sizes into the texts offered by FontSizeBox.
 */
#include "core/state/control_set.h"

namespace qm {

QStringList fontSizeItems()
{
    // In ascending order; FontSizeBox starts at index 14, which is 56, so a size inserted before
    // it changes that start.
    static const int kSizes[] = {12,  14,  16,  18,  20,  22,  24,  26,  28,  30,  32,  36,  40,  48,  56,  64,
                                 72,  80,  96,  104, 112, 128, 144, 156, 164, 172, 184, 192, 200, 208, 216, 224,
                                 232, 244, 256, 270, 284, 300, 320, 336, 356, 370, 386, 400, 420, 436, 450, 475,
                                 495, 520, 545, 570, 600, 625, 660, 690, 725, 760, 800, 840, 880, 925, 970, 1000};
    QStringList items;
    for (int s : kSizes)
        items.append(QString::number(s));
    return items;
}

} // namespace qm
