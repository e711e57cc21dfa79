#pragma once
// How the autoplay bot answers a question: always Yes, always No, a coin flip, or "wise" — a
// king who reads both answers (as the magnifier shows them), keeps every stat clear of zero
// with the pending challenge in mind, heeds warnings that lead to an ending, and stops raising
// taxes before they are punished.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Random.h"
#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/KingdomStat.h"
#include "game/kingdom/KingdomTables.h"
#include "game/kingdom/SpecialEvent.h"

class AutoplayPolicy {
public:
    enum class Kind { Yes, No, Random, Wise };

    static std::optional<Kind> Parse(std::string_view name);

    // The coin of the random king is a stream of its own, seeded here: the bot's draws never
    // move the game's, so the game and the simulator see the same kingdom for one seed.
    explicit AutoplayPolicy(Kind kind, std::uint64_t seed = 0) : kind_(kind) { coin_.Seed(seed); }
    Kind kind() const { return kind_; }

    // True for Yes. `challenge` may be null.
    bool ChooseYes(const KingdomEvent& event, const KingdomStat& kingdom, const SpecialEvent* challenge,
                   const KingdomTables::EventList& events) const;

    // How well a kingdom with these stats stands: happiness counts most (the people follow
    // it every day), gold only up to a reserve, and every stat near zero weighs heavily.
    static double Standing(double people, double gold, double happiness);
    // Whether an event that ends the game waits on this answer.
    static bool LeadsToAnEnding(const KingdomEvent& event, bool yes, const KingdomTables::EventList& events);

private:
    bool Wise(const KingdomEvent& event, const KingdomStat& kingdom, const SpecialEvent* challenge,
              const KingdomTables::EventList& events) const;

    Kind kind_;
    mutable engine::RandomStream coin_;
};
