#pragma once
// The layout the challenge popups share: title, text, the amount and the icon of the stat it
// changes, and a close button, all direct children of the popup.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/kingdom/SpecialEvent.h"

struct ChallengeCard {
    static constexpr std::string_view ICON_PREFIX = "icon_";

    engine::Ref<engine::RichText> txtEventTitle;
    engine::Ref<engine::RichText> txtEventDescription;
    engine::Ref<engine::RichText> txtNumberRequire;
    engine::Ref<engine::Image> imgRequireType;
    engine::Ref<engine::Button> btnClose;

    void Find(engine::GameObject& popup);
    // Title, the given text, the amount and the stat's icon.
    void Fill(const SpecialEvent& challenge, const std::optional<std::string>& text);
};
