#include "game/kingdom/UserData.h"

namespace {
template <class T>
bool SameShared(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}
}  // namespace

bool SameUserData(const UserData& a, const UserData& b) {
    return SameShared(a.kingdomStat, b.kingdomStat) && SameShared(a.specialEvent, b.specialEvent) &&
           a.userid == b.userid && a.username == b.username && a.usertoken == b.usertoken &&
           a.gold == b.gold && a.diamond == b.diamond && a.playtime == b.playtime &&
           a.isVipMember == b.isVipMember && a.currentPet == b.currentPet && a.boughtItems == b.boughtItems;
}
