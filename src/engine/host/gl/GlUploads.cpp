/*
 * Makes device copies of meshes and textures as they are asked for. Of and Bind both go through
 * UpToDate, which finds the entry by the original's address and runs the upload only when the
 * entry is new, orphaned or behind in revision. Copies of vanished originals stay held until
 * DropOrphans is called.
 */
#include "engine/host/gl/GlUploads.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

void UploadMesh(const Mesh& mesh, const GlMesh& copy) {
    std::vector<DrawVertex> vertices;
    vertices.reserve(mesh.Vertices().size());
    AppendVertices(vertices, mesh, Mat4{1});
    FillBuffer(GL_ARRAY_BUFFER, copy.vertices, vertices, GL_STATIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Triangles(), GL_STATIC_DRAW);
}

// Filtering would otherwise pull the colour of invisible pixels into a sprite's edge.
Bitmap WithAlphaMultipliedIn(Bitmap bitmap) {
    const auto bytes = bitmap.Bytes();
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where
    // plain division would give 100. Alpha itself stays as it is.
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4)
        for (std::size_t part = pixel; part < pixel + 3; ++part)
            bytes[part] = std::uint8_t((bytes[part] * bytes[pixel + 3] + 127) / 255);
    return bitmap;
}

void UploadTexture(const Texture& texture, GlTexture& copy) {
    // A new texture object has default parameters, so the swizzle of an Alpha picture does not
    // linger when colour takes its place.
    copy = {};
    BindTexture(0, copy);
    const Bitmap& pixels = texture.Pixels();
    // Rows are packed without padding. At the default alignment of 4, a row of 5 one-byte pixels
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixels.Format() == PixelFormat::Alpha) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pixels.Width(), pixels.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     pixels.Bytes().data());
        // Red then answers for all four parts, so a value v reads as (v, v, v, v): white with its
        // alpha multiplied in, in keeping with the other branch.
        for (const GLenum part : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, part, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     WithAlphaMultipliedIn(pixels).Bytes().data());
    }
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

template <class Copy, class Upload>
Copy& GlUploads::UpToDate(Table<Copy>& table, const Uploadable& original, Upload upload) {
    Entry<Copy>& entry = table[original.Identity().get()];
    // The weak pointer is expired both in a new entry, even if the revision is 0, and in one whose
    // original is gone, should its address come into use again.
    if (entry.original.expired() || entry.revision != original.Revision()) {
        entry.original = original.Identity();
        entry.revision = original.Revision();
        upload(entry.copy);
        ++uploadCount;
    }
    return entry.copy;
}

const GlMesh& GlUploads::Of(const Mesh& mesh) {
    return UpToDate(meshes, mesh, [&](GlMesh& copy) { UploadMesh(mesh, copy); });
}

void GlUploads::Bind(const Texture& texture) {
    BindTexture(0, UpToDate(textures, texture, [&](GlTexture& copy) { UploadTexture(texture, copy); }));
}

void GlUploads::DropOrphans() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace Engine
