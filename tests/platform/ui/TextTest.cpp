/*
 * Checks text measuring, wrapping and alignment through line counts, preferred sizes and the
 * extent of the glyph mesh, and UTF-8 decoding on its own. The label is 600x300 at font size 50,
 * and mesh positions are relative to its centre, so the rect spans x -300..300 and y -150..150.
 * The label tests need the default font and are skipped without it; the decoding test does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using pl::TextAnchor;

// Starts inverted so that the first vertex sets both ends. Without glyphs min stays above max.
struct Bounds {
    glm::vec2 min{1e9f}, max{-1e9f};
};

class TextTest : public pltest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Skipping in SetUp also keeps the test body from running, so text_ is not used while
        // null.
        if (!pl::Font::defaultFont()) GTEST_SKIP() << "DejaVu Sans is not installed";
        text_ = &pl::Ui::createText("Label", root(), {600, 300}, "", 50);
    }
    Bounds glyphBounds() {
        mesh_.clear();
        text_->populateMesh(mesh_, glm::vec4(1));
        Bounds b;
        for (const auto& v : mesh_) {
            b.min = glm::min(b.min, v.position);
            b.max = glm::max(b.max, v.position);
        }
        return b;
    }
    pl::Text* text_ = nullptr;
    std::vector<pl::UiVertex> mesh_;
};

TEST_F(TextTest, WidthGrowsWithSizeAndLetters) {
    text_->setText("Level 12");
    const float at50 = text_->preferredWidth();
    EXPECT_GT(at50, 100);
    text_->setFontSize(100);
    EXPECT_NEAR(text_->preferredWidth(), at50 * 2, 0.01f);
    text_->setText("WWWW");
    const float wide = text_->preferredWidth();
    text_->setText("iiii");
    EXPECT_GT(wide, text_->preferredWidth() * 2);
    text_->setText("");
    EXPECT_EQ(text_->preferredWidth(), 0);
    EXPECT_EQ(text_->lineCount(), 0);
}

TEST_F(TextTest, WrapsAtTheRectWidthAndOnNewlines) {
    text_->setText("Reward Count : 2 and some more words to wrap");
    EXPECT_GT(text_->lineCount(), 1);
    const Bounds b = glyphBounds();
    EXPECT_GE(b.min.x, -300.f);
    EXPECT_LE(b.max.x, 300.f);
    const int wrapped = text_->lineCount();
    text_->setWrap(false);
    EXPECT_EQ(text_->lineCount(), 1);
    // The rect is 600 units wide, so the single line must overflow it once wrapping is off.
    EXPECT_GT(glyphBounds().max.x - glyphBounds().min.x, 600.f);
    text_->setText("one\ntwo\nthree");
    EXPECT_EQ(text_->lineCount(), 3);
    // The font's line height belongs to its bake size, so it is scaled by 50 / kBakeSize and taken
    // once per line.
    EXPECT_NEAR(text_->preferredHeight(), 3 * pl::Font::defaultFont()->lineHeight() * 50 / pl::Font::kBakeSize, 0.01f);
    text_->setWrap(true);
    text_->setText(std::string(40, 'W'));  // one word longer than the rect breaks by letters
    EXPECT_GT(text_->lineCount(), 1);
    EXPECT_LE(glyphBounds().max.x, 300.f);
    EXPECT_GT(wrapped, 1);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    text_->setText("Tap to punch");
    struct Case {
        TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 top, 1 middle, 2 bottom
    };
    for (const Case c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 1, 1},
                         Case{TextAnchor::LowerRight, 2, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text_->setAlignment(c.anchor);
        const Bounds b = glyphBounds();
        // Glyph side bearings and the gap between the line's ascent and the capitals leave some slack.
        const float horizontal[3] = {b.min.x + 300, (b.min.x + b.max.x) * 0.5f, b.max.x - 300};
        EXPECT_NEAR(horizontal[c.column], 0, 8);
        // Each entry is the distance from the edge or centre that the row aligns to, counted
        // inwards from the top and bottom edges.
        const float vertical[3] = {150 - b.max.y, (b.min.y + b.max.y) * 0.5f, b.min.y + 150};
        // For the top and bottom rows 25 ± 25 accepts a gap of 0 to 50, so the text may not leave
        // the rect nor sit more than one font size from the edge. The middle row may be 25 off
        // either way.
        EXPECT_NEAR(vertical[c.row], c.row == 1 ? 0 : 25, 25);
    }
}

// Each call moves i past what it consumed: 1, 3, 6, then 7. The last lead byte has no
// continuation, so it yields '?' and must still advance, or a loop over the string would never
// end.
TEST(Utf8, DecodesLatinAndReplacesBrokenBytes) {
    const std::string s = "A\xC3\xA9\xE2\x82\xAC\xC3";  // A, é, €, a truncated sequence
    size_t i = 0;
    EXPECT_EQ(pl::decodeUtf8(s, i), 'A');
    EXPECT_EQ(pl::decodeUtf8(s, i), 0xE9u);
    EXPECT_EQ(pl::decodeUtf8(s, i), 0x20ACu);
    EXPECT_EQ(pl::decodeUtf8(s, i), static_cast<uint32_t>('?'));
    EXPECT_EQ(i, s.size());
}

}  // namespace
