#pragma once
// A localized label of one kind (plain or rich): the refresh writes the key's text into it.
#include "engine/scene/Ref.h"
#include "packages/mini-localization/LocalizationComponentBase.h"
#include "packages/mini-localization/LocalizationManager.h"

namespace Korvane::MiniLocalization {

template <class Label>
class LocalizedLabel : public LocalizationComponentBase {
public:
    // Unset: the label on the component's own object, found at first use.
    engine::Ref<Label> _mainTxt;
    ENGINE_DERIVED_FIELDS(LocalizedLabel, LocalizationComponentBase, _mainTxt)

    // Without a label of this kind on the object the refresh does nothing.
    void OnUpdateText() override {
        if (Label* label = mainTxt()) label->text = LocalizationManager::GetText(_key);
    }

protected:
    Label* mainTxt() {
        if (!_mainTxt) _mainTxt = GetComponent<Label>();
        return _mainTxt;
    }
};

}  // namespace Korvane::MiniLocalization
