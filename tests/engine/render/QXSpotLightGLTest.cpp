// Spot lights against the library's default program: what set-up creates,
// which uniforms bind writes for a light that is on, off or without a shadow
// pass (read back from the program), and the scene binding its lights to a
// program that has no spot-light members.
#include "engine/render/QXSpotLight.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/render/QXSpotShadowRender.h"
#include "engine/runtime/QXScene.h"
#include "tests/engine/render/RenderTestSupport.h"

using cellbreaker::test::startLibrary;

namespace {

// A marker for "bind did not write here": the tests that bind expect 0, 1 or colours below 1, so a
// 7 read back means the uniform was left alone.
const float sentinel[4] = {7.0f, 7.0f, 7.0f, 7.0f};

// Writes recognisable values into every spot-light uniform of program.
void fillSpotLightUniforms(const QXProgram& program) {
    // The glUniform calls below write to whichever program is current, so this one has to be in
    // use first.
    program.use();
    // Markers go only into isOn, diffuseColor and shadowMap. The other members of an entry keep
    // what the program held before, so a check that nothing was written can rest on these three
    // alone.
    for (const QXSpotLightLocations& light : program.spotLights) {
        glUniform1i(light.isOn, 7);
        glUniform4fv(light.diffuseColor, 1, sentinel);
        glUniform1i(light.shadowMap, 15);
    }
}

int uniformInt(const QXProgram& program, int location) {
    // If the query fails, for instance on location -1, GL leaves value untouched; -99 then fails
    // the caller's comparison instead of matching by luck.
    GLint value = -99;
    glGetUniformiv(program.id, location, &value);
    return value;
}

// The query names the program by id, so it need not be current. The uniform must have at most four
// components, or GL would write past what elements is expected to hold here.
QXVec4 uniformVec4(const QXProgram& program, int location) {
    QXVec4 value;
    glGetUniformfv(program.id, location, value.elements);
    return value;
}

// The eye stands off every axis, about 7.07 units (the root of 9 + 16 + 25) from the origin it
// looks at. Eye space therefore differs from world space, and a light position sent untransformed
// would be noticed.
void placeCamera(QXTransformations& camera) {
    camera.setPerspective(0.785398163f, 800, 600, 1.0f, 100.0f);
    camera.setView(3.0f, 4.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    camera.updateViewProjection();
}

TEST(QXSpotLightGL, SetUpMakesTheShadowMapItsPassAndItsBlur) {
    ASSERT_FALSE(startLibrary().empty());
    QXSpotLight light;
    QXSpotShadowRender* shadow = new QXSpotShadowRender; // kept for the light's lifetime
    // Width and height differ so that swapping them anywhere in set-up shows in the size checks.
    light.setUp(3, shadow, 1.0f, 512, 256);
    EXPECT_EQ(light.index, 3);
    EXPECT_EQ(light.shadowRender, shadow);
    ASSERT_NE(light.shadowMap.id, 0u);
    EXPECT_EQ(light.shadowMap.width, 512);
    EXPECT_EQ(light.shadowMap.height, 256);
    EXPECT_EQ(light.shadowMap.internalFormat, static_cast<GLenum>(GL_RG32F));
    EXPECT_EQ(light.shadowMap.parameters, &qxLibrary.clampParameters);
    EXPECT_EQ(light.blur.intermediate.width, 512);
    EXPECT_EQ(light.blur.intermediate.internalFormat, static_cast<GLenum>(GL_RG32F));
    EXPECT_EQ(light.transformations.screenWidth, 512);
    EXPECT_EQ(light.transformations.screenHeight, 256);
    // Uniform locations belong to one program. The light's camera serves the shadow pass, so it
    // must carry the shadow mapping program's location.
    EXPECT_EQ(light.transformations.modelViewMatrixLocation,
              qxLibrary.spotLightShadowMappingProgram()->modelViewMatrixLocation);
    // The pass points into the light, so it must not draw once the light is gone.
    EXPECT_EQ(shadow->transformations, &light.transformations);
    EXPECT_EQ(shadow->depthBuffer.width, 512);
    // The code never asks; the test does: every target must be drawable.
    for (GLuint frameBuffer : {shadow->frameBuffer.id, light.blur.horizontal.frameBuffer.id,
                               light.blur.vertical.frameBuffer.id}) {
        // Name 0 is the window's own framebuffer, whose status would say nothing about the target
        // that should have been made.
        ASSERT_NE(frameBuffer, 0u);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, frameBuffer);
        EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT),
                  static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_EXT));
    }
    // Later tests draw to and read from the window, so no off-screen target may stay bound.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

TEST(QXSpotLightGL, LightWithoutShadowPassOrSwitchedOffSendsOnlyIsOff) {
    ASSERT_FALSE(startLibrary().empty());
    QXProgram& program = *qxLibrary.defaultRenderProgram();
    QXTransformations camera;
    placeCamera(camera);

    QXSpotLight withoutPass;
    withoutPass.setUp(2, nullptr, 1.0f, 512, 512);
    EXPECT_EQ(withoutPass.index, 2);
    EXPECT_EQ(withoutPass.shadowMap.id, 0u);
    EXPECT_EQ(withoutPass.transformations.screenWidth, 0);
    // Set after setUp, so that the missing pass is the only reason left for sending 0.
    withoutPass.isOn = true; // still dark: nothing draws its map

    QXSpotLight switchedOff;
    // isOn is deliberately not touched: this case relies on a light being off until someone
    // switches it on.
    switchedOff.setUp(2, new QXSpotShadowRender, 1.0f, 64, 64);

    for (QXSpotLight* light : {&withoutPass, &switchedOff}) {
        // The markers are renewed for each light; otherwise the 0 sent by the first would let the
        // second pass without writing anything.
        fillSpotLightUniforms(program);
        light->bind(program, camera);
        for (int i = 0; i < 4; ++i) {
            const QXSpotLightLocations& entry = program.spotLights[i];
            // Both lights have index 2, so that entry alone goes from 7 to 0, and its colour and
            // map unit stay marked.
            EXPECT_EQ(uniformInt(program, entry.isOn), i == 2 ? 0 : 7) << "entry " << i;
            EXPECT_TRUE(uniformVec4(program, entry.diffuseColor).equals(QXVec4(7, 7, 7, 7)));
            EXPECT_EQ(uniformInt(program, entry.shadowMap), 15) << "entry " << i;
        }
    }
}

