#pragma once
// The city's rank on a ladder of twelve steps: the rank's name, the people against the next
// threshold ("Dân {0} / {1}") and a slider with the way to the next rank. The names follow the
// language.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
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
    ENGINE_FIELDS(CityProgression, slider, txtCurrentCity, txtStatus, imgCurrentCity, imgNextCity, txtNextCity)

    // Builds the ladder anew, with the names in the current language.
    void Init();
    void UpdateProgression();
    void NotifyLanguageChange(const std::string& language) override;

    void Awake() override;
    void Start() override;

private:
    static std::string StatusLine(int people, int threshold);
};
