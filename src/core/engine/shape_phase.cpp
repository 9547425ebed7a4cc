#include "core/engine/canvas_grid.h"
#include "core/engine/generation_run.h"
#include "core/engine/picture_runs.h"
#include "core/engine/placement_search.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"

#include <stdexcept>

namespace qm {

void RunShapePhase(Quillmark& q)
{
    q.RunMode = 2;
    OpenProgress(q, q.lang.messages(10), q.WordAmount);
    SetProgressDetail(q, q.lang.messages(11) + QStringLiteral("..."));
    q.StatusPanel.setText(q.lang.interface(60) + QStringLiteral("..."));
    SetGauge(q, 2);
    RunCaught(q, [&q] {
        // The canvas is read back by StartCanvas; the grid file only documents
        // the state the second phase started from.
        QString error;
        if (!SaveWorkBitmap(WorkPictureFile(q), q.CanvasBitmap, &error) ||
            !SaveWorkBitmap(q.folders.WorkFolder + QStringLiteral("/prob32~.bmp"), q.OccupancyGrid, &error))
            throw std::runtime_error(error.toStdString());
        PrepareCanvas(q);
        PlaceWords(q);
    });
}

} // namespace qm
