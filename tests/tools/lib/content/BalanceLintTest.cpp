// The balance budget on the shipped tables, and on the same tables made too hard or too easy.
#include "tools/lib/content/BalanceLint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/lib/content/TextAssetFolder.h"

namespace {

std::vector<std::string> Warnings(const std::function<void(KingdomTables&)>& edit) {
    engine::Log::SetEcho(false);
    KingdomTables tables;
    tables.Load("vi", TextAssetFolder(std::string(VELLMORA_SOURCE_DIR) + "/resources/text").Resolver());
    engine::Log::SetEcho(true);
    edit(tables);
    LintFindings findings;
    BalanceLint::Check(tables, "text/Vellmora - Event2_vi.tsv", findings);
    EXPECT_EQ(findings.ErrorCount(), 0);
    std::vector<std::string> lines;
    for (const LintFinding& finding : findings.Sorted()) lines.push_back(finding.ToString());
    return lines;
}

void EveryAnswer(KingdomTables& tables, const std::function<void(Selection&)>& edit) {
    KingdomTables::EventList events = tables.AllEvents();
    for (KingdomEvent& e : events) {
        edit(e.selectionYes);
        edit(e.selectionNo);
    }
    tables.allEvents = std::make_shared<const KingdomTables::EventList>(std::move(events));
}

TEST(BalanceLint, WarnsWhenTheWiseKingFallsEarlyOrACarelessOneRulesLong) {
    struct Case {
        const char* what;
        std::function<void(KingdomTables&)> edit;
        std::vector<std::string> expected;  // each the start of one warning, in order
    };
    const std::string file = "text/Vellmora - Event2_vi.tsv: warning: balance: the median reign of ";
    const std::vector<Case> cases = {
        {"the shipped tables", [](KingdomTables&) {}, {}},
        {"every challenge ruinous",
         [](KingdomTables& tables) {
             for (const auto& challenge : tables.specialEvents) challenge->changeStatNumber = -1000;
         },
         {file + "the wise king is 3 days in 16 simulated reigns, below 30;"}},
        {"no answer and no challenge changes anything",
         [](KingdomTables& tables) {
             EveryAnswer(tables, [](Selection& s) { s.changeGold = s.changeHappiness = s.changePeople = 0; });
             for (const auto& challenge : tables.specialEvents) challenge->changeStatNumber = 0;
         },
         {file + "a king who always says Yes is 16 days in 16 simulated reigns, above 15;",
          file + "a king who always says No is 16 days in 16 simulated reigns, above 15;"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> warnings = Warnings(c.edit);
        ASSERT_EQ(warnings.size(), c.expected.size()) << c.what << "\n" << ::testing::PrintToString(warnings);
        for (std::size_t i = 0; i < warnings.size(); ++i)
            EXPECT_EQ(warnings[i].substr(0, c.expected[i].size()), c.expected[i]) << c.what;
    }
}

}  // namespace
