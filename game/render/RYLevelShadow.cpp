// The level's shadow pass: the level content through the light's camera with
// the shadow program, which the light's begin has made current.
#include "game/render/RYLevelShadow.h"

#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "game/render/RYLevelRender.h"

void RYLevelShadow::draw() {
    QXProgram* program = qxLibrary.spotLightShadowMappingProgram();
    if (world == nullptr || program == nullptr || transformations == nullptr) return;
    drawLevelContent(*world, *transformations, *program, RYContentPass::Shadow);
}
