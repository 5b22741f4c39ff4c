// Keeps a scroll view from being dragged: the first drag on it stops it and switches it off, for good. A screen that
// shows a row of skins it must not scroll puts one beside the view.
#pragma once

#include "engine/ui/controls.h"

namespace throng {

class ScrollRectNoDrag : public Component {
public:
    Handle<ui::ScrollView> EdgesScroll;

    void OnBeginDrag() { Stop(); }
    void OnEndDrag() { Stop(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Stop();
};

}  // namespace throng
