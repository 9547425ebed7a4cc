#include "core/shell/activation.h"

#include "core/net/internet_probe.h"
#include "core/state/quillmark.h"
#include "core/text/text_reading.h"

namespace qm {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFu;

// Runs the change handler bound to a control, as a person's change would.
void runChangeHandler(Slider& slider)
{
    if (slider.onChange)
        slider.onChange(&slider);
}

void runChangeHandler(ComboBox& box)
{
    if (box.onChange)
        box.onChange(&box);
}

// The video type's handler refills the size list and selects its default entry;
// the size a loaded project chose is taken again, so the activation does not
// lose it.
void refreshVideoSizes(Quillmark& q)
{
    const int chosenSize = q.VideoSizesBox.itemIndex();
    runChangeHandler(q.VideoTypeBox);
    if (chosenSize >= 0 && chosenSize < q.VideoSizesBox.count())
        q.VideoSizesBox.setItemIndex(chosenSize);
    runChangeHandler(q.VideoSizesBox);
}

} // namespace

bool FormActivate(Quillmark& q, InternetProbe probe)
{
    if (q.FirstActivationDone)
        return false;
    if (!q.CurrentTextFile.isEmpty())
        ReadText(q, q.CurrentTextFile);
    // The bending bars share one handler; one run refreshes all three labels.
    runChangeHandler(q.BendBar1);
    runChangeHandler(q.FontSizeBox);
    refreshVideoSizes(q);
    if (q.CBEducat.checked() && q.CBEducat.onClick)
        q.CBEducat.onClick(&q.CBEducat);
    q.SaveData.setEnabled(false); // a finished run enables it again
    q.UpdateTimerEnabled = true;
    q.Panel11.setColour(kWhite);
    if (probe == InternetProbe::Start)
        StartInternetProbe(q);
    q.FirstActivationDone = true;
    return true;
}

} // namespace qm
