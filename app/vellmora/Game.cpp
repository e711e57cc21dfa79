#include "Game.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "AutoplayRun.h"
#include "Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/preferences/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/foundation/TestKeys.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/SystemLanguage.h"
#include "game/kingdom/Constants.h"
#include "web/BrowserFileExchange.h"
#include "web/BrowserLoop.h"
#include "web/BrowserPage.h"
#include "web/BrowserStorage.h"
#endif

namespace {

constexpr int LOADING_SCENE_INDEX = 0;

// --resources wins; then resources beside the program (a copied build), then the installed
// ones (the data folder as seen from the program's own folder, so the prefix can move); a
// build without either reads the source tree's.
void ChooseResources(const Flags& flags) {
    if (flags.resources) {
        engine::Resources::SetFolder(*flags.resources);
        return;
    }
#ifdef __EMSCRIPTEN__
    engine::Resources::SetFolder("/resources");  // where the page's packed resources are mounted
    return;
#endif
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return;
    for (const std::filesystem::path& folder : {program / "resources", program / VELLMORA_INSTALLED_RESOURCES}) {
        if (std::filesystem::is_directory(folder / "scenes", error)) {
            engine::Resources::SetFolder(folder.lexically_normal());
            return;
        }
    }
}

#ifdef __EMSCRIPTEN__
// On the first start the game speaks the browser's language, when it offers it; otherwise
// the player is asked, as everywhere.
void FollowBrowserLanguage() {
    if (engine::Preferences::HasKey(Constants::PLAYER_PREF_LANGUAGE)) return;
    const std::string code = engine::LanguageCodeOf(web::BrowserLanguage());
    for (std::string_view offered : {std::string_view("vi"), std::string_view("en")})
        if (code == offered) engine::Preferences::SetString(Constants::PLAYER_PREF_LANGUAGE, code);
}
#endif

}  // namespace

int RunGame(const Flags& flags) {
    ChooseResources(flags);
    TestKeys::SetEnabled(flags.debug);
    if (flags.dataDir) engine::DataFolder::Set(*flags.dataDir);
#ifdef __EMSCRIPTEN__
    else
        engine::DataFolder::Set(web::DataFolder());
    web::SyncAfterEachSave();
    web::BrowserFileExchange::Use();
#endif
    const auto seed = flags.seed
                          ? *flags.seed
                          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine::Random::Seed(seed);
    engine::Preferences::Load();
    if (flags.autoplay) return RunAutoplay(flags, seed);
#ifdef __EMSCRIPTEN__
    FollowBrowserLanguage();
#endif

    auto application = std::make_unique<engine::Application>(CreateBackend(flags));
    if (!application->Start()) {
        if (flags.screenshot) return 1;  // the reason is logged; a run without its picture is a failure
        std::fprintf(stderr, "The window cannot be opened: running headless.\n");
        application = std::make_unique<engine::Application>(std::make_unique<engine::HeadlessBackend>());
        application->Start();
    }
    if (!engine::SceneManager::LoadSceneNow(LOADING_SCENE_INDEX)) {
        engine::Log::Error("The loading scene cannot be opened; check the resources folder " +
                           engine::Resources::Folder().string());
        return 1;
    }
#ifdef __EMSCRIPTEN__
    web::RunInBrowser(std::move(application), web::PageQuery().find("frameStats=1") != std::string::npos);
#endif
    const int exitCode = application->Run(flags.quitAfter.value_or(-1));
    // The scenes go while the engine that tracks them is still whole.
    engine::Application::ResetEngine();
    return exitCode;
}
