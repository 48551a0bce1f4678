#pragma once

/// Tells the scene flow which class stands for each scene id.
void registerScenes();
