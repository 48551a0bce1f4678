#pragma once

#include "engine/layout/LayoutElement.h"

namespace engine {

class LayoutCallbackHandler;
class Node;

/// Adds the node that `element` describes, with all below it, to `parent`. Without a handler nothing is bound.
void buildNode(Node& parent, const LayoutElement& element, LayoutCallbackHandler* handler);

}  // namespace engine
