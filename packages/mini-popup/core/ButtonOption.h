#pragma once
// One button of a message box: its label, colours and what a click does. Made with the
// defaults, filled in by the caller, handed to UIManager::MessageBox.
#include <functional>
#include <string>

#include "engine/core/Color.h"

namespace Korvane::MiniPopup::Core {

class ButtonOption {
public:
    static constexpr engine::Color defaultColorButton = engine::Color::White();
    static constexpr engine::Color defaultColorNameButton = engine::Color::FromBytes(117, 109, 124, 255);

    std::function<void()> ButtonOnClick;  // may be empty
    std::string ButtonName;
    engine::Color ButtonNameColor = defaultColorNameButton;
    engine::Color ButtonBackgroundColor = defaultColorButton;
};

}  // namespace Korvane::MiniPopup::Core
