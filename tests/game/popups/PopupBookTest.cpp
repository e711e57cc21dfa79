// The chronicle through the real game scene: endings reached in play are recorded once per
// reign and survive a restart, and the title's book shows them found and the rest locked, in
// the language of the moment.
#include "game/popups/PopupBook.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/game/GameScreen.h"
#include "game/kingdom/ReignRecordsFile.h"
#include "game/popups/GamePopupIds.h"
#include "game/popups/PopupLanguageChoose.h"
#include "packages/mini-popup/UIManager.h"

namespace {

using Korvane::MiniPopup::UIManager;

const std::string BOOK = "/CanvasPopup/popupBook/";

void NoAnnouncement() { GameSystem::userdata.specialEvent->toldTheKing = true; }

// Answers Yes until the day's summary opens, and closes it.
void PlayToTheDaysEnd(GameScreen& screen) {
    const std::string dialog = GameScreen::DIALOG;
    ASSERT_TRUE(screen.driver().RunUntil([&] {
        if (screen.Ready(std::string(GameScreen::POPUPS) + "popupDayFinish/btnClose")) return true;
        if (screen.Ready(dialog + "btnNext")) screen.driver().Click(dialog + "btnNext");
        if (screen.Ready(std::string(GameScreen::POPUPS) + "popupWatchAds/btnClose"))
            screen.driver().Click(std::string(GameScreen::POPUPS) + "popupWatchAds/btnClose");
        if (DialogManager::runAllTextDone && screen.Ready(dialog + "btnYes")) screen.Answer(true);
        return false;
    }));
    screen.Close("popupDayFinish");
}

bool GameOverSays(GameScreen& screen, const std::string& title) {
    return screen.driver().RunUntil(
        [&] { return screen.driver().LabelText("/CanvasPopup/popupGameOver/txtGameOverTitle") == title; });
}

std::string Label(GameScreen& screen, const std::string& path) {
    return screen.driver().LabelText(BOOK + path).value_or("(none)");
}

void OpenBook(GameScreen& screen) {
    if (screen.AdvertShown()) screen.CloseAdvert();  // the last day's interstitial outlives the scene
    ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnBook"));
    ASSERT_TRUE(screen.WaitForPopup("popupBook"));
}

TEST(PopupBook, EachEndingIsRecordedOnceAReignIsCountedOnceAndTheRecordsSurviveRestarts) {
    GameScreen screen;
    screen.Open();
    screen.PassTitle();
    NoAnnouncement();
    screen.Force("ForceBad");
    screen.Answer(true);
    ASSERT_TRUE(GameOverSays(screen, "BAD ENDING"));
    screen.driver().StepSeconds(5);
    ReignRecords records = ReignRecordsFile::Load();
    EXPECT_EQ(records.endingsFound, std::vector<std::string>{"TrangBuon"});
    EXPECT_EQ(records.reigns, 1);
    EXPECT_EQ(records.daysReigned, 1);

    // Started again after the ending: a new reign, which meets a happy page and is quit while
    // the page is up, resumed, lives through its first day and falls at the end of its second.
    screen.Open();
    screen.PassTitle();
    EXPECT_EQ(ReignRecordsFile::Load(), records);
    NoAnnouncement();
    GameSystem::userdata.specialEvent->occurDay = 99;  // no prophecy strikes in this test
    screen.Force("ForcePage");
    screen.Answer(true);
    ASSERT_TRUE(screen.WaitForPopup("popupSideEffect"));
    records = ReignRecordsFile::Load();
    EXPECT_EQ(records.endingsFound, (std::vector<std::string>{"TrangBuon", "TrangCoHau"}));
    EXPECT_EQ(records.reigns, 2);
    EXPECT_EQ(records.daysReigned, 2);

    screen.Open();
    ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnContinue"));
    ASSERT_TRUE(screen.WaitForPopup("popupSideEffect"));  // the page left open comes back
    screen.Force("ForcePage", false);                     // the save kept the kingdom as the page found it
    screen.Close("popupSideEffect");
    ASSERT_TRUE(screen.WaitForAnswers());
    EXPECT_EQ(ReignRecordsFile::Load(), records);
    ASSERT_NO_FATAL_FAILURE(PlayToTheDaysEnd(screen));
    ASSERT_TRUE(screen.WaitForAnswers());
    ASSERT_EQ(screen.kingdom().dayCount, 1);
    screen.kingdom().gold = -5;
    ASSERT_NO_FATAL_FAILURE(PlayToTheDaysEnd(screen));
    ASSERT_TRUE(GameOverSays(screen, "HẾT"));  // the test tables' word for it
    records = ReignRecordsFile::Load();
    EXPECT_EQ(records.endingsFound, (std::vector<std::string>{"TrangBuon", "TrangCoHau", "NoGold"}));
    EXPECT_EQ(records.reigns, 2);       // the same reign as the happy page
    EXPECT_EQ(records.daysReigned, 3);  // 1, and 2 for the second reign
    EXPECT_EQ(records.bestReign, 2);

    // The title's book shows them after one more start.
    screen.Open();
    OpenBook(screen);
    // The test tables have none of the book's texts: it reads its own.
    const std::string shown = Label(screen, "txtRecords");
    for (const char* line : {"Reigns: 2", "Days on the throne: 3", "Endings found: 3/6"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << " in " << shown;
}

TEST(PopupBook, TheTitlesBookShowsFoundAndLockedEndingsPageByPageInTheLanguageOfTheMoment) {
    GameScreen screen(GameScreen::Tables::Shipped);
    std::ofstream(ReignRecordsFile::Path()) << R"({"endings": ["LuChuot_KetVui", "NoGold", "Gone_Ending"],
        "reigns": 2, "bestReign": 14, "daysReigned": 20})";
    engine::LogCapture log;
    screen.Open();
    OpenBook(screen);
    EXPECT_TRUE(
        log.Has("The records file names endings this game does not have (Gone_Ending); they are kept but not shown"));
    EXPECT_EQ(Label(screen, "txtRecords"),
              "Triều đại dài nhất: 14 ngày\nSố triều đại: 2\nTổng số ngày trị vì: 20\nKết cục đã gặp: 2/19");
    EXPECT_EQ(Label(screen, "txtTitle"), "Sử sách vương triều");
    EXPECT_FALSE(screen.driver().Click("/CanvasStart/btnContinue"));  // the book covers the title
    auto* book = UIManager::GetPopup<PopupBook>("popupBook");
    ASSERT_NE(book, nullptr);
    auto picture = [&](int entry) {
        return book->entries[static_cast<std::size_t>(entry - 1)]->Find("imgPicture")->GetComponent<engine::Image>();
    };
    auto pictureName = [&](int entry) { return picture(entry)->sprite ? picture(entry)->sprite->name : "(none)"; };
    // The rats' happy ending is found; their sad one shares its picture, darkened, and no name.
    EXPECT_EQ(Label(screen, "entries/entry1/txtName"), "Lũ chuột ra đi");
    EXPECT_EQ(Label(screen, "entries/entry1/txtKind"), "Kết có hậu");
    EXPECT_EQ(Label(screen, "entries/entry2/txtName"), "???");
    EXPECT_EQ(Label(screen, "entries/entry2/txtKind"), "");
    EXPECT_EQ(picture(1)->color, engine::Color::White());
    EXPECT_NE(picture(2)->color, engine::Color::White());
    EXPECT_EQ(pictureName(1), "VuaChuot");
    EXPECT_EQ(pictureName(2), "VuaChuot");
    EXPECT_EQ(Label(screen, "txtPage"), "1 / 3");
    EXPECT_FALSE(screen.driver().IsActive(BOOK + "btnPrev"));

    // The second page ends with the collapses: the people gone (not found), the treasury empty.
    ASSERT_TRUE(screen.driver().Click(BOOK + "btnNext"));
    EXPECT_EQ(Label(screen, "txtPage"), "2 / 3");
    EXPECT_EQ(Label(screen, "entries/entry7/txtName"), "???");
    EXPECT_EQ(Label(screen, "entries/entry8/txtName"), "Kho bạc trống rỗng");
    EXPECT_EQ(Label(screen, "entries/entry8/txtKind"), "Sụp đổ");
    EXPECT_EQ(pictureName(8), "icon_gold");
    // The last page holds the uprising alone, and leads nowhere further.
    ASSERT_TRUE(screen.driver().Click(BOOK + "btnNext"));
    EXPECT_EQ(Label(screen, "txtPage"), "3 / 3");
    EXPECT_EQ(Label(screen, "entries/entry1/txtName"), "???");
    EXPECT_EQ(pictureName(1), "NongDan");
    EXPECT_FALSE(screen.driver().IsActive(BOOK + "entries/entry2"));
    EXPECT_FALSE(screen.driver().IsActive(BOOK + "btnNext"));
    ASSERT_TRUE(screen.driver().Click(BOOK + "btnPrev"));
    EXPECT_EQ(Label(screen, "txtPage"), "2 / 3");

    // The back key closes the book and leaves the title; it opens again on its first page.
    screen.driver().PressBack();
    screen.driver().StepSeconds(1);
    EXPECT_FALSE(screen.PopupShown("popupBook"));
    EXPECT_TRUE(screen.driver().IsActive("/CanvasStart/btnContinue"));
    OpenBook(screen);
    EXPECT_EQ(Label(screen, "txtPage"), "1 / 3");

    // A language switch relabels the open book at once.
    auto* chooser = dynamic_cast<PopupLanguageChoose*>(UIManager::ShowPopup(GamePopupIds::popupLanguageChoose, {}));
    ASSERT_NE(chooser, nullptr);
    chooser->ChooseLanguage("en");
    EXPECT_EQ(Label(screen, "txtTitle"), "The Royal Chronicle");
    EXPECT_EQ(Label(screen, "entries/entry1/txtName"), "The Rats Depart");
    EXPECT_EQ(Label(screen, "entries/entry1/txtKind"), "Happy ending");
    EXPECT_EQ(Label(screen, "txtRecords"),
              "Longest reign: 14 days\nReigns: 2\nDays on the throne: 20\nEndings found: 2/19");
    EXPECT_EQ(screen.driver().LabelText("/CanvasStart/btnBook/txtLabel"), "Chronicle");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
