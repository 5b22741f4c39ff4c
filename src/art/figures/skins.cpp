#include "art/figures/cast.h"

namespace throng::cast {

Figure Skin(int, Detail detail) {
    return BareFigure(detail);
}

Figure Extra(Role, Detail detail) {
    return BareFigure(detail);
}

}  // namespace throng::cast
