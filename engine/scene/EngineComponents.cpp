// Every component class the engine itself offers to scene files.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

// Called through EnsureEngineComponents on the first lookup, not at static initialisation. Naming
// each class here makes this function refer to it directly. The string is what scene files and the
// class part of an event call use, so changing one breaks the files that mention it. The order of
// the lines is the order in which Names() lists these classes.
void RegisterEngineComponents() {
    // The results are ignored: a name already taken is logged by Add, and the earlier class keeps
    // it.
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<RichText>("RichText");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<SpriteMask>("SpriteMask");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<Text>("Text");
}

}  // namespace engine
