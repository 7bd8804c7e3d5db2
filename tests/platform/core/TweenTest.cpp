/*
 * Checks animations that change object values over frames, and the easing functions that shape
 * them. Each tween test creates its own object, starts a tween, runs frames of 0.02 s and looks at
 * the value and at how often the completion callback ran. Handles are kept where a tween is killed
 * or asked whether it is still active. The easing case at the end evaluates curves directly and
 * needs no engine.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "support/EngineFixture.h"

namespace {

using TweenTest = pltest::EngineFixture;

TEST_F(TweenTest, MoveCompletesWithCallbackAtTheEnd) {
    auto& go = pl::GameObject::create("t");
    int completed = 0;
    // Linear is set because the default ease, OutQuad, would be at 7.5 halfway. Here 25 frames are
    // 0.5 s, half the duration, so x is 5.
    pl::Tween::move(go.transform(), {10, 0, 0}, 1.0f).setEase(pl::Ease::Linear).onComplete([&] { ++completed; });
    runFrames(25);
    EXPECT_NEAR(go.transform().position().x, 5, 1e-3);
    runFrames(25);
    EXPECT_NEAR(go.transform().position().x, 10, 1e-5);
    EXPECT_EQ(completed, 1);
    // Frames past the end must not call the callback again.
    runFrames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillWithoutCompleteStopsInPlace) {
    auto& go = pl::GameObject::create("t");
    int completed = 0;
    auto h = pl::Tween::scale(go.transform(), {3, 3, 3}, 1.0f).onComplete([&] { ++completed; });
    runFrames(10);
    const float mid = go.transform().localScale().x;
    h.kill();
    runFrames(50);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, mid);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(h.isActive());

    auto k = pl::Tween::scale(go.transform(), {3, 3, 3}, 1.0f).onComplete([&] { ++completed; });
    runFrames(1);
    // Passing true jumps to the end value and calls the callback. The count of 1 comes from this
    // tween alone, as the first was killed without completing.
    k.kill(true);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayTakesStartValueWhenItBegins) {
    auto& go = pl::GameObject::create("t");
    pl::Tween::localMove(go.transform(), {0, 4, 0}, 0.5f).setDelay(0.5f).setEase(pl::Ease::Linear);
    // Moves the object after the tween was made but before its delay is over. The tween has to
    // start from this 2, not from the 0 at creation.
    go.transform().setLocalPosition({0, 2, 0});
    runFrames(25);
    EXPECT_NEAR(go.transform().localPosition().y, 2, 1e-4) << "nothing moves during the delay";
    runFrames(13);
    // 13 frames are 0.26 s of 0.5 s, so from 2 the value is about 2 + 2 * 0.52 = 3.04. Starting
    // from 0 it would be only about 2.08.
    EXPECT_GT(go.transform().localPosition().y, 2.9f);
    runFrames(20);
    EXPECT_NEAR(go.transform().localPosition().y, 4, 1e-4);
}

TEST_F(TweenTest, ShakeReturnsToItsStart) {
    auto& go = pl::GameObject::create("t");
    go.transform().setLocalPosition({1, 2, 3});
    bool moved = false;
    pl::Tween::shakePosition(go.transform(), 0.5f, {0.5f, 0.5f, 0}, 10, 90);
    // 30 frames are 0.6 s, longer than the shake, so the loop sees both the movement and the
    // return to the exact start.
    for (int i = 0; i < 30; ++i) {
        runFrames(1);
        if (glm::length(go.transform().localPosition() - glm::vec3(1, 2, 3)) > 0.05f) moved = true;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(glm::length(go.transform().localPosition() - glm::vec3(1, 2, 3)), 0, 1e-6);
}

TEST_F(TweenTest, EndlessLoopRestartsAndNeverCompletes) {
    auto& go = pl::GameObject::create("t");
    int completed = 0;
    std::vector<float> seen;
    pl::Tween::value(
        go, [] { return 0.f; }, [&](float v) { seen.push_back(v); }, 1.f, 0.1f)
        .setEase(pl::Ease::Linear)
        .setLoops(-1)
        .onComplete([&] { ++completed; });
    // 0.4 s holds about four passes of 0.1 s. Each new pass shows as a value lower than the one
    // before it.
    runFrames(20);
    EXPECT_EQ(completed, 0);
    int restarts = 0;
    for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i] < seen[i - 1]) ++restarts;
    EXPECT_GE(restarts, 3);
}

TEST_F(TweenTest, DiesWithItsTargetAndPausesWithTimeScale) {
    auto& go = pl::GameObject::create("t");
    int completed = 0;
    auto h = pl::Tween::move(go.transform(), {1, 0, 0}, 0.2f).onComplete([&] { ++completed; });
    pl::Time::setTimeScale(0);
    runFrames(20);
    EXPECT_TRUE(h.isActive());
    EXPECT_EQ(go.transform().position().x, 0);
    auto realtime = pl::Tween::move(go.transform(), {0, 1, 0}, 0.2f).setRealtime();
    // 11 frames are 0.22 s of real time, enough for a tween of 0.2 s.
    runFrames(11);
    EXPECT_FALSE(realtime.isActive()) << "a real-time tween runs while paused";
    // The first tween is still waiting in paused time when its target goes. The 20 frames at
    // normal speed would be enough to finish it, so a callback count of 0 shows that it was
    // dropped.
    pl::destroy(&go);
    runFrames(1);
    pl::Time::setTimeScale(1);
    runFrames(20);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(completed, 0);
}

TEST(EaseTest, NamedEasesHitTheirEnds) {
    for (const char* name : {"Linear", "OutQuad", "InOutSine", "OutBack", "OutBounce", "InOutElastic"}) {
        // Left unset until the name is found. ASSERT_TRUE leaves the test otherwise, so evaluate
        // never reads an unset value.
        pl::Ease e;
        ASSERT_TRUE(pl::easeFromName(name, e)) << name;
        EXPECT_NEAR(pl::evaluate(e, 0), 0, 1e-5) << name;
        EXPECT_NEAR(pl::evaluate(e, 1), 1, 1e-5) << name;
    }
    pl::Ease e;
    EXPECT_FALSE(pl::easeFromName("Wobbly", e));
    EXPECT_EQ(pl::kDefaultEase, pl::Ease::OutQuad);
    // OutQuad is 1 - (1 - t)^2, so 0.5 gives 1 - 0.25 = 0.75.
    EXPECT_NEAR(pl::evaluate(pl::Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    pl::Curve c({{0, 0}, {0.5f, 1}, {1, 0}});
    EXPECT_NEAR(c.evaluate(0.25f), 0.5f, 1e-6);
    // Past the last key the curve holds that key's value, here 0, instead of continuing its slope.
    EXPECT_NEAR(c.evaluate(2), 0, 1e-6);
}

}  // namespace
