/*
 * Builds a canvas with a title plate and a button that writes a log line when clicked, and returns
 * the canvas so that the caller can add to it.
 */
#include "content/demo/DemoUi.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {

pl::Canvas& addDemoUi() {
    pl::Canvas& canvas = pl::Ui::createCanvas("DemoCanvas");
    pl::Image& plate = pl::Ui::createImage("TitlePlate", canvas.transform(), {800, 160}, {0.08f, 0.09f, 0.12f, 0.85f},
                                           pl::SpriteFactory::roundedRect(96, 96, 40));
    pl::RectTransform& plateRect = *plate.rectTransform();
    plateRect.setAnchors({0.5f, 1}, {0.5f, 1});
    plateRect.setPivot({0.5f, 1});
    // With anchor and pivot both at the top centre, the offset is the gap between the screen's
    // edge and the plate's: 80 units, which is 40 pixels on a 540x960 screen.
    plateRect.setAnchoredPosition({0, -80});
    pl::Text& title = pl::Ui::createText("Title", plate.transform(), {800, 160}, "PUNCHLINE", 96);
    // Fills the plate, replacing the size given at creation, so the title follows the plate if
    // that is resized.
    title.rectTransform()->stretch();
    title.setWrap(false);

    pl::Button& button =
        pl::Ui::createButton("PunchButton", canvas.transform(), {500, 200}, "Punch!", {0.96f, 0.55f, 0.12f, 1});
    pl::RectTransform& buttonRect = *button.getComponent<pl::RectTransform>();
    buttonRect.setAnchors({0.5f, 0}, {0.5f, 0});
    buttonRect.setPivot({0.5f, 0});
    buttonRect.setAnchoredPosition({0, 140});
    button.onClick.addListener([] { pl::Log::line("Demo button clicked"); });
    return canvas;
}

}  // namespace content
