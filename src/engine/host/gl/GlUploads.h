#pragma once

#include "engine/host/gl/GlObject.h"
#include "engine/render/DrawCall.h"
#include "engine/render/Uploadable.h"

#include <unordered_map>

namespace Engine {

struct GlMesh {
    GlBuffer vertices;
    GlBuffer indices;
};

// The device's copies of meshes and textures. Each is made when it is first drawn, made again only after a change, and
// dropped when its original is gone.
class GlUploads {
public:
    const GlMesh& Of(const Mesh& mesh);
    // Leaves it on texture unit 0, with its alpha multiplied in.
    void Bind(const Texture& texture);

    void DropOrphans();

    // How many copies have been made so far, and how many are held.
    int UploadCount() const { return uploadCount; }
    int HeldCount() const { return int(meshes.size() + textures.size()); }

private:
    template <class Copy> struct Entry {
        std::weak_ptr<void> original;
        std::uint64_t revision = 0;
        Copy copy;
    };
    template <class Copy> using Table = std::unordered_map<const void*, Entry<Copy>>;

    template <class Copy, class Upload> Copy& UpToDate(Table<Copy>& table, const Uploadable& original, Upload upload);

    Table<GlMesh> meshes;
    Table<GlTexture> textures;
    int uploadCount = 0;
};

}  // namespace Engine
