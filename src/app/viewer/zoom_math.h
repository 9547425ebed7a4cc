#pragma once

#include <QSize>

namespace qm {

// The zoom ratio at which a picture of `picture` pixels fits a viewer of
// `client` pixels, with a 2 % margin: min(w ratio, h ratio) x 0.98. 0 for an
// empty picture or viewer.
double FitZoomRatio(QSize picture, QSize client);

// The zoom bar position (percent) of a ratio: round(ratio x 100), halves to
// even, kept within the bar's 5 to 200.
int ZoomBarPosition(double ratio, int minimum = 5, int maximum = 200);

} // namespace qm
