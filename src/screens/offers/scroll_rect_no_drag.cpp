/*
 * Listens for the view's drag events while enabled; the start or the end of a drag halts the view
 * and disables it.
 */
#include "screens/offers/scroll_rect_no_drag.h"

namespace throng {

void ScrollRectNoDrag::OnEnable() {
    if (!EdgesScroll) return;
    EdgesScroll->onBeginDrag.Add(*this, &ScrollRectNoDrag::OnBeginDrag);
    EdgesScroll->onEndDrag.Add(*this, &ScrollRectNoDrag::OnEndDrag);
}

// Mirrors OnEnable, so that enabling again does not leave each handler registered twice.
void ScrollRectNoDrag::OnDisable() {
    if (!EdgesScroll) return;
    EdgesScroll->onBeginDrag.Remove(*this, &ScrollRectNoDrag::OnBeginDrag);
    EdgesScroll->onEndDrag.Remove(*this, &ScrollRectNoDrag::OnEndDrag);
}

void ScrollRectNoDrag::Stop() {
    EdgesScroll->StopMovement();
    EdgesScroll->SetEnabled(false);
}

}  // namespace throng
