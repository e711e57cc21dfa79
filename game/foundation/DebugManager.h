#pragma once
// A marker for the scene's development objects; it does nothing.
#include "engine/scene/Component.h"

class DebugManager : public engine::Component {};
