#include "engine/ads/Advertising.h"

#include "engine/ads/AdProvider.h"

namespace engine {
namespace {

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

}  // namespace

void Advertising::Initialize(std::function<void()> done) {
    Initialized() = true;
    AdProvider::Current().Initialize(std::move(done));  // answers from the frame loop, as always
}

bool Advertising::initialized() { return Initialized(); }
void Advertising::Reset() { Initialized() = false; }

}  // namespace engine
