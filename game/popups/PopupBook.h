#pragma once
// The chronicle, opened from the title: the reign records above, and below every ending a
// reign can meet, a page at a time. A found ending shows its picture, name and kind; one not
// yet found is a dark figure with "???", so the book says how much is left without telling
// what. Its texts follow the language at once.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/FieldTable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/ReignRecords.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupBook : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    // The sprite an ending is pictured by.
    struct Picture {
        std::string ending;
        std::string sprite;
        ENGINE_FIELDS(Picture, ending, sprite)
    };

    // The cells of a page in reading order; each has the children "imgPicture", "txtName"
    // and "txtKind".
    std::vector<engine::Ref<engine::GameObject>> entries;
    std::vector<Picture> pictures;
    std::string defaultPicture;                                             // for an ending the list does not picture
    engine::Color lockedColor = engine::Color::FromBytes(59, 40, 32, 150);  // a found ending's picture is untinted
    engine::Color happyColor = Constants::COLOR_GREEN;                      // the kind's line
    engine::Color badColor = Constants::COLOR_RED;
    engine::Color gameOverColor = engine::Color::FromBytes(59, 40, 32);
    engine::Ref<engine::RichText> txtRecords;
    engine::Ref<engine::RichText> txtPage;
    engine::Ref<engine::GameObject> btnPrev;
    engine::Ref<engine::GameObject> btnNext;
    ENGINE_DERIVED_FIELDS(PopupBook, UIPopupBase, entries, pictures, defaultPicture, lockedColor, happyColor, badColor,
                          gameOverColor, txtRecords, txtPage, btnPrev, btnNext)

    int page = 0;

    // Reads the records afresh and opens on the first page.
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    // The back key closes the book.
    void OnCustomForceClose() override;
    void HidePopup();
    void NextPage();
    void PreviousPage();
    ENGINE_ACTIONS(PopupBook, HidePopup, NextPage, PreviousPage)

    void NotifyLanguageChange(const std::string& language) override;

    int PageCount() const;
    const ReignRecords& Records() const { return records_; }

private:
    void Refresh();
    void ShowEntry(engine::GameObject& cell, const ReignRecords::Ending& ending) const;
    std::string PictureOf(const std::string& ending) const;

    ReignRecords records_;
    std::vector<ReignRecords::Ending> endings_;
    bool closing_ = false;
};
