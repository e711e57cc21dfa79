#pragma once
// The city's rank on a ladder of twelve steps: the rank's name, the people against the next
// threshold ("Dân {0} / {1}") and a slider with the way to the next rank. The names follow the
// language. When the city rises to a new name in play, a short celebration marks it: stars
// over the castle, the panel swelling once and a chime; nothing flashes and it is over within a
// second.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/scene/CityProgressionData.h"

class CityProgression : public engine::Component, public ILanguageChangeListerner {
public:
    static inline engine::Ref<CityProgression> Instance;

    engine::Ref<engine::Slider> slider;
    std::vector<CityProgressionData> cityDatas;
    engine::Ref<engine::RichText> txtCurrentCity;
    engine::Ref<engine::RichText> txtStatus;
    // Further display slots of the panel; the game leaves them as the scene sets them.
    engine::Ref<engine::Image> imgCurrentCity;
    engine::Ref<engine::Image> imgNextCity;
    engine::Ref<engine::RichText> txtNextCity;
    int currentCityIndex = 0;
    engine::AudioClip rankUpSound;
    engine::Vector3 celebrationPosition{0, 0.9f, 0};  // in the world: over the castle, below the panels
    static constexpr float CELEBRATION_SCALE = 1.08f, CELEBRATION_TIME = 0.25f;
    ENGINE_FIELDS(CityProgression, slider, txtCurrentCity, txtStatus, imgCurrentCity, imgNextCity, txtNextCity,
                  rankUpSound, celebrationPosition)

    // Builds the ladder anew, with the names in the current language.
    void Init();
    void UpdateProgression();
    void NotifyLanguageChange(const std::string& language) override;

    void Awake() override;
    void Start() override;

    // How many times the city has risen to a new name while shown.
    int Celebrations() const { return celebrations_; }

private:
    static std::string StatusLine(int people, int threshold);
    void Celebrate();

    // The step whose name is shown (the top step shows the name before it); -1 before the
    // first display, which sets where the city stands without celebrating.
    int shownRank_ = -1;
    int celebrations_ = 0;
    engine::Tween pulse_;
};
