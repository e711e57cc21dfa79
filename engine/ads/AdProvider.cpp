/*
 * Holds the current provider in the current EngineContext and creates the simulated one lazily, so
 * installing null merely empties the slot until Current() refills it.
 */
#include "engine/ads/AdProvider.h"

#include "engine/ads/SimulatedAdProvider.h"
#include "engine/core/EngineContext.h"

namespace engine {
namespace {

struct ProviderState {
    std::unique_ptr<AdProvider> provider;
};

std::unique_ptr<AdProvider>& Installed() { return EngineContext::Current().Slot<ProviderState>().provider; }

}  // namespace

AdProvider& AdProvider::Current() {
    auto& provider = Installed();
    if (!provider) provider = std::make_unique<SimulatedAdProvider>(SimulatedAdSettings::FromResources());
    return *provider;
}

// Destroys the previous provider, so references to it taken from Current() dangle.
void AdProvider::Install(std::unique_ptr<AdProvider> provider) { Installed() = std::move(provider); }

}  // namespace engine
