/*
 * Instantiates one object tree from JSON text and checks that the components and fields in it are
 * accepted without a logged error. The text is registered as a template, loaded back by name and
 * built; then a few values are read from the live components to show that references, lists,
 * numbers and enum names arrived. A short run of the world ends the test. A component added to the
 * scene layer later has to be written into the JSON by hand to be covered.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "common/game/GameTestWorld.h"
#include "game/scene/AudioSystem.h"
#include "game/scene/FramesAnimator.h"
#include "game/scene/Pet.h"

namespace {

// One object tree naming every component of the scene layer with the fields a scene sets,
// references by path included: what the game scene's file will do.
constexpr const char* EVERY_COMPONENT = R"({
  "name": "everything",
  "components": {
    "GameSystem": {}, "EventManager": {}, "AdManager": {}, "ObjectPool": {}, "DebugManager": {},
    "MyDebugger": {}, "Debug1": { "txtDebug": "txtDebug" },
    "AudioSystem": { "audioSourceMusic": "music", "buttonSound": "click", "soundEnable": true },
    "Gameplay": { "coins": ["coin"] }
  },
  "children": [
    { "name": "txtDebug", "rect": {}, "components": { "RichText": {}, "LocalizeText": { "key": "UICode14" } } },
    { "name": "music", "components": { "AudioSource": { "clip": "music", "loop": true } } },
    { "name": "coin", "components": { "SpriteRenderer": { "sprite": "coin" }, "Coin": {} } },
    { "name": "dialogManager", "rect": {}, "components": { "CanvasGroup": {}, "DialogManager": {}, "SkipText": {} },
      "children": [
        { "name": "btnYes", "rect": {}, "components": { "Image": {}, "Button": {
            "onClick": [ { "target": "..", "call": "DialogManager.OnYesButtonClick" } ] } } },
        { "name": "btnNo", "rect": {}, "components": { "Image": {}, "Button": {} } },
        { "name": "btnNext", "rect": {}, "components": { "Image": {}, "Button": {
            "onClick": [ { "target": "..", "call": "DialogManager.Next" } ] } } },
        { "name": "txtQuestion", "rect": {}, "components": { "RichText": {} } },
        { "name": "txtCharacterName", "rect": {}, "components": { "RichText": {} } } ] },
    { "name": "pet", "components": { "SpriteRenderer": {}, "Pet": { "LEFT": -1.4, "RIGHT": 0.6, "DISTANCE": 0.8 } } },
    { "name": "fire", "components": { "SpriteRenderer": {},
        "FramesAnimator": { "spritesheet": ["fx_star", "coin"], "RATE": 0.1, "DELAY_RANGE": 0.3,
                            "endOfAnimation": "SetActiveFalseParent" } } },
    { "name": "holyLight", "components": { "HolyLight": {} } },
    { "name": "prop", "components": { "StoryObject": { "storyName": "KhoBau" } } },
    { "name": "cloud", "components": { "Cloud": { "DEFAULT_SPEED": 0.05 }, "Boat": { "MOVE_UP_DOWN_RANGE": 0.02 },
        "Rotate": { "speed": 3 }, "EffectBubble": {}, "Shadow": { "target": "../pet" },
        "SpriteOrderFixer": {}, "DCamera": { "target": "../pet", "maxDistance": 2, "speed": 10 } } },
    { "name": "bars", "rect": {}, "components": { "Image": {}, "FillImageProgressbar": { "FILL_SPEED": 0.3 },
        "Slider": {}, "FillSliderProgressbar": { "fillTarget": 0.5 } } },
    { "name": "caption", "rect": {}, "components": { "RichText": {}, "HappyEnding": {} } }
  ] })";

TEST(SceneFile, EveryComponentOfTheSceneLayerCanBeWrittenInAFile) {
    GameTestWorld world;
    // Starts listening before the template is added, so errors logged while loading and while
    // building both count.
    engine::LogCapture log;
    // The name given here is the one LoadTemplate looks up below, so the template needs no file of
    // its own.
    engine::Resources::AddTemplate(
        std::make_shared<engine::TemplateAsset>("everything", "a test", engine::Json::parse(EVERY_COMPONENT)));
    engine::GameObject* made = engine::Instantiate(engine::Resources::LoadTemplate("everything"));
    // An ASSERT, since the checks below go through this pointer.
    ASSERT_NE(made, nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    // The JSON says just "music", the path of a child; the field has to end up as the AudioSource
    // on that child.
    EXPECT_EQ(made->GetComponent<AudioSystem>()->audioSourceMusic->name(), "music");
    EXPECT_EQ(made->GetComponent<Gameplay>()->coins.size(), 1u);
    EXPECT_FLOAT_EQ(made->Find("pet")->GetComponent<Pet>()->LEFT, -1.4f);
    const auto* fire = made->Find("fire")->GetComponent<FramesAnimator>();
    EXPECT_EQ(fire->endOfAnimation, FramesAnimator::EndOfAnimation::SetActiveFalseParent);
    EXPECT_EQ(fire->spritesheet.size(), 2u);
    // Gives the components time to start and update together; nothing is compared afterwards, the
    // run just has to get through.
    world.driver().StepSeconds(0.5);
}

}  // namespace
