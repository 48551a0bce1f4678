#pragma once

#include "framework/scene/SceneId.h"

/// The scene in which the public rooms of a game kind are played; SCENE_NONE for any other kind.
SCENEID sceneOfGameKind(int kind);

/// Goes from the lobby to the table of a public room, given by its index among the servers of the kind.
void enterPublicRoom(int kind, int roomIndex);