TEST(QXSpotLightGL, LightThatIsOnSendsItsColoursMapAndPositionInEyeSpace) {
    ASSERT_FALSE(startLibrary().empty());
    QXProgram& program = *qxLibrary.defaultRenderProgram();
    QXTransformations camera;
    placeCamera(camera);
    QXSpotLight light;
    light.setUp(1, new QXSpotShadowRender, 1.0f, 64, 64);
    light.isOn = true;
    light.diffuseColor = QXVec4(0.5f, 0.25f, 0.125f, 1.0f);
    light.specularColor = QXVec4(0.1f, 0.2f, 0.3f, 1.0f);
    light.setView(10.0f, 20.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    light.setPerspective(1.0f, 1.0f, 100.0f);
    // The eye given to setView becomes a point with w = 1, which the view matrix's translation
    // needs in order to act on it.
    EXPECT_TRUE(light.position.equals(QXVec4(10.0f, 20.0f, 30.0f, 1.0f)));

    fillSpotLightUniforms(program);
    light.bind(program, camera);
    const QXSpotLightLocations& entry = program.spotLights[1];
    EXPECT_EQ(uniformInt(program, entry.isOn), 1);
    // Entry 0 still holds its marker, so binding index 1 did not spill into a neighbour.
    EXPECT_EQ(uniformInt(program, program.spotLights[0].isOn), 7);
    EXPECT_TRUE(uniformVec4(program, entry.diffuseColor).equals(light.diffuseColor));
    EXPECT_TRUE(uniformVec4(program, entry.specularColor).equals(light.specularColor));
    // Each light's map has its own texture unit, the first shadow unit plus the index, so several
    // maps can be bound at once.
    EXPECT_EQ(uniformInt(program, entry.shadowMap), QXSpotLight::firstShadowMapUnit + 1);
    GLint bound = 0;
    // The binding query answers for the active unit only. Unit 0 is made active again afterwards
    // so that later binds do not replace the light's map.
    glActiveTexture(GL_TEXTURE0 + QXSpotLight::firstShadowMapUnit + 1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(static_cast<GLuint>(bound), light.shadowMap.id);

    const QXVec4 eye = camera.view.viewMatrix.transform(light.position);
    const QXVec4 sent = uniformVec4(program, entry.eyeSpaceLightPosition);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(sent.elements[i], eye.elements[i]) << "component " << i;
    // Camera eye space to light clip space: the camera's eye itself lands
    // where the light's camera sees the camera's position.
    QXMat4 sentMatrix;
    glGetUniformfv(program.id, entry.changeOfViewProjectionMatrix, sentMatrix.elements);
    // The eye-space origin is the camera's eye, (3, 4, 5) in world space, so both routes start
    // from the same point.
    const QXVec4 viaChange = sentMatrix.transform(QXVec4(0.0f, 0.0f, 0.0f, 1.0f));
    const QXVec4 direct =
        light.transformations.viewProjectionMatrix.transform(camera.view.position);
    // The two routes multiply different matrices and round differently, hence a tolerance wider
    // than the one for the position above.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(viaChange.elements[i], direct.elements[i], 1e-3f) << "component " << i;
}

TEST(QXSpotLightGL, SceneBindsNothingHarmfulToAProgramWithoutSpotLights) {
    ASSERT_FALSE(startLibrary().empty());
    QXProgram& screen = *qxLibrary.screenRenderProgram();
    QXScene scene; // lights never set up: index -1 binds nothing
    scene.lightAmbientColor = QXVec4(0.5f, 0.5f, 0.5f, 1.0f);
    QXSpotLight& light = scene.spotLights[0];
    // One light is fully on, so its whole set of uniforms is sent towards a program that has none
    // of them.
    light.setUp(0, new QXSpotShadowRender, 1.0f, 64, 64);
    light.isOn = true;
    light.diffuseColor = QXVec4(1.0f, 1.0f, 1.0f, 1.0f);
    QXTransformations camera;
    placeCamera(camera);
    screen.use();
    const float tint[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    // GL ignores writes to location -1, but a missing location kept as 0 could hit a real uniform.
    // These known values would then change.
    glUniform4fv(screen.colorInputLocation, 1, tint);
    glUniform1i(screen.textureInputLocation, 3);
    // Each glGetError call clears one recorded error, so the loop drains leftovers and the check
    // below sees only what bindLights raised.
    while (glGetError() != GL_NO_ERROR) {
    }
    scene.bindLights(screen, camera);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(
        uniformVec4(screen, screen.colorInputLocation).equals(QXVec4(0.25f, 0.5f, 0.75f, 1.0f)));
    EXPECT_EQ(uniformInt(screen, screen.textureInputLocation), 3);
    // The library's program is shared between tests, so the sampler must not keep pointing at unit
    // 3.
    glUniform1i(screen.textureInputLocation, 0);
}

} // namespace
