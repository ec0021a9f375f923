#pragma once

#include "engine/platform/Crypto.h"
#include "engine/render/ImageCodec.h"
#include "support/TestLevel.h"

namespace Corvane::Testing {

// A playable level; each number gives another text.
inline std::string SampleLevel(int number = 0) {
    static const std::string text = TestLevel().Plant({2, 2}, 20).House({6, 2}, 10).Text();
    return text + std::string(std::size_t(number), ' ');
}

inline std::string SampleJpg() {
    return ImageCodec::EncodeJpg(Bitmap(40, 32));
}

// The device record that the game sends with a sign-in.
inline std::string DeviceData(const std::string& id) {
    return Crypto::ToBase64(R"({"wasSuccessful":true,"token":"","id":")" + id + "\"}");
}

}  // namespace Corvane::Testing
