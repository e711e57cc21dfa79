/*
 * Forwards calls to the callbacks last published; those it invokes itself are tested first, since
 * an empty std::function throws when called.
 */
#include "game/kingdom/KingdomInPlay.h"

#include <utility>

void KingdomInPlay::Publish(Needs needs) { needs_ = std::move(needs); }

std::shared_ptr<KingdomStat> KingdomInPlay::SharedKingdom() { return needs_.kingdom ? needs_.kingdom() : nullptr; }

// The temporary shared pointer ends here, so the result lives only while another owner holds the
// kingdom.
KingdomStat* KingdomInPlay::Kingdom() { return SharedKingdom().get(); }

std::shared_ptr<const KingdomEvent> KingdomInPlay::CurrentEvent() {
    return needs_.currentEvent ? needs_.currentEvent() : nullptr;
}

engine::Routine KingdomInPlay::ShowMessageAndWait(std::function<std::string()> message) {
    if (!needs_.showMessageAndWait) co_return;
    co_await needs_.showMessageAndWait(std::move(message));
}

const std::function<bool()>& KingdomInPlay::RewardedReady() { return needs_.rewardedReady; }
