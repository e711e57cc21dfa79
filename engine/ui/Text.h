#pragma once
// The plain text label: its text is shown as written.
#include "engine/ui/TextLabel.h"

namespace engine {

class Text : public TextLabel {};

}  // namespace engine
