#pragma once

#include <memory>

namespace Engine {

class Bitmap;
class Camera;
class DrawList;
class Light;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class RenderTarget;
class Spline;
class Sprite;
class SpriteRenderer;
class Texture;
class TriangleList;
struct View;

// What is drawn is shared: many renderers keep one mesh or material long after its maker has let go of it.
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using RenderTargetPtr = std::shared_ptr<RenderTarget>;
using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
