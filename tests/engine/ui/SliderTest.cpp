/*
 * Sets one slider to values in range, out of range, repeated, silent and fractional, and checks
 * its value, its fill and the changes it reports.
 */
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

TEST(Slider, KeepsItsValueInRangeMovesTheFillAndReportsChanges) {
    HeadlessDriver driver;
    GameObject* object = GameObject::CreateUI("slider");
    GameObject* fill = GameObject::CreateUI("Fill", object);
    auto* slider = object->AddComponent<Slider>();
    slider->fillRect = fill->rectTransform();
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });

    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 0.25f);
    // Above the top of the range, so 1 is both stored and reported.
    slider->SetValue(7);
    EXPECT_FLOAT_EQ(slider->value, 1);
    slider->SetValue(1);  // no change, no report
    // Changes the value, yet 0.5 is missing from the reports.
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 1}));

    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Rounds to 4, which is 0.4 of the way from 0 to 10.
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value, 4);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
}

}  // namespace
