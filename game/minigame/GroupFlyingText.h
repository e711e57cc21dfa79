#pragma once
// The band of words that scrolls across the speech popup. Words are pooled "flyingText"
// objects, children of the band in reading order, SPACING apart; a new run of the list is
// appended behind the last word before it enters the screen, and words that have left it on
// the other side go back to the pool.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class GroupFlyingText : public engine::Component {
public:
    static constexpr float RIGHT_LIMIT = 5.0f;   // world x below which the last word calls for a new run
    static constexpr float LEFT_LIMIT = -12.0f;  // world x beyond which a word is recycled
    static constexpr float SPEED = 4.0f;         // world units per second, leftward
    static constexpr float SPACING = 2.0f;       // world distance between neighbouring words
    static constexpr std::string_view WORD_TEMPLATE = "flyingText";

    std::vector<std::string> datas;

    // Shows a new word list from the left: the words now in the band are destroyed.
    void SetUpData(std::vector<std::string> words);
    // Empties the band, giving every word back to the pool.
    void Clear();
    // The text of a word object of the band.
    static std::string WordOf(const engine::GameObject& word);

    void Update() override;

private:
    // One word of the list after the other from `pivot`, the first SPACING to its right.
    void AppendRun(engine::Vector3 pivot);
    static void GiveBack(engine::GameObject& word);
};
