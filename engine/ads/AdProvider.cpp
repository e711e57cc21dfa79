#include "engine/ads/AdProvider.h"

#include "engine/ads/SimulatedAdProvider.h"

namespace engine {
namespace {

std::unique_ptr<AdProvider>& Installed() {
    static std::unique_ptr<AdProvider> provider;
    return provider;
}

}  // namespace

AdProvider& AdProvider::Current() {
    auto& provider = Installed();
    if (!provider) provider = std::make_unique<SimulatedAdProvider>(SimulatedAdSettings::FromResources());
    return *provider;
}

void AdProvider::Install(std::unique_ptr<AdProvider> provider) { Installed() = std::move(provider); }

}  // namespace engine
