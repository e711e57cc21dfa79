/*
 * Exercises a table of translated texts from raw file bytes to lookups. Load takes a language, the
 * bytes of its file and an override text; the tests compare the resulting entries, in order, and
 * the errors logged. A recurring rule is that a load or an override either goes in completely or
 * leaves the earlier entries as they were, which HoldEarlierTexts makes visible by filling the
 * table first. ApplyOverride adds to a loaded table, while Load starts from an empty one.
 */
#include "packages/mini-localization/core/LocalizationTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace {

using namespace Korvane::MiniLocalization;
using Texts = std::vector<std::pair<std::string, std::string>>;

std::string Fixture(const std::string& name) {
    // Binary mode keeps byte order marks and line ends as they are in the file. A missing file
    // gives an empty string, which Load refuses.
    std::ifstream in(std::string(VELLMORA_FIXTURES_DIR) + "/localization/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A file of one group from its entries' markup.
std::string File(const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<root>\n  <group>\n" + entries + "\n  </group>\n</root>\n";
}

class LocalizationTableTest : public ::testing::Test {
protected:
    // The echo switch is static and outlasts the test, so TearDown turns it on again.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }

    // A copy, so it can be kept across later loads; as a vector it compares order as well as
    // content.
    Texts Entries() const { return {table.Texts().begin(), table.Texts().end()}; }
    // A table already holding another language's texts, to show what a failure leaves.
    void HoldEarlierTexts() {
        ASSERT_TRUE(table.Load(SystemLanguage::English, File(R"(<t name="kept">Kept</t>)"), ""));
        log.Clear();
    }

    LocalizationTable table;
    engine::LogCapture log;
};

TEST_F(LocalizationTableTest, ReadsEntriesInOrderWithTheFirstOfAKeyWinningAndValuesCleanedUp) {
    ASSERT_TRUE(table.Load(SystemLanguage::Vietnamese, Fixture("Vietnamese.xml"), ""));
    // Values are unescaped by the XML reader and once more by the table, in a fixed order of
    // entities. Text still reading "&#38;lt;" after the reader has no "&lt;" to replace yet; it
    // turns into "&lt;" later and stays so.
    const Texts expected = {
        {"general_accept_btn", "Đồng ý"},
        {"general_cancel_btn", "Hủy"},
        {"two_lines", "Dòng một\nDòng hai"},
        {"rich", "<b>Vua</b> & dân"},  // escaped twice in the file
        {"escaped_once", "<i>"},
        {"ampersand_last", "&lt;"},  // "&#38;" is resolved after "&lt;"
        {"quotes", "\"Vâng\" 'ạ'"},
        {"nested", "Xin chào <thần dân> "},  // all text inside, CDATA included
        {"empty", ""},
    };
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[Localization] general_accept_btn  duplicate"});
}

TEST_F(LocalizationTableTest, TheOverrideReplacesAndAddsKeysAndLogsOnlyReplacements) {
    ASSERT_TRUE(table.Load(SystemLanguage::Vietnamese, Fixture("Vietnamese.xml"), Fixture("Vietnamese_override.xml")));
    EXPECT_EQ(table.GetText("general_cancel_btn"), "Thôi");
    EXPECT_EQ(table.GetText("general_accept_btn"), "Đồng ý");
    EXPECT_EQ(table.GetText("online_only"), "Mới hơn");  // a later override entry wins over an earlier one
    EXPECT_EQ(log.Count("[Localization] general_cancel_btn  had replace by online xml"), 1);
    // The file lacks this key: the first override entry adds it without an error, the second
    // replaces the first and is logged.
    EXPECT_EQ(log.Count("[Localization] online_only  had replace by online xml"), 1);
    EXPECT_EQ(log.Errors().size(), 3u);  // and the file's own duplicate

    // Laid again over the present table, which is not emptied first.
    log.Clear();
    ASSERT_TRUE(table.ApplyOverride(SystemLanguage::Vietnamese, File(R"(<t name="two_lines">x</t>)")));
    EXPECT_EQ(table.GetText("two_lines"), "x");
    EXPECT_EQ(table.GetText("online_only"), "Mới hơn");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[Localization] two_lines  had replace by online xml"});

    // An empty override is no override.
    log.Clear();
    Texts before = Entries();
    EXPECT_TRUE(table.ApplyOverride(SystemLanguage::Vietnamese, ""));
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTableTest, EveryByteOrderMarkIsRemovedAndItsEncodingRead) {
    const std::string utf8 = Fixture("Vietnamese.xml");
    ASSERT_TRUE(table.Load(SystemLanguage::Vietnamese, utf8, ""));
    const Texts expected = Entries();

    // The fixture re-encoded; code points only go up to U+1EFF, so no surrogate pairs here.
    std::u32string codePoints;
    // Decodes the UTF-8 by hand, which relies on the fixture being valid. The lead byte gives the
    // length and, masked, the top bits: for C4 90 the length is 2, C4 & 1F = 4, and (4 << 6) | 10
    // = 110 in hexadecimal, the letter Đ.
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t value = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) value = (value << 6) | (utf8[i + k] & 0x3F);
        codePoints += value;
        i += length;
    }
    // Appends each code point to the mark in `width` bytes. U+0110 in two bytes becomes 01 10
    // big-endian, with shifts 8 and 0, and 10 01 little-endian.
    auto encode = [&](std::string mark, int width, bool bigEndian) {
        for (char32_t c : codePoints)
            for (int k = 0; k < width; ++k) {
                int shift = 8 * (bigEndian ? width - 1 - k : k);
                mark += static_cast<char>((c >> shift) & 0xFF);
            }
        return mark;
    };
    // The UTF-32 LE mark begins with the bytes of the UTF-16 LE mark, so the two must be told
    // apart by the longer one. Marks with zero bytes are built with a length, as a plain literal
    // would end at the first zero.
    const std::pair<const char*, std::string> encodings[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 LE", encode("\xFF\xFE", 2, false)},
        {"UTF-16 BE", encode("\xFE\xFF", 2, true)},
        {"UTF-32 LE", encode(std::string("\xFF\xFE\0\0", 4), 4, false)},
        {"UTF-32 BE", encode(std::string("\0\0\xFE\xFF", 4), 4, true)},
    };
    for (const auto& [name, bytes] : encodings) {
        // Without this a load that took nothing in could pass on the entries of the round before.
        table.Clear();
        EXPECT_TRUE(table.Load(SystemLanguage::Vietnamese, bytes, "")) << name;
        EXPECT_EQ(Entries(), expected) << name;
    }
}

