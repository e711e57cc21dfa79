#pragma once
// The settings asset "Korvane UISettings" (resources/settings/): the templates the UI manager
// may make, listed by template name. The fonts are carried for tools; the game reads only the
// three lists.
//
//     { "uiPopupBases": ["UIMessageBoxPopup", "UIYesNoMessageBoxPopup", "popupStatus"],
//       "uiAdminToolPopupBases": [], "uiViewBases": [] }
#include <string_view>
#include <vector>

#include "engine/resources/Font.h"
#include "engine/scene/FieldTable.h"
#include "engine/scene/Template.h"

namespace Korvane::MiniPopup {

class UISettings {
public:
    static constexpr std::string_view ResourcesPath = "Korvane UISettings";

    ENGINE_FIELDS(UISettings, font, tmp_font, uiPopupBases, uiAdminToolPopupBases, uiViewBases)

    const engine::Font& Font() const { return font; }
    const engine::Font& TMP_font() const { return tmp_font; }
    // A name that is not found leaves its entry empty (and a warning names it).
    const std::vector<engine::Template>& UIPopupBases() const { return uiPopupBases; }
    const std::vector<engine::Template>& UIAdminToolPopupBases() const { return uiAdminToolPopupBases; }
    const std::vector<engine::Template>& UIViewBases() const { return uiViewBases; }

private:
    engine::Font font;
    engine::Font tmp_font;
    std::vector<engine::Template> uiPopupBases;
    std::vector<engine::Template> uiAdminToolPopupBases;
    std::vector<engine::Template> uiViewBases;
};

}  // namespace Korvane::MiniPopup
