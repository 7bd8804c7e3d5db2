/*
 * Feeds simulated pointer input through whole engine frames and checks which element receives it.
 * tap() runs one frame for the press and one for the release, and the buttons append their names
 * to clicks_, so the vector shows both who was clicked and in what order. TouchField records raw
 * down and up events in its own log. Positions are offsets from kCentre, since elements here are
 * anchored to the middle of their parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace {

using pltest::UiFixture;

// Screen centre; the canvas maps one unit to one pixel in this fixture.
constexpr glm::vec2 kCentre{540, 960};

// A full-screen field that takes presses and releases, as a touch area under the buttons does.
class TouchField final : public pl::Component, public pl::IPointerDownHandler, public pl::IPointerUpHandler {
public:
    // Logs the name of the object recorded as pressed, so pointerPress must already be set when
    // this handler runs.
    void OnPointerDown(pl::PointerEventData& e) override { log.push_back("down " + e.pointerPress->name()); }
    void OnPointerUp(pl::PointerEventData&) override { log.push_back("up"); }
    std::vector<std::string> log;
};

class RoutingTest : public UiFixture {
protected:
    // The listener holds clicks by reference, so the vector must outlive the button, while name is
    // copied into it. The button measures 300x200 around at, so it reaches 150 units sideways and
    // 100 up and down.
    pl::Button& button(const std::string& name, pl::Transform& parent, glm::vec2 at, std::vector<std::string>& clicks) {
        pl::Button& b = pl::Ui::createButton(name, parent, {300, 200}, name, glm::vec4(1));
        b.getComponent<pl::RectTransform>()->setAnchoredPosition(at);
        b.onClick.addListener([&clicks, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks_;
};

TEST_F(RoutingTest, ClickGoesToTheTopmostElementOnly) {
    // Under spans x -150..150 and Over spans -50..250, so 50 lies in both and -120 only in Under.
    // A y of 300 is above both.
    button("Under", root(), {0, 0}, clicks_);
    button("Over", root(), {100, 0}, clicks_);  // later sibling: drawn on top
    tap(kCentre + glm::vec2(50, 0));            // where both overlap
    tap(kCentre + glm::vec2(-120, 0));          // only the one underneath
    tap(kCentre + glm::vec2(0, 300));           // nothing
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(RoutingTest, BlockingGroupStopsClicksUnlessItLetsRaycastsThrough) {
    button("Play", root(), {0, 0}, clicks_);
    pl::Image& panel = pl::Ui::createImage("Overlay", root(), {0, 0}, glm::vec4(0, 0, 0, 0.5f));
    // The panel is made with zero size; stretching it over the canvas is what puts it in front of
    // Play.
    panel.rectTransform()->stretch();
    pl::CanvasGroup& group = panel.gameObject().addComponent<pl::CanvasGroup>();
    tap(kCentre);
    EXPECT_TRUE(clicks_.empty());
    group.setAlpha(0);  // invisible but still blocking
    tap(kCentre);
    EXPECT_TRUE(clicks_.empty());
    group.setBlocksRaycasts(false);
    tap(kCentre);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Play"});
    // With the object inactive, turning blocking back on must have no effect, so this tap adds a
    // second click to Play.
    panel.gameObject().setActive(false);
    group.setBlocksRaycasts(true);
    tap(kCentre);
    EXPECT_EQ(clicks_.size(), 2u);
}

TEST_F(RoutingTest, HigherSortingOrderCanvasIsOnTopWhateverItsAge) {
    pl::Canvas& front = pl::Ui::createCanvas("Front", 5);
    button("Front", front.transform(), {0, 0}, clicks_);
    button("Back", root(), {0, 0}, clicks_);  // made later, on the canvas of order 0
    tap(kCentre);
    // Moves the canvas from order 5 to below the other one at 0, so the same tap now reaches Back.
    front.setSortingOrder(-1);
    tap(kCentre);
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(RoutingTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    pl::Button& a = button("A", root(), {-400, 0}, clicks_);
    button("B", root(), {0, 0}, clicks_);
    // A spans x -550..-250 and B -150..150, so the release is clearly off A. Neither button may
    // click, and A must still drop its pressed state.
    tap(kCentre + glm::vec2(-400, 0), kCentre);  // pressed on A, released on B
    EXPECT_TRUE(clicks_.empty());
    EXPECT_FALSE(a.isPressed());
    a.setInteractable(false);
    tap(kCentre + glm::vec2(-400, 0));
    // The button's own flag is restored so that only the group can be what stops the next tap.
    a.setInteractable(true);
    a.gameObject().addComponent<pl::CanvasGroup>().setInteractable(false);
    tap(kCentre + glm::vec2(-400, 0));
    EXPECT_TRUE(clicks_.empty());
    tap(kCentre);
    EXPECT_EQ(clicks_, std::vector<std::string>{"B"});
}

TEST_F(RoutingTest, LabelChildPassesThePressToItsButtonAndPressTintsIt) {
    pl::Button& b = button("Go", root(), {0, 0}, clicks_);
    pl::Graphic& image = *b.targetGraphic();
    // The label lies over the button's image, so once it takes raycasts it is hit first. The
    // lookup relies on createButton naming that child "Text".
    b.transform().find("Text")->gameObject().getComponent<pl::Graphic>()->setRaycastTarget(true);
    const glm::vec4 normal = image.tint();
    pl::Input::simulatePointer(true, kCentre);  // the label is hit; its parent button handles it
    runFrames(1);
    EXPECT_TRUE(b.isPressed());
    EXPECT_NE(image.tint(), normal);
    pl::Input::simulatePointer(false, kCentre);
    runFrames(1);
    EXPECT_EQ(image.tint(), normal);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Go"});
}

TEST_F(RoutingTest, DownAndUpReachTheFieldUnderButtonsOnly) {
    pl::GameObject& fieldObject = pl::Ui::createElement("Field", root(), {0, 0});
    fieldObject.getComponent<pl::RectTransform>()->stretch();
    // Fully transparent, yet the image still makes the field a raycast target.
    fieldObject.addComponent<pl::Image>().setColor(glm::vec4(0));
    TouchField& field = fieldObject.addComponent<TouchField>();
    button("Settings", root(), {0, 600}, clicks_);

    pl::Input::simulatePointer(true, kCentre);
    runFrames(1);
    EXPECT_TRUE(pl::EventSystem::current()->isPointerOverGameObject());
    // The release still goes to the field, which took the press, and the button gets no click
    // because the press did not begin on it.
    pl::Input::simulatePointer(true, kCentre + glm::vec2(0, 600));  // dragged onto the button
    runFrames(1);
    pl::Input::simulatePointer(false, kCentre + glm::vec2(0, 600));
    runFrames(1);
    EXPECT_EQ(field.log, (std::vector<std::string>{"down Field", "up"}));
    EXPECT_TRUE(clicks_.empty());

    // A press that starts on the button must not reach the field beneath, so its log stays at two
    // entries.
    tap(kCentre + glm::vec2(0, 600));
    EXPECT_EQ(field.log.size(), 2u);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Settings"});
}

TEST_F(RoutingTest, PointerOverUiOnlyWhereAnElementTakesRaycasts) {
    pl::Image& image = pl::Ui::createImage("Badge", root(), {100, 100}, glm::vec4(1));
    // The pointer only hovers here; no press is needed for the query.
    pl::Input::simulatePointer(false, kCentre);
    runFrames(1);
    EXPECT_TRUE(pl::EventSystem::current()->isPointerOverGameObject());
    image.setRaycastTarget(false);
    runFrames(1);
    EXPECT_FALSE(pl::EventSystem::current()->isPointerOverGameObject());
}

TEST_F(RoutingTest, MaskClipsHitsOfItsChildren) {
    pl::Image& window = pl::Ui::createImage("Window", root(), {200, 200}, glm::vec4(1));
    window.gameObject().addComponent<pl::Mask>();
    // The button reaches x -500..500 but its mask only -100..100, so an offset of 300 is on the
    // button yet clipped, and 50 is inside both.
    button("Inside", window.transform(), {0, 0}, clicks_).getComponent<pl::RectTransform>()->setSize({1000, 200});
    tap(kCentre + glm::vec2(300, 0));  // on the button, outside the mask: lands on nothing
    tap(kCentre + glm::vec2(50, 0));
    EXPECT_EQ(clicks_, std::vector<std::string>{"Inside"});
}

TEST_F(RoutingTest, ClickHandlerMayDestroyTheButton) {
    pl::Button& b = button("Close", root(), {0, 0}, clicks_);
    // Runs after the listener that logs the name, while onClick is still being invoked, so the
    // button is destroyed from within its own event. The second tap must then find nothing to
    // click.
    b.onClick.addListener([&b] { pl::destroy(&b.gameObject()); });
    tap(kCentre);
    tap(kCentre);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Close"});
}

}  // namespace
