#pragma once
// One offer of a reward for watching an advertisement, or one item of the shop.
#include <cstdint>
#include <string>

#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldTable.h"

enum class RewardAdType : std::int32_t { Pet = 0, Gold = 1, People = 2, Happy = 3, KinhLup = 4, Diamond = 5 };

ENGINE_ENUM_NAMES(RewardAdType, Pet, Gold, People, Happy, KinhLup, Diamond)

struct RewardAdData {
    RewardAdType rewardAdType = RewardAdType::Pet;
    std::string imagePrefabPath;  // the picture shown for the offer (for a pet, its look)
    std::string displayText;
    std::int32_t amount = 0;
    std::string id;          // the shop's item id; empty for the reward offers
    std::int32_t price = 0;  // in diamonds; 0 for the reward offers
    ENGINE_FIELDS(RewardAdData, rewardAdType, imagePrefabPath, displayText, amount, id, price)
};
