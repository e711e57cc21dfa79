#include "game/kingdom/UserData.h"

#include <bit>
#include <cstdint>

namespace {
// Bit for bit, so that a record holding NaN is the same as its copy.
bool SameFloat(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

template <class T>
bool SameShared(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}
}  // namespace

bool SameUserData(const UserData& a, const UserData& b) {
    return SameShared(a.kingdomStat, b.kingdomStat) && SameShared(a.specialEvent, b.specialEvent) &&
           a.userid == b.userid && a.username == b.username && a.usertoken == b.usertoken &&
           SameFloat(a.gold, b.gold) && SameFloat(a.diamond, b.diamond) && SameFloat(a.playtime, b.playtime) &&
           a.isVipMember == b.isVipMember && a.currentPet == b.currentPet && a.boughtItems == b.boughtItems;
}
