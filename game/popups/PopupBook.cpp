/*
 * Shows the endings as pages of cells, with the reign records as a block of text. Opening loads
 * the records and the list of endings; after that, page turns and language changes only redraw
 * through Refresh. Refresh brings the page into range, sets the labels and arrows, and hands each
 * cell in use to ShowEntry, which hides the name and kind of an ending not yet found.
 */
#include "game/popups/PopupBook.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/kingdom/ReignRecordsFile.h"
#include "packages/mini-popup/UIManager.h"

ENGINE_REGISTER_COMPONENT(PopupBook)

namespace {

// The kind's text key and the words used when the table lacks it.
std::pair<std::string_view, std::string_view> KindText(ReignRecords::EndingKind kind) {
    switch (kind) {
        case ReignRecords::EndingKind::Happy: return {"UI_BookHappy", "Happy ending"};
        case ReignRecords::EndingKind::Bad: return {"UI_BookBad", "Bad ending"};
        case ReignRecords::EndingKind::GameOver: break;
    }
    return {"UI_BookGameOver", "Game over"};
}

void Write(engine::GameObject& cell, std::string_view child, const std::string& text, engine::Color color) {
    if (auto* label = Utils::GetChildComponent<engine::RichText>(cell, child)) {
        label->text = text;
        label->color = color;
    }
}

}  // namespace

void PopupBook::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    // Loaded only here, so the book shows the records as they stood when it was opened.
    records_ = ReignRecordsFile::Load();
    endings_ = ReignRecords::Endings(EventManager::Tables().AllEvents());
    page = 0;
    // Without this, a popup shown again after being hidden could not be closed.
    closing_ = false;
    Refresh();
}

// A forced close takes the same path as a tap, so the two together still hide the book once.
void PopupBook::OnCustomForceClose() { HidePopup(); }

// Through the manager, so the book leaves its stack and the back key goes to what is beneath.
void PopupBook::HidePopup() {
    if (closing_) return;  // a second tap while it shrinks away
    closing_ = true;
    Korvane::MiniPopup::UIManager::HidePopup(this);
}

void PopupBook::NextPage() {
    page = std::min(page + 1, PageCount() - 1);
    Refresh();
}

void PopupBook::PreviousPage() {
    page = std::max(page - 1, 0);
    Refresh();
}

void PopupBook::NotifyLanguageChange(const std::string&) { Refresh(); }

// Divides rounding up: 13 endings on 6 cells give (13 + 5) / 6 = 3 pages. An empty cell list
// counts as one cell to avoid dividing by zero, and an empty book still has one page.
int PopupBook::PageCount() const {
    const auto perPage = std::max<std::size_t>(entries.size(), 1);
    return std::max(1, static_cast<int>((endings_.size() + perPage - 1) / perPage));
}

void PopupBook::Refresh() {
    // Counts over the listed endings, not over the records, so a recorded id that the tables no
    // longer hold cannot push the count past the total.
    int found = 0;
    for (const ReignRecords::Ending& ending : endings_) found += records_.Found(ending.id) ? 1 : 0;
    if (txtRecords) {
        const std::string best = std::to_string(records_.bestReign);
        txtRecords->text = LocalizedFormat::Count("UI_BookBestReign", "Longest reign: {0} days", best) + "\n" +
                           LocalizedFormat::Text("UI_BookReigns", "Reigns: {0}", std::to_string(records_.reigns)) +
                           "\n" +
                           LocalizedFormat::Text("UI_BookDaysReigned", "Days on the throne: {0}",
                                                 std::to_string(records_.daysReigned)) +
                           "\n" +
                           LocalizedFormat::Text("UI_BookEndingsFound", "Endings found: {0}",
                                                 std::to_string(found) + "/" + std::to_string(endings_.size()));
    }
    // Comes before the label, the arrows and the cells, which all rely on a page in range. The
    // page counts from zero: page 2 of three reads "3 / 3" and hides the next arrow.
    page = std::clamp(page, 0, PageCount() - 1);
    if (txtPage) txtPage->text = std::to_string(page + 1) + " / " + std::to_string(PageCount());
    if (btnPrev) btnPrev->SetActive(page > 0);
    if (btnNext) btnNext->SetActive(page + 1 < PageCount());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        engine::GameObject* cell = entries[i].get();
        if (!cell) continue;
        // With 6 cells and 13 endings, page 2 starts at index 12: its first cell shows the last
        // ending and the other five are switched off.
        const std::size_t index = static_cast<std::size_t>(page) * entries.size() + i;
        // Set in both directions, since cells switched off on a part-filled last page must come
        // back on a full one.
        cell->SetActive(index < endings_.size());
        if (index < endings_.size()) ShowEntry(*cell, endings_[index]);
    }
}

void PopupBook::ShowEntry(engine::GameObject& cell, const ReignRecords::Ending& ending) const {
    const bool found = records_.Found(ending.id);
    if (auto* picture = Utils::GetChildComponent<engine::Image>(cell, "imgPicture")) {
        picture->sprite = engine::Resources::LoadSprite(PictureOf(ending.id));
        // White has to be set explicitly, because the same cell may have shown a locked ending on
        // another page.
        picture->color = found ? engine::Color::White() : lockedColor;
    }
    const engine::Color kindColor = ending.kind == ReignRecords::EndingKind::Happy ? happyColor
                                    : ending.kind == ReignRecords::EndingKind::Bad ? badColor
                                                                                   : gameOverColor;
    const std::string locked = LocalizedFormat::Text("UI_BookLocked", "???");
    // The name keeps one color whatever the kind; only the kind's own line below takes the kind's
    // color.
    Write(cell, "txtName", found ? LocalizedFormat::Text("UI_Ending_" + ending.id, ending.id) : locked, gameOverColor);
    const auto [kindKey, kindFallback] = KindText(ending.kind);
    // Writing an empty text clears what the cell showed before and does not give away the kind of
    // a locked ending.
    Write(cell, "txtKind", found ? LocalizedFormat::Text(kindKey, kindFallback) : "", kindColor);
}

// The first picture listed for the ending wins; an ending without one gets the default.
std::string PopupBook::PictureOf(const std::string& ending) const {
    for (const Picture& picture : pictures)
        if (picture.ending == ending) return picture.sprite;
    return defaultPicture;
}
