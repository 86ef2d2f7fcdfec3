#pragma once
// A physics body tied to two numbers and an optional picture; one floor part of
// the streamed ground is kept as one of these.
#include <cstdint>
#include <memory>

class b2Body;
namespace engine { class Image; }

class BodyWithId {
public:
    BodyWithId(b2Body* body_, int32_t id_, std::shared_ptr<engine::Image> sprite_, int32_t id2_)
        : body(body_), id(id_), id2(id2_), sprite(std::move(sprite_)) {}

    b2Body* body = nullptr;
    int32_t id = 0;
    int32_t id2 = 0;
    std::shared_ptr<engine::Image> sprite;
};
