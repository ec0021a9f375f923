#pragma once

#include "engine/render/Forward.h"
#include "engine/scene/Component.h"
#include "messages/Forward.h"

namespace Corvane {

// Photographs the board with the camera on its object, which is switched off but for the frame of a picture.
class CaptureImage : public Component {
public:
    using Callback = std::function<void(const std::string& jpg)>;

    // None until the scene has made it.
    static CaptureImage* instance();
    // Hands over the picture one frame later.
    static void Capture(Callback callback);

    // The last picture; none before the first.
    TexturePtr GetTexture() const;

    int width = 500;
    int height = 400;
    // Aims the camera, just before each picture.
    std::function<void(Camera&)> frame;

private:
    void OnCreate() override;
    Routine TakePicture(Callback callback);

    RenderTargetPtr rtex;
};

}  // namespace Corvane