TEST_F(LocalizationTableTest, AFileThatIsNotWellFormedIsRefusedBeforeTheTableIsTouched) {
    HoldEarlierTexts();
    // The table must come through each of these with its earlier entry. An empty file is refused
    // here, whereas an empty override counts as none.
    const std::pair<const char*, std::string> broken[] = {
        {"mismatched tags", File(R"(<t name="a">A</T>)")},
        {"unclosed root", "<?xml version=\"1.0\"?><root><g><t name=\"a\">A</t></g>"},
        {"two root elements", "<?xml version=\"1.0\"?><root/><root/>"},
        {"text outside the root", "<?xml version=\"1.0\"?><root/>stray"},
        {"a declaration later on", "<!-- c --><?xml version=\"1.0\"?><root/>"},
        {"declaration only", "<?xml version=\"1.0\"?>"},
        {"empty", ""},
    };
    for (const auto& [name, text] : broken) {
        log.Clear();
        EXPECT_FALSE(table.Load(SystemLanguage::Vietnamese, text, "")) << name;
        EXPECT_EQ(Entries(), (Texts{{"kept", "Kept"}})) << name;
        ASSERT_EQ(log.Errors().size(), 1u) << name;
        EXPECT_TRUE(log.Errors()[0].starts_with("[Localization] Vietnamese language file is not well-formed XML: "))
            << log.Errors()[0];
    }
    log.Clear();
    EXPECT_FALSE(table.Load(SystemLanguage::Vietnamese, std::nullopt, ""));
    EXPECT_EQ(Entries(), (Texts{{"kept", "Kept"}}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[Localization] Vietnamese has no language file"});
}

TEST_F(LocalizationTableTest, AStructuralFaultInTheFileOrTheOverrideLeavesTheEarlierTableWhole) {
    const std::string good = File(R"(<t name="a">A</t><t name="b">B</t>)");
    struct Case {
        const char* name;
        std::string file;
        std::string override;
        std::string error;  // empty: only one error is checked for
    };
    // These are well-formed, apart from the last override, but break the rule that a group holds
    // only named entries. Each fault comes after a usable entry, so a loader that wrote while
    // reading would leave "a" behind. Positions in the messages count from 1 and include the
    // comment itself: entry, comment, entry makes it entry 2.
    const Case cases[] = {
        {"a comment in a group of the file", Fixture("structural_fault.xml"), "",
         "[Localization] Vietnamese language file: a comment where an entry belongs (entry 2 of group <popup>)"},
        {"text inside a group", File(R"(<t name="a">A</t> loose text <t name="b">B</t>)"), "", ""},
        {"an entry without name", File(R"(<t name="a">A</t><t key="b">B</t>)"), "", ""},
        {"a processing instruction", File(R"(<t name="a">A</t><?note b?>)"), "", ""},
        {"a comment in a group of the override", good, File(R"(<t name="a">A2</t><!-- x --><t name="b">B2</t>)"),
         "[Localization] Vietnamese online xml: a comment where an entry belongs (entry 2 of group <group>)"},
        {"an override that is not well-formed", good, "<root>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoldEarlierTexts();
        EXPECT_FALSE(table.Load(SystemLanguage::Vietnamese, c.file, c.override));
        EXPECT_EQ(Entries(), (Texts{{"kept", "Kept"}}));
        ASSERT_EQ(log.Errors().size(), 1u);
        if (!c.error.empty()) {
            EXPECT_EQ(log.Errors()[0], c.error);
        }
    }

    // Laid over a loaded table, a faulty override changes none of it.
    ASSERT_TRUE(table.Load(SystemLanguage::Vietnamese, good, ""));
    log.Clear();
    // A2 stands before the fault and still must not be taken.
    EXPECT_FALSE(table.ApplyOverride(SystemLanguage::Vietnamese, File(R"(<t name="a">A2</t><!-- x -->)")));
    EXPECT_EQ(Entries(), (Texts{{"a", "A"}, {"b", "B"}}));
    EXPECT_FALSE(table.ApplyOverride(SystemLanguage::Vietnamese, "<root>"));
    EXPECT_EQ(Entries(), (Texts{{"a", "A"}, {"b", "B"}}));
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Errors()[1].starts_with("[Localization] Vietnamese online xml is not well-formed XML: "));
}

TEST_F(LocalizationTableTest, TheDeclarationIsOptionalAndCommentsMaySurroundTheRoot) {
    for (const char* text : {"<root><g><t name=\"a\">A</t></g></root>",
                             "<?xml version=\"1.0\"?><!-- c --><root><g><t name=\"a\">A</t></g></root><!-- d -->",
                             "<!-- c --><?pi x?>\n<root><g><t name=\"a\">A</t></g></root>"}) {
        // The earlier entry has to be gone afterwards: a successful load replaces the table.
        HoldEarlierTexts();
        EXPECT_TRUE(table.Load(SystemLanguage::Vietnamese, text, "")) << text;
        EXPECT_EQ(Entries(), (Texts{{"a", "A"}})) << text;
        EXPECT_TRUE(log.Errors().empty()) << text;
    }
}

TEST_F(LocalizationTableTest, EncodingsWithoutAMarkAreFoundAndBrokenBytesRepaired) {
    // UTF-16 LE without a mark, found from its first "<".
    std::string utf16;
    // Each ASCII character gets a zero byte after it, so "<" is 3C 00.
    for (char c : std::string("<r><g><t name=\"a\">A</t></g></r>")) utf16 += std::string{c, '\0'};
    // Text after the root is refused elsewhere, so the load succeeds only if this half of a pair
    // is not counted as text.
    utf16 += std::string("\x3D\xD8", 2);  // a lone surrogate at the end: not a character
    ASSERT_TRUE(table.Load(SystemLanguage::Vietnamese, utf16, ""));
    EXPECT_EQ(Entries(), (Texts{{"a", "A"}}));

    // Broken UTF-8 in a key or a value becomes U+FFFD, as everything read from files does.
    ASSERT_TRUE(table.Load(SystemLanguage::Vietnamese, File("<t name=\"k\xFF\">v\xC3</t>"), ""));
    EXPECT_EQ(Entries(), (Texts{{"k\xEF\xBF\xBD", "v\xEF\xBF\xBD"}}));
}

TEST_F(LocalizationTableTest, LayoutIsFreeApartFromTheDeclarationAndTheRoot) {
    // Any element names, groups that are not elements, white space anywhere, and a reload
    // that starts from an empty table.
    HoldEarlierTexts();
    const std::string text =
        "<?xml version=\"1.0\"?>\r\n<Strings>\r\n loose text\r\n<!-- note -->\r\n<A><B name=\"k\">  v \r\n w</B></A>"
        "<C><D name=\"k2\" other=\"x\"/></C></Strings>";
    // Loose text and a comment are passed over directly under the root, though inside a group they
    // are faults. The carriage return and line feed within the value are read as one line feed,
    // and the spaces around the value are kept.
    ASSERT_TRUE(table.Load(SystemLanguage::Vietnamese, text, ""));
    EXPECT_EQ(Entries(), (Texts{{"k", "  v \n w"}, {"k2", ""}}));
}

TEST_F(LocalizationTableTest, GetTextFallsBackToTheKey) {
    ASSERT_TRUE(table.Load(SystemLanguage::Vietnamese, File(R"(<t name="">blank</t><t name="Key">Text</t>)"), ""));
    EXPECT_EQ(table.GetText("Key"), "Text");
    EXPECT_EQ(table.GetText("key"), "key");  // keys are case-sensitive
    EXPECT_EQ(table.GetText("general_accept_btn"), "general_accept_btn");
    // The table was loaded with "blank" under the empty name, yet an empty key gets itself back.
    EXPECT_EQ(table.GetText(""), "");
}

}  // namespace
