#pragma once
// Text from files and preferences may hold any bytes; what it cannot read becomes U+FFFD, one
// per broken sequence, the way common decoders do it. The codec is the engine's.
#include "engine/core/Utf8.h"

namespace Korvane::MiniLocalization {

using Utf8 = engine::Utf8;

}  // namespace Korvane::MiniLocalization
