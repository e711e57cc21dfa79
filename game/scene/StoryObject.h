#pragma once
// A prop of a story series, shown only while its story runs.
#include <string>

#include "engine/scene/Component.h"

class StoryObject : public engine::Component {
public:
    std::string storyName;  // empty: the prop is left alone
    ENGINE_FIELDS(StoryObject, storyName)

    void UpdateDisplay();
};
