// Ties the settings popup's drop-down to the localisation table. It sits on a node that is always active.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/core/singleton.h"

namespace throng {

class Language : public Singleton<Language> {
public:
    Handle<ui::Dropdown> Dropdown;

    /// The drop-down's entries: each language under its own name for itself.
    static std::vector<Words> Entries();

    /// Moves the drop-down to the current language.
    void Switchlangue();
    void DropdownValueChanged(int index);
    void _OnclickMusic();

    void OnStart() override;
};

}  // namespace throng
