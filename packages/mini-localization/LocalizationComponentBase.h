#pragma once
// A label whose text follows the language manager: while enabled it listens to
// LocalizationManager::OnUpdateText (once, however often it is enabled) and it refreshes
// whenever it is enabled. A label disabled during a change catches up at its next enabling.
#include <string>

#include "engine/scene/Component.h"

namespace Korvane::MiniLocalization {

class LocalizationComponentBase : public engine::Component {
public:
    std::string _key;
    ENGINE_FIELDS(LocalizationComponentBase, _key)

    const std::string& Key() const { return _key; }
    // Takes effect at the next refresh.
    void SetKey(std::string key) { _key = std::move(key); }

    // Writes the current text of the key; nothing here.
    virtual void OnUpdateText() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void StopListening();

    int listener_ = 0;
};

}  // namespace Korvane::MiniLocalization
