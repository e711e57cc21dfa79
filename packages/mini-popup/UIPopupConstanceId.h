#pragma once
// The names of the popups the UI manager's own shortcuts open (template names).
#include <string_view>

namespace Korvane::MiniPopup {

struct UIPopupConstanceId {
    static constexpr std::string_view UIMessageBoxPopup = "UIMessageBoxPopup";
    static constexpr std::string_view UIYesNoMessageBoxPopup = "UIYesNoMessageBoxPopup";
};

}  // namespace Korvane::MiniPopup
