/*
 * Passes a language change to the active components that implement the listener interface, in two
 * passes: collect, then notify.
 */
#include "game/foundation/ILanguageChangeListerner.h"

#include <vector>

#include "engine/scene/Objects.h"
#include "engine/scene/Ref.h"

void ILanguageChangeListerner::NotifyAll(std::string_view language) {
    // Collected first: a listener may build or remove objects while it refreshes.
    std::vector<engine::Ref<engine::Component>> listeners;
    engine::VisitActiveComponents([&listeners](engine::Component& c) {
        if (dynamic_cast<ILanguageChangeListerner*>(&c)) listeners.emplace_back(&c);
        return true;
    });
    const std::string code(language);
    // Each reference is read again just before its call, since a listener notified earlier may
    // have destroyed this component.
    for (const engine::Ref<engine::Component>& listener : listeners)
        if (engine::Component* c = listener.get())
            dynamic_cast<ILanguageChangeListerner*>(c)->NotifyLanguageChange(code);
}
