#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {
namespace detail {

RefBase::RefBase(const Object* object) : anchor(object ? object->anchor : nullptr) {
    if (anchor) ++anchor->users;
}

void RefBase::release(Anchor* anchor) {
    if (--anchor->users == 0) delete anchor;
}

void throwEmptyRef(const std::type_info& type) {
    throw std::logic_error("used an empty reference to a " + typeName(type));
}

}  // namespace detail

Object::Object() : anchor(new detail::Anchor{this}) {}

Object::Object(const Object& original)
    : anchor(original.anchor->twin ? original.anchor->twin : new detail::Anchor) {
    anchor->target = this;
}

Object::~Object() {
    anchor->target = nullptr;
    detail::RefBase::release(anchor);
}

}  // namespace engine
