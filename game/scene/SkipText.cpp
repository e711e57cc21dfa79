/*
 * Only registers the component; its empty press handler is inline in the header.
 */
#include "game/scene/SkipText.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(SkipText)
