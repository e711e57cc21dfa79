/*
 * Marks start-up as requested in the current EngineContext, then passes it to the current
 * provider; initialized() therefore turns true before the provider is even asked.
 */
#include "engine/ads/Advertising.h"

#include "engine/ads/AdProvider.h"
#include "engine/core/EngineContext.h"

namespace engine {
namespace {

struct AdvertisingState {
    bool initialized = false;
};

bool& Initialized() { return EngineContext::Current().Slot<AdvertisingState>().initialized; }

}  // namespace

void Advertising::Initialize(std::function<void()> done) {
    Initialized() = true;
    AdProvider::Current().Initialize(std::move(done));  // answers from the frame loop, as always
}

bool Advertising::initialized() { return Initialized(); }

}  // namespace engine
