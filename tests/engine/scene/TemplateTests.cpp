/*
 * Checks how XML templates become live nodes, using two small component types registered only for
 * these tests. The fixture adds a theme and a Post template as in-memory files, and each test adds
 * further files or passes its XML straight to Instantiate. The tests then read the resulting
 * components to see how references were bound, which of style and attribute won, and whether
 * copies stay apart. The last two look at errors: those thrown while instantiating, and those
 * collected by CheckAllAssets without instantiating anything themselves.
 */
#include "engine/assets/CheckAssets.h"
#include "engine/assets/TypeRegistry.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Lamp : Component {
    Color color;
    FloatRange flicker;
    DESCRIBE(Lamp, (Component), color, flicker)
};

// Covers the kinds of field that refer to something else: a direct reference, references inside a
// list of structs, and a prefab. Row needs its own DESCRIBE for delay and lamp to be set from an
// item tag.
struct Switchboard : Component {
    struct Row {
        int delay = 0;
        Ref<Lamp> lamp;
        DESCRIBE(Row, (), delay, lamp)
    };

    // Templates write this name without the underscore. When the attribute is absent, the lamp is
    // looked up by the id mainLamp, and finding none is an error; an empty attribute leaves the
    // reference empty on purpose.
    Ref<Lamp> _mainLamp;
    std::vector<Row> rows;
    Prefab<Lamp> spare;
    bool sawLampOnAwake = false;

    // Keeps what was true at this moment, since a reference bound after Awake would look just the
    // same to a test that checks it later.
    void Awake() override { sawLampOnAwake = bool{_mainLamp}; }
    DESCRIBE(Switchboard, (Component), _mainLamp, rows, spare)
};

class TemplateTest : public Testing::EngineTest {
protected:
    TemplateTest() {
        // As an element, Lamp is a tag that makes a node of its own with a Lamp on it. Switchboard
        // is a plain component and lands on the node its tag is written in.
        TypeRegistry::Get().AddElement<Lamp>("Lamp");
        TypeRegistry::Get().AddComponents<Switchboard>();
        // Colours may name other colours, so the style's "alarm 0.5" goes from alarm to red to
        // #f00 and then takes alpha 0.5, giving {1, 0, 0, 0.5}.
        AddAssetFile("theme.json", R"({"colors": {"red": "#f00", "alarm": "red"},
            "styles": {"Lamp": {"default": {"flicker": [1, 2]}, "alarm": {"color": "alarm 0.5"}}}})");
        // The slot marks where children written inside an Include go: under arm, not under the
        // root of Post.
        AddAssetFile("Post.xml", R"(<Node><Switchboard/><Lamp id="mainLamp"/><Node id="arm" slot="true"/></Node>)");
    }
};

