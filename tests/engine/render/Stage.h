/*
 * Provides the fixture, test mesh and colour matcher for tests that judge a rendered picture. Put
 * adds an object to the scene, Shoot runs frames and stores the screenshot in picture, and At
 * looks up a world point in that picture. At uses the camera as it is now, so moving the camera
 * after Shoot makes it read the wrong pixels.
 */
#pragma once

#include "engine/host/HeadlessRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gmock/gmock.h>

namespace Engine {

// A unit cube with flat faces. Cutting them into tiles makes it too large to be merged with other meshes.
inline MeshPtr Cube(int tiles = 1) {
    std::vector<Vec3> vertices;
    std::vector<Mesh::Index> triangles;
    // Turns the face at z = -0.5 towards the six sides. Faces share no vertices, so recalculated
    // normals are not smoothed across the edges.
    for (const Vec3& turn : {Vec3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        for (int tile = 0; tile < tiles; ++tile) {
            // Must come before the tile's vertices are added, as the current size is then the
            // index of its first corner.
            for (const Mesh::Index corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(vertices.size() + corner);
            for (const Vec2& corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}})
                vertices.push_back(Euler(turn) * (Vec3{(corner.x + float(tile)) / float(tiles), corner.y, 0} - 0.5f));
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

inline float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

MATCHER_P(LooksLike, expected, "") {
    // Works on channels from 0 to 1; the limit of 0.04 allows about 10 steps of 255.
    const Color off = Color(arg) - expected;
    *result_listener << int(arg.r) << ' ' << int(arg.g) << ' ' << int(arg.b) << ' ' << int(arg.a);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.04f;
}

// A small screen, and a camera that looks down on the origin as the game's does.
struct Stage : testing::Test {
    static constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

    Stage() {
        run.host.screenSize = {320, 180};
        camera.Object().SetPosition({0, 48, -57});
        camera.Object().LookAt({});
        // Seen from about 74.5 units away, this shows some 10 units from top to bottom and 18
        // across.
        camera.fieldOfView = 8;
        camera.nearClipPlane = 10;
    }

    static MeshRenderer& Put(MeshPtr mesh, MaterialPtr material, Vec3 position = {}, Vec3 scale = Vec3{1}) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        object.SetLocalScale(scale);
        return MeshRenderer::Attach(object, std::move(mesh), std::move(material));
    }

    void Shoot() {
        run.Frames();
        picture = run.host.Screenshot();
    }

    Color32 At(Vec3 point) const {
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        return picture.Pixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    // Declared before camera, so the run exists when the camera's object is created and outlives
    // the reference.
    HeadlessRun run;
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Bitmap picture;
};

}  // namespace Engine
