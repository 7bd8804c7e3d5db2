/*
 * Checks that object trees described in JSON, or made by registered builder functions, are
 * instantiated correctly. A small component with two references and a number stands for game
 * components; its registered reader turns the JSON fields into members. A good description must
 * give independent copies whose references are set before Awake. A bad one must yield an error
 * naming the JSON path and leave no object in the scene.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "support/EngineFixture.h"

namespace {

class Follower : public pl::Component {
public:
    pl::Ref<pl::Transform> target;
    pl::Ref<Follower> peer;
    float speed = 1;
    bool awokeWithTarget = false;
    // Records whether the reference was already set at this moment, which cannot be told from
    // outside once instantiation is over.
    void Awake() override { awokeWithTarget = static_cast<bool>(target); }
};

class TemplateTest : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Called for each "Follower" entry in a description. The fields asked for here are also
        // the ones listed when an entry has an unknown key, so speed, target and peer reappear in
        // the expected error text below.
        pl::Templates::registerComponent("Follower", [](pl::GameObject& go, pl::TemplateFields& f) {
            auto& c = go.addComponent<Follower>();
            // The second argument is used when the field is absent, as it is for the child in the
            // pair below.
            c.speed = f.number("speed", 1);
            f.ref("target", c.target);
            f.ref("peer", c.peer);
        });
    }
};

// The root refers to its child and the child back to the root, so neither could be completed
// before the other exists. A leading # marks the id of an object in the same description.
const char* kPair = R"({
  "name": "Pair", "id": "root", "tag": "Box", "layer": 7, "position": [1, 2, 3],
  "components": [{"type": "Follower", "target": "#b", "peer": "#b", "speed": 4}],
  "children": [{"name": "B", "id": "b", "position": [0, 1, 0],
                "components": [{"type": "Follower", "target": "#root", "peer": "#root"}]}]
})";

TEST_F(TemplateTest, ReferencesResolveToTheNewObjectsOfEachInstance) {
    pl::Templates::registerDescription("Prefabs/Pair", nlohmann::ordered_json::parse(kPair));
    auto first = pl::Templates::instantiate("Prefabs/Pair");
    // The second instance uses the same ids as the first. They must be looked up within the new
    // tree, or its references would lead into the first copy.
    auto second = pl::Templates::instantiate("Prefabs/Pair");
    ASSERT_TRUE(first) << first.error;
    ASSERT_TRUE(second) << second.error;
    auto* a1 = first.object->getComponent<Follower>();
    auto* a2 = second.object->getComponent<Follower>();
    pl::GameObject& b1 = *first.object->children()[0];
    // The one id "#b" serves both fields: target receives the object's transform, peer its
    // Follower component.
    EXPECT_EQ(a1->target.get(), &b1.transform());
    EXPECT_EQ(a1->peer.get(), b1.getComponent<Follower>());
    EXPECT_NE(a2->target.get(), &b1.transform()) << "the second copy points at its own child";
    EXPECT_TRUE(a1->awokeWithTarget) << "objects wake after references are set";
    EXPECT_FLOAT_EQ(a1->speed, 4);
    EXPECT_EQ(first.object->tag(), "Box");
    EXPECT_EQ(first.object->layer(), 7);
    // The child's position is local: 2 from the root plus 1 of its own gives 3.
    EXPECT_NEAR(b1.transform().position().y, 3, 1e-5);
}

TEST_F(TemplateTest, BadDescriptionsNameThePathAndLeaveNothingBehind) {
    // Pairs a faulty description with the full error text. Paths start at $ for the root and count
    // array entries from 0, so a fault in a nested object can be located.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"components": [{"type": "Nope"}]})", "$.components[0].type: unknown component type \"Nope\""},
        {R"({"components": [{"type": "Follower", "speed": "fast"}]})",
         "$.components[0].speed: expected number, got string"},
        {R"({"components": [{"type": "Follower", "target": "#ghost"}]})",
         "$.components[0].target: no object with id \"ghost\" in this template"},
        {R"({"children": [{"position": [1, 2]}]})", "$.children[0].position: expected [x, y, z] numbers"},
        {R"({"layer": 40})", "$.layer: expected integer 0-31"},
        {R"({"children": [{"colour": 1}]})",
         "$.children[0].colour: unknown key, expected one of name, id, active, tag, layer, position, rotation, "
         "scale, components, children"},
        {R"({"components": [{"type": "Follower", "sped": 4}]})",
         "$.components[0].sped: unknown key, expected one of speed, target, peer"},
    };
    for (const auto& c : cases) {
        auto r = pl::Templates::instantiateDescription(nlohmann::ordered_json::parse(c.json));
        EXPECT_FALSE(r);
        EXPECT_EQ(r.error, c.error);
    }
    // Some of these descriptions fail only after an object or component has been described
    // correctly, so partly built trees have to be taken down again.
    EXPECT_TRUE(engine().activeScene().roots().empty());
    EXPECT_FALSE(pl::Templates::instantiate("Prefabs/Missing"));
}

TEST_F(TemplateTest, RegisteredBuildersMakeFreshTrees) {
    // The builder is handed the parent given to instantiate and must attach its object itself; the
    // last check covers that hand-over.
    pl::Templates::registerBuilder("Prefabs/Built", [](pl::Transform* parent) -> pl::GameObject& {
        return pl::GameObject::create("Built", parent);
    });
    auto& holder = pl::GameObject::create("holder");
    auto r = pl::Templates::instantiate("Prefabs/Built", &holder.transform());
    ASSERT_TRUE(r);
    EXPECT_EQ(r.object->parent(), &holder);
}

}  // namespace
