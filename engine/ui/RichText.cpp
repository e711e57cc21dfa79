/*
 * Gives the label's shown text, stripping markup only while richText is on.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/RichTextMarkup.h"

namespace engine {

std::string RichText::visibleText() const { return richText ? RichTextMarkup::Strip(text) : text; }

}  // namespace engine
