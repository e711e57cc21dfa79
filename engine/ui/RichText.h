#pragma once
// The rich text label. Its text is the raw text with markup (what the game reads and writes,
// and what a typewriter counts); the renderer shows it through RichTextMarkup.
#include "engine/ui/TextLabel.h"

namespace engine {

class RichText : public TextLabel {
public:
    bool richText = true;
    ENGINE_DERIVED_FIELDS(RichText, TextLabel, richText)

    std::string visibleText() const override;
};

}  // namespace engine
