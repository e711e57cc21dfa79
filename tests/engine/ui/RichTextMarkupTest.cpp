/*
 * Parses marked-up text into runs that each have one colour, weight and size, and strips the
 * markup to get the visible text. A tag holds until its close, which brings back the look from
 * before it; what is not recognised as a tag stays in the text.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichTextMarkup.h"

using namespace engine;

namespace {

const Color WHITE = Color::White();
const Color RED = Color::FromBytes(255, 0, 0);
const Color GREEN = Color::FromBytes(0, 255, 0);

TEST(RichTextMarkup, TagsChangeTheLookOfTheirRuns) {
    const auto runs =
        RichTextMarkup::Parse("Day <b>3</b>: <color=#ff0000>-30 <size=48>gold</size></color>!", WHITE, false, 36);
    // Each change of look starts a new run. The two closing tags in a row before the exclamation
    // mark leave no empty run between them.
    const std::vector<TextRun> expected = {
        {"Day ", WHITE, false, 36}, {"3", WHITE, true, 36},   {": ", WHITE, false, 36},
        {"-30 ", RED, false, 36},   {"gold", RED, false, 48}, {"!", WHITE, false, 36},
    };
    EXPECT_EQ(runs, expected);
}

TEST(RichTextMarkup, NestedColoursReturnToTheOuterOne) {
    const auto runs = RichTextMarkup::Parse("<color=#ff0000>a<color=#00ff00>b</color>c</color>", WHITE, false, 10);
    EXPECT_EQ(runs, (std::vector<TextRun>{{"a", RED, false, 10}, {"b", GREEN, false, 10}, {"c", RED, false, 10}}));
}

struct StripCase {
    const char* raw;
    const char* visible;
};

class MarkupStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(MarkupStrip, ShowsOnlyWhatIsNotMarkup) { EXPECT_EQ(RichTextMarkup::Strip(GetParam().raw), GetParam().visible); }

// An opening tag with an unreadable value stays visible, but a closing b or color tag vanishes
// even when nothing was opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupStrip,
    ::testing::Values(StripCase{"<b>Vua</b> nói", "Vua nói"}, StripCase{"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
                      StripCase{"<i>not ours</i>", "<i>not ours</i>"},
                      StripCase{"<color=red>named</color>", "<color=red>named"},
                      StripCase{"<size=abc>x", "<size=abc>x"}, StripCase{"stray </b>close", "stray close"},
                      StripCase{"<color=#3d7f46aa>+10", "+10"}, StripCase{"unclosed <b", "unclosed <b"},
                      StripCase{"", ""}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
