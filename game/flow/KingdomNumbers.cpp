/*
 * Copies the kingdom's state to whichever labels are present, skipping the missing ones, and
 * remembers the last story named.
 */
#include "game/flow/KingdomNumbers.h"

#include <string>

#include "game/kingdom/Constants.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/scene/FillImageProgressbar.h"
#include "game/kingdom/Saturating.h"

namespace {

constexpr int DAY_QUESTIONS = Constants::DAY_QUESTION_COUNT + Constants::NIGHT_QUESTION_COUNT;

std::string StoryName(const std::string& code) { return LocalizedFormat::Text("UI_Story_" + code, code); }

}  // namespace

void KingdomNumbers::Show(const KingdomStat& k) {
    // Days count from 0 and show from 1; at the top of the range the sum stays there instead of
    // overflowing.
    if (labels_.day) labels_.day->text = std::to_string(SaturatingAdd(k.dayCount, 1));
    if (labels_.gold) labels_.gold->text = std::to_string(k.gold);
    if (labels_.happiness) labels_.happiness->text = std::to_string(k.happiness);
    if (labels_.people) labels_.people->text = std::to_string(k.people);
    if (k.currentStory && !k.currentStory->empty()) storyShown_ = *k.currentStory;
    if (labels_.story && !storyShown_.empty()) labels_.story->text = StoryName(storyShown_);
    // Counts the question under way: 2 morning and 0 night questions give 3 / DAY_QUESTIONS. The
    // cast keeps the fraction.
    if (labels_.dayBar)
        labels_.dayBar->fillTarget = static_cast<float>(k.morningCount + k.nightCount + 1) / DAY_QUESTIONS;
}
