/*
 * Forwards the check to the core validator, so both accept the same texts.
 */
#include "engine/nrbf/Utf8.h"

#include "engine/core/Utf8.h"

namespace engine::nrbf {

bool IsValidUtf8(std::string_view text) { return Utf8::IsValid(text); }

}  // namespace engine::nrbf
