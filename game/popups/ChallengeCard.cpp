/*
 * Looks up the widgets of a challenge popup and writes one challenge into them, skipping whichever
 * widget was not found.
 */
#include "game/popups/ChallengeCard.h"

#include "engine/resources/Resources.h"
#include "game/foundation/Utils.h"

// Must run before Fill, which would otherwise find only empty references and write nothing.
void ChallengeCard::Find(engine::GameObject& popup) {
    txtEventTitle = Utils::GetChildComponent<engine::RichText>(popup, "txtEventTitle");
    txtEventDescription = Utils::GetChildComponent<engine::RichText>(popup, "txtEventDescription");
    txtNumberRequire = Utils::GetChildComponent<engine::RichText>(popup, "txtNumberRequire");
    imgRequireType = Utils::GetChildComponent<engine::Image>(popup, "imgRequireType");
    btnClose = Utils::GetChildComponent<engine::Button>(popup, "btnClose");
}

void ChallengeCard::Fill(const SpecialEvent& challenge, const std::optional<std::string>& text) {
    // An absent value is written as an empty string, so a card filled again does not keep the
    // previous challenge's words.
    if (txtEventTitle) txtEventTitle->text = challenge.eventName.value_or("");
    if (txtEventDescription) txtEventDescription->text = text.value_or("");
    if (txtNumberRequire) txtNumberRequire->text = std::to_string(challenge.changeStatNumber);
    if (imgRequireType)
        imgRequireType->sprite =
            engine::Resources::LoadSprite(std::string(ICON_PREFIX) + challenge.affectStat.value_or(""));
}