TEST_F(TemplateTest, BindsReferencesAndAppliesStylesBeforeAwake) {
    const Ref<Node> root = Instantiate(R"(
        <Node layer="Ball">
          <Switchboard><rows><item delay="3" lamp="side"/></rows></Switchboard>
          <Lamp id="mainLamp" flicker="3 4" style="alarm" position="1 2 3"/>
          <Lamp id="side" active="false"/>
        </Node>)");
    const Ref<Switchboard> board = root->GetComponent<Switchboard>();
    EXPECT_TRUE(board->sawLampOnAwake);
    EXPECT_EQ(board->_mainLamp->color, (Color{1, 0, 0, 0.5f}));
    // The lamp's own attribute beats the 1 to 2 of the default style, which the side lamp below
    // still gets.
    EXPECT_EQ(board->_mainLamp->flicker, (FloatRange{3, 4}));
    EXPECT_EQ(board->_mainLamp->GetNode().GetPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(board->_mainLamp->GetNode().layer, Layer::Named("Ball"));
    EXPECT_EQ(board->rows.at(0).delay, 3);
    EXPECT_EQ(board->rows.at(0).lamp->flicker, (FloatRange{1, 2}));
    // An inactive lamp can be bound like an active one.
    EXPECT_FALSE(board->rows.at(0).lamp->IsActiveAndEnabled());
}

TEST_F(TemplateTest, EveryInstanceGetsItsOwnCopyOfWhatTheTextSays) {
    AddAssetFile("Red.xml", R"(<Lamp color="red" flicker="1 2"/>)");
    AddAssetFile("Dim.xml", R"(<Include template="Red" color="red 0.5"/>)");
    const Template& red = Assets::Get<Template>("Red");
    const Ref<Lamp> first = red.Instantiate()->GetComponent<Lamp>();
    // Changes only this instance. If instances shared their values with the template, the second
    // lamp would come out blue.
    first->color = Color{0, 0, 1, 1};
    const Ref<Lamp> second = red.Instantiate()->GetComponent<Lamp>();
    EXPECT_EQ(second->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(second->flicker, (FloatRange{1, 2}));
    EXPECT_EQ(Assets::Get<Template>("Dim").Instantiate()->GetComponent<Lamp>()->color, (Color{1, 0, 0, 0.5f}));
    // Asked again after Dim was built, because Dim overrides the colour of the very nodes that Red
    // describes.
    EXPECT_EQ(red.Instantiate()->GetComponent<Lamp>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(TemplateTest, EachIncludeHasItsOwnIdsAndCanBeOverridden) {
    const Ref<Node> root = Instantiate(R"(
        <Node>
          <Include template="Post" id="left" mainLamp.color="red"><Node id="sign"/></Include>
          <Include template="Post" id="right"><Switchboard mainLamp="left.mainLamp"/></Include>
          <Include template="Post" id="plain"/>
        </Node>)");
    const auto boards = root->GetComponentsInChildren<Switchboard>();
    // Three and not four: the Switchboard tag inside the second Include sets fields of the one
    // Post already has.
    ASSERT_EQ(boards.size(), 3U);
    EXPECT_EQ(boards[0]->_mainLamp->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(boards[1]->_mainLamp, boards[0]->_mainLamp);
    EXPECT_EQ(boards[2]->_mainLamp->color, Color::White);
    EXPECT_EQ(root->Find("sign")->GetParent()->name, "arm");
}

// Included nodes are shared between the templates that include them, so an override must change only its own copy
// and every copy must still bind to the nodes of its own include.
TEST_F(TemplateTest, IncludesOfIncludesKeepTheirOwnNodesAndOverrides) {
    AddAssetFile("Pair.xml", R"(<Node>
        <Include template="Post" id="a"/><Include template="Post" id="b" mainLamp.color="red"/></Node>)");
    const Ref<Node> root = Instantiate(R"(
        <Node><Include template="Pair"/><Include template="Pair" id="p" b.mainLamp.color="red 0.5"/></Node>)");
    const auto boards = root->GetComponentsInChildren<Switchboard>();
    // Two Pairs of two Posts each, in document order: a and b of the first Pair, then a and b of
    // the second. Only index 3 is reached by the override b.mainLamp.color on p.
    ASSERT_EQ(boards.size(), 4U);
    for (const Ref<Switchboard>& board : boards)
        EXPECT_EQ(board->_mainLamp->GetNode().GetParent(), &board->GetNode());
    EXPECT_EQ(boards[0]->_mainLamp->color, Color::White);
    EXPECT_EQ(boards[1]->_mainLamp->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(boards[3]->_mainLamp->color, (Color{1, 0, 0, 0.5f}));
    // A fresh Pair still has the full alpha of its own file, so the 0.5 given to p did not leak
    // into the shared template.
    EXPECT_EQ(Assets::Get<Template>("Pair").Instantiate()->GetComponentsInChildren<Switchboard>()[1]->_mainLamp->color,
              (Color{1, 0, 0, 1}));
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine) {
    // Each pair holds a faulty line and the start of the message expected after the file and line.
    // An empty message checks the position alone. In the spare case, mainLamp="" is needed so that
    // the missing lamp is not reported first.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Lump/>)", "unknown tag <Lump>"},
        {R"(<Lamp colour="red"/>)", "colour: unknown field"},
        {R"(<Lamp color="mauve"/>)", "color: unknown colour 'mauve'"},
        {R"(<Lamp flicker="1 2 3"/>)", "flicker: expected 2 values"},
        {R"(<Lamp style="calm"/>)", "the theme has no style 'calm'"},
        {R"(<Lamp id="a"/><Lamp id="a"/>)", "the id 'a' is used twice"},
        {R"(<Switchboard/>)", "mainLamp: found no Lamp"},
        {R"(<Switchboard mainLamp="" spare="Post"/>)", "spare: the root of 'Post' has no Lamp"},
        {R"(<Include template="../Post"/>)", "there is no Template named"},
        {R"(<Lamp></Node>)", ""},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT([&] { Instantiate(fmt::format("<Node>\n\n{}\n</Node>", line)); },
                    ThrowsMessage<AssetError>(HasSubstr(fmt::format(".xml:3: {}", problem))));
    }
}

TEST_F(TemplateTest, CheckingFindsBrokenTemplatesThatNobodyHasUsed) {
    AddAssetFile("Loop.xml", R"(<Include template="Loop"/>)");
    AddAssetFile("Unbound.xml", R"(<Node><Switchboard/></Node>)");
    // A superset, so that problems found in other assets do not fail this test.
    EXPECT_THAT(CheckAllAssets(),
                testing::IsSupersetOf({HasSubstr("'Loop' includes itself"), HasSubstr("Unbound.xml:1: mainLamp")}));
}

} // namespace
