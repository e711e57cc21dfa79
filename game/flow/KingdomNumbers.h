#pragma once
// The kingdom's numbers on the game screen: the day number, the three counters (plain
// decimals, no shortening), the story's name and the day bar's target. The game screen owns one
// over its own labels, which the references below read at each Show.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"
#include "game/kingdom/KingdomStat.h"

class FillImageProgressbar;

class KingdomNumbers {
public:
    struct Labels {
        engine::Ref<engine::RichText>& day;
        engine::Ref<engine::RichText>& gold;
        engine::Ref<engine::RichText>& happiness;
        engine::Ref<engine::RichText>& people;
        engine::Ref<engine::RichText>& story;  // keeps its text while the kingdom has no story
        engine::Ref<FillImageProgressbar>& dayBar;
    };

    explicit KingdomNumbers(Labels labels) : labels_(labels) {}

    void Show(const KingdomStat& kingdom);

private:
    Labels labels_;
    std::string storyShown_;  // so a kingdom with no story shows the last name in today's language
};
