/*
 * Checks the arithmetic behind a video without making one: how many frames a plan draws and holds,
 * the time of a drawn frame, and the size and time texts. The panel tests then check that choosing
 * a type or filling the codec list keeps the boxes, the frame size and the codec codes in step.
 */
#include "core/output/video_plan.h"
#include "support/quillmark_fixture.h"

namespace qm::test {
namespace {

TEST(VideoPlan, FramesOfAFiveSecondVideo)
{
    const VideoPlan both = MakeVideoPlan(24, 5, true, true, 0, 0);
    EXPECT_EQ(both.lastFrame, 120);
    EXPECT_EQ(both.firstFrameCopies, 7);
    EXPECT_EQ(both.lastFrameCopies, 19);
    EXPECT_EQ(both.totalFrames(), 147);
    EXPECT_EQ(both.totalTime, 2400);
    EXPECT_EQ(MakeVideoPlan(24, 5, false, false, 0, 0).totalFrames(), 121);
    EXPECT_EQ(MakeVideoPlan(4, 5, false, false, 0, 0).totalFrames(), 21) << "test mode: w_frame_000 to 020";
    // At 25 frames per second, 3 s give frames 0 to 75, so 76 are drawn. The lead in adds 2 × 25 =
    // 50 copies and 0.3 × 25 = 7.5, rounded to 8; the lead out adds 0.8 × 25 = 20 and 1 × 25, 179
    // in all.
    EXPECT_EQ(MakeVideoPlan(25, 3, true, true, 2, 1).totalFrames(), 76 + 50 + 8 + 20 + 25);
}

TEST(VideoPlan, LeadInSlowsTheStart)
{
    // The slow start leaves the last frame at 2398, just short of the 2400 it reaches without a
    // lead in.
    const struct {
        int k;
        int t;
    } kCases[] = {{0, 0}, {48, 480}, {120, 2398}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(VideoFrameTime(c.k, 24, true), c.t);
    }
    EXPECT_EQ(VideoFrameTime(120, 24, false), 2400) << "without a lead in the last frame is the finished picture";
}

TEST(VideoPlan, SizeEstimateAndTimeText)
{
    EXPECT_EQ(VideoSizeEstimate(1600, 900, 24, 5, true, true), " Estimated video size: 8.0 - 602 MB");
    // The input counts 100-ns units, so 52000000 is 5.2 s, shown as minutes, seconds and
    // hundredths.
    EXPECT_EQ(VideoTimeText(52000000), "00.05,20");
    EXPECT_EQ(VideoTimeText(610500000), "01.01,05");
    EXPECT_EQ(VideoTimeText(0), "00.00,00");
}

TEST(VideoPlan, FrameSizeLists)
{
    const struct {
        int type;
        size_t count;
        QSize byDefault;
    } kCases[] = {{0, 30, {800, 600}}, {1, 21, {1600, 900}}, {2, 5, {2560, 1600}}, {3, 5, {2560, 1440}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.type);
        const std::vector<QSize> sizes = VideoFrameSizes(c.type);
        ASSERT_EQ(sizes.size(), c.count);
        // The default sits four fifths down the list: 0.8 × 21 = 16.8 picks index 17, and 0.8 × 5
        // = 4 picks the last of five.
        const size_t chosen = static_cast<size_t>(std::nearbyint(0.8 * static_cast<double>(c.count)));
        EXPECT_EQ(sizes[chosen], c.byDefault);
    }
}

class VideoPanelTest : public QuillmarkFixture {};

TEST_F(VideoPanelTest, TypeChangeRefillsTheSizesAndTheEstimate)
{
    q().CBShuffle.setChecked(true);
    q().VideoTypeBox.setItemIndex(0);
    EXPECT_EQ(q().VideoSizesBox.count(), 30);
    EXPECT_EQ(q().VideoSizesBox.text(), "800 x 600");
    EXPECT_EQ(q().VideoWidth, 800);
    EXPECT_EQ(q().VideoHeight, 600);
    q().VideoTypeBox.setItemIndex(3);
    EXPECT_EQ(q().VideoWidth, 2560);
    EXPECT_EQ(q().VideoHeight, 1440);
    EXPECT_TRUE(q().DataPanel.text().startsWith(" Estimated video size:"));
}

TEST_F(VideoPanelTest, CodecListEndsWithUncompressed)
{
    FillCodecList(q());
    ASSERT_GE(q().CodecBox.count(), 2);
    EXPECT_EQ(q().CodecBox.item(q().CodecBox.count() - 1), "Uncompressed");
    // Both lists share one index, so unequal lengths would pair a name with the wrong code.
    ASSERT_EQ(q().CodecFourccs.size(), q().CodecBox.count());
    EXPECT_EQ(q().CodecFourccs.first(), "MJPG");
    EXPECT_EQ(q().CodecFourccs.last(), "");
    // The order of preference: Motion JPEG, MPEG-4 under the Xvid code, FFV1, HuffYUV.
    int previous = -1;
    for (const char* code : {"MJPG", "XVID", "FFV1", "HFYU"}) {
        const int at = static_cast<int>(q().CodecFourccs.indexOf(QLatin1String(code)));
        if (at < 0)
            continue; // not installed here
        EXPECT_GT(at, previous) << code;
        previous = at;
    }
    for (int i = 0; i + 1 < q().CodecBox.count(); ++i) {
        EXPECT_EQ(q().CodecFourccs[i].size(), 4) << i;
        EXPECT_FALSE(q().CodecBox.item(i).isEmpty()) << i;
    }
}

} // namespace
} // namespace qm::test
