// The demo scene's UI drawn offscreen: plate, label and button where its header places them.
#include "content/demo/DemoUi.h"
#include "platform/ui/DrawFixture.h"

namespace {

class DrawTest : public pltest::DrawFixture {};

TEST_F(DrawTest, DemoUiDrawsItsPlateLabelAndButton) {
    content::addDemoUi();
    draw();
    // Heights from the top of the 960 px screen, as the demo header documents.
    const auto plate = pixel(80, 960 - 80);
    EXPECT_LT(plate[0], 60);
    int lit = 0;  // the white title inside the plate
    for (int x = 120; x < 420; x += 2) lit += pixel(x, 960 - 80)[0] > 200;
    EXPECT_GT(lit, 5);
    const auto button = pixel(160, 960 - 840);
    EXPECT_GT(button[0], 200);
    EXPECT_LT(button[2], 80);
}

}  // namespace
