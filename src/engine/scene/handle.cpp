#include "engine/scene/handle.h"

#include "engine/core/fault.h"
#include "engine/core/type_name.h"

namespace throng {

// The count in State is the ownership: the last Lifeline to let go frees it.
void Lifeline::Free(State* state) {
    delete state;
}

Object::Object() {
    life.state = new Lifeline::State;
}

Object::~Object() {
    Expire();
}

void FailEmptyHandle(const std::type_info& handleType) {
    Fail("an empty " + TypeName(handleType) + " was followed");
}

}  // namespace throng
