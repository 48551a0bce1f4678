#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A widget that is only its picture.
class ImageView : public Widget {
public:
    explicit ImageView(std::string_view image = {}) { setImage(image); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<ImageView>(*this); }
};

}  // namespace engine
