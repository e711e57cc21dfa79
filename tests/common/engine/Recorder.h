#pragma once
// A component that writes each lifecycle hook it receives into one shared journal, as
// "label.Hook", so tests can compare whole sequences.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace testing_support {

std::vector<std::string>& Journal();

class Recorder : public engine::Component {
public:
    // The label the next Recorder made in code takes (scene files set "label" instead).
    static inline std::string nextLabel;

    std::string label = nextLabel;
    ENGINE_FIELDS(Recorder, label)

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { Journal().push_back(label + "." + hook); }
};

}  // namespace testing_support
